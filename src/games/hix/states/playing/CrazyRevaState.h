#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/states/IState.h"
#include "framework/widgets/ui/IButtonListener.h"

namespace framework {
class CButtonWidget;
class Reanimation;
class StringRenderable;
} // namespace framework

namespace hix {

class Board;
class HixApp;
class ImageRenderable;

// The state "CrazyReva": the neighbour enters at the left and talks in a speech bubble, one line a
// click: before wall-nut bowling (in two parts, with the shovel lesson between them), before the
// first puzzle game, before level 11 and after level 14. The lines are the strings file's
// "[CRAZY_REVA_<n>]"; cue codes in braces choose his animation and sound and are not shown.
class CrazyRevaState : public framework::IState, public framework::IButtonListener {
public:
    static constexpr int32_t CRAZY_REVA_OFF = 0;
    static constexpr int32_t CRAZY_REVA_ENTERING = 1;
    static constexpr int32_t CRAZY_REVA_LEAVING = 2;
    static constexpr int32_t CRAZY_REVA_IDLING = 3;
    static constexpr int32_t CRAZY_REVA_TALKING = 4;
    static constexpr int32_t CRAZY_REVA_HANDING_TALKING = 5;
    static constexpr int32_t CRAZY_REVA_HANDING_IDLING = 6;

    // First lines of the talks, and the line that hands over to the shovel lesson.
    static constexpr int32_t BOWLING_FIRST_LINE = 2400;
    static constexpr int32_t BOWLING_SHOVEL_LINE = 2406;
    static constexpr int32_t BOWLING_SECOND_LINE = 2410;
    static constexpr int32_t BOWLING_LINE_SHOWN = 2411;
    static constexpr int32_t PUZZLE_FIRST_LINE = 3000;
    static constexpr int32_t LEVEL_11_FIRST_LINE = 201;
    static constexpr int32_t LEVEL_14_FIRST_LINE = 3300;

    explicit CrazyRevaState(HixApp& app);
    ~CrazyRevaState() override;

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override;

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double id) override;

    std::string GetCrazyRevaText(int32_t theMessageIndex) const;
    void CrazyRevaTalkIndex(int32_t theMessageIndex);
    void CrazyRevaTalkMessage(const std::string& theMessage);
    void AdvanceCrazyRevaDialog();
    bool AdvanceCrazyRevaText();
    void CrazyRevaEnter();
    void CrazyRevaLeave();
    void CrazyRevaDie();
    void UpdateCrazyReva();
    void DrawCrazyReva(framework::Graphics2D& g);

    // The built-in English lines of the bowling talk; the empty text for any other key.
    static std::string LookUpCrazyRevaText(const std::string& theKey);
    // The characters (code points) outside braces.
    static int32_t VisibleLength(const std::string& theText);

    std::shared_ptr<framework::Reanimation> mCrazyRevaReanim;
    std::shared_ptr<framework::Reanimation> mWallnutReanim;
    std::shared_ptr<ImageRenderable> mSpeechBubble;
    std::shared_ptr<framework::StringRenderable> mSpeechTextRenderable;
    std::shared_ptr<framework::StringRenderable> mContinueTextRenderable;
    std::unique_ptr<framework::CButtonWidget> theButton;
    int32_t mCrazyRevaMessageIndex = -1;
    std::string mCrazyRevaMessageText;
    bool mIsCrazyRevaShowing = false;
    int32_t mCrazyRevaState = CRAZY_REVA_OFF;

private:
    // The neighbour's state from the track he plays.
    void DeriveState();
    // Plays the first track once at rate 12, then loops the second.
    void PlayTalk(const std::string& theTrack, const std::string& theThen);
    bool OnBowlingLevel() const;

    HixApp& app;
    // The text the line block was last rendered with.
    std::string mShownText;
};

} // namespace hix
