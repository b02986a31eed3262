#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

#include "games/hix/logic/BoardConstants.h"
#include "games/hix/logic/UI/DialogBox.h"

namespace framework {
class FontInst;
class ImageButtonWidget;
class ImageInst;
} // namespace framework

namespace hix {

class Board;
class HixApp;
class ToolTipWidget;

// One seed the chooser can offer: where its packet rests or flies.
struct ChosenSeed {
    static constexpr int32_t SEED_FLYING_TO_BANK = 0;
    static constexpr int32_t SEED_IN_BANK = 1;
    static constexpr int32_t SEED_FLYING_TO_CHOOSER = 2;
    static constexpr int32_t SEED_IN_CHOOSER = 3;

    int32_t mSeedType = BoardConstants::SEED_NONE;
    int32_t mSeedState = SEED_IN_CHOOSER;
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mStartX = 0;
    int32_t mStartY = 0;
    int32_t mEndX = 0;
    int32_t mEndY = 0;
    int32_t mTimeStartMotion = 0;
    int32_t mTimeEndMotion = 0;
    int32_t mSeedIndexInBank = 0;
    // A recharge carried over from the previous survival stage.
    bool mRefreshing = false;
    int32_t mRefreshCounter = 0;
};

// The panel where the player picks the level's seeds: a grid of packets, the packets moved to the
// board's bank, packets flying between the two, the start and view-lawn buttons, a tooltip, an
// advert panel and a warning when the bank lacks a sun producer. Its buttons and dialog box are
// separate widgets that the seed-choosing state adds beside it.
class SeedChooserScreen : public framework::CWidget,
                          public framework::IButtonListener,
                          public DialogBox::IRepickListener,
                          public BoardConstants {
public:
    static constexpr int32_t CHOOSE_NORMAL = 0;
    static constexpr int32_t CHOOSE_ENTER = 1;
    static constexpr int32_t CHOOSE_LEAVE = 2;
    static constexpr int32_t CHOOSE_VIEW_LAWN = 3;
    static constexpr int32_t NUM_SEEDS_IN_CHOOSER = 14;
    static constexpr int32_t NUM_CHOSEN_SEEDS = 12;
    static constexpr int32_t Lawn_View = 101;
    static constexpr int32_t Start_Game = 102;

    SeedChooserScreen(HixApp* theApp, Board* theBoard);
    ~SeedChooserScreen() override;

    // Takes the application's chooser, its buttons and its dialog box out of the widget tree and
    // drops it once the callback running now has returned (often one of its own buttons).
    static void Dismiss(HixApp& theApp);

    void update() override;
    void draw(framework::Graphics2D& g) override;
    void onMouseDown(double x, double y) override;

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double id) override;

    // The dialog box's answers to a repick warning.
    void RepickAccepted() override;
    void RepickRefused() override;

    // Hands the seeds resting in the bank to the board's seed bank.
    void CloseSeedChooser();
    void KillDialogBox();
    void ClickedSeedInChooser(ChosenSeed& theChosenSeed);
    void ClickedSeedInBank(ChosenSeed& theChosenSeed);
    void LandFlyingSeed(ChosenSeed& theChosenSeed);
    void OnStartButton();
    void DisplayRepickWarningDialog(const std::string& theMessage);
    void ShowToolTip();
    void RemoveToolTip();
    void UpdateCursor();
    void EnableStartButton(bool theEnabled);

    bool HasSeedType(int32_t theType) const;
    bool PickedPlantType(int32_t theSeedType) const;
    int32_t FindSeedInBank(int32_t theIndexInBank) const;
    int32_t SeedHitTest(int32_t x, int32_t y) const;
    void GetSeedPositionInChooser(int32_t theIndex, platform::Point& thePoint) const;
    void GetSeedPositionInBank(int32_t theIndex, platform::Point& thePoint) const;
    // The bank's size: its slots in use.
    int32_t BankSize() const;

    // A button face: the picture (and the glow over it) with the caption in the font, or the
    // picture alone without a font.
    std::unique_ptr<framework::ImageInst> MakeButton(const char* theImage, framework::FontInst* theFont,
                                                     const std::string& theText);
    std::unique_ptr<framework::ImageInst> MakeGlowButton(const char* theImage, const char* theGlowImage,
                                                         framework::FontInst* theFont,
                                                         const std::string& theText);

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    std::array<ChosenSeed, NUM_CHOSEN_SEEDS> mChosenSeeds{};
    int32_t mSeedsInBank = 0;
    int32_t mSeedsInFlight = 0;
    int32_t mSeedChooserAge = 0;
    int32_t mChooseState = CHOOSE_NORMAL;
    std::unique_ptr<framework::ImageButtonWidget> mStartButton;
    std::unique_ptr<framework::ImageButtonWidget> mLawnViewButton;
    std::unique_ptr<ToolTipWidget> mToolTip;
    int32_t mToolTipSeed = SEED_NONE;
    std::unique_ptr<DialogBox> mDialogBox;
    int32_t mLastMouseX = -1;
    int32_t mLastMouseY = -1;

private:
    // The face of a seed's packet, made on first need.
    framework::ImageInst& PacketImage(int32_t theSeedType);
    void DrawPacket(framework::Graphics2D& g, int32_t theSeedType, double x, double y, double theBrightness);
    void StartFlight(ChosenSeed& theSeed, int32_t theEndX, int32_t theEndY, int32_t theTicks,
                     int32_t theState);

    std::unique_ptr<framework::ImageInst> mBackground;
    std::unique_ptr<framework::ImageInst> mPacketSilhouette;
    std::unique_ptr<framework::ImageInst> mUpsellImage;
    std::unique_ptr<framework::ImageInst> mUpsellText;
    platform::Point mUpsellTextPosition;
    std::unique_ptr<framework::ImageInst> mTitle;
    std::map<int32_t, std::unique_ptr<framework::ImageInst>> mPacketImages;
};

} // namespace hix
