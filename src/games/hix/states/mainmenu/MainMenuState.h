#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/images/ImageInst.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/states/IState.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/CheckboxWidget.h"
#include "framework/widgets/ui/IButtonListener.h"
#include "framework/widgets/ui/ICheckboxListener.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

namespace hix {

class DialogBox;
class HixApp;

// The state "MainMenu": the selector screen. The player starts the adventure (after the zombie
// hand's intro), the puzzle or the survival mode, sees the locks and the adventure's level on its
// sign, switches sound and music and reaches the upsell.
class MainMenuState : public framework::IState,
                      public framework::IButtonListener,
                      public framework::ICheckboxListener {
public:
    static constexpr int GameSelector_Adventure = 100;
    static constexpr int GameSelector_Minigame = 101;
    static constexpr int GameSelector_Puzzle = 102;
    static constexpr int GameSelector_Survival = 103;
    static constexpr int GameSelector_Upsell = 105;
    static constexpr int Menu_SoundCheckBox = 104;
    static constexpr int Menu_MusicCheckBox = 105;

    // Ticks of the adventure intro before the game is announced.
    static constexpr int32_t STARTING_GAME_TICKS = 450;
    static constexpr int32_t EVIL_LAUGH_TICK = 125;
    static constexpr int32_t BLINK_PERIOD = 20;
    static constexpr int32_t UPSELL_SLIDE_TICKS = 50;
    static constexpr int32_t UPSELL_COUNTER_MAX = 200;
    static constexpr const char* CUSTOM_EVENT_DATA = "<data>ZambelDownload</data>";

    explicit MainMenuState(HixApp& app);
    ~MainMenuState() override;

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override;

    void buttonRelease(double id) override;
    void buttonMouseEnter(double id) override;
    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void checkboxChecked(double id, bool checked) override;

    void ButtonsOn();
    void ButtonsOff();
    void unlockAllModes();
    // The game-ready request's continuation.
    void StartGame();
    // The upsell custom event's continuation.
    void DoUpsell() {}

    // The area and sub-level of the adventure sign for a level.
    static int32_t AreaOfLevel(int32_t level);
    static int32_t SubLevelOfLevel(int32_t level);
    void GetLevelNumbers();
    std::unique_ptr<framework::ImageInst> MakeStartAdventureButton(const framework::ImageInst& theImage);
    std::unique_ptr<framework::ImageInst> MakeCheckBox(const char* theImage);

    HixApp& app;
    std::unique_ptr<framework::Reanimation> menuReanim;
    std::unique_ptr<framework::Reanimation> zombieHandReanim;
    std::unique_ptr<DialogBox> mDialogBox;
    bool mShowingDialog = false;
    bool mStartingGame = false;
    int32_t mStartingGameCounter = 0;
    int32_t mStartingLevel = 1;
    int32_t mUpsellCounter = 0;
    // Set from the game-ready request until the page answers: the menu takes no input meanwhile,
    // so the announced mode cannot change.
    bool mWaitingForGameStart = false;
    std::unique_ptr<framework::ImageInst> mStageImage;
    std::unique_ptr<framework::ImageInst> mLevelImage;
    std::unique_ptr<framework::ImageInst> mAdventureButtonImage;
    std::unique_ptr<framework::ImageInst> mAdventureButtonHighlight;
    std::string mUpsellLinkRequest;

    std::unique_ptr<framework::ImageButtonWidget> mAdventureButton;
    std::unique_ptr<framework::ImageButtonWidget> mSurvivalButton;
    std::unique_ptr<framework::ImageButtonWidget> mPuzzleButton;
    std::unique_ptr<framework::ImageButtonWidget> mMinigameButton;
    std::unique_ptr<framework::CButtonWidget> mUpsellButton;
    std::unique_ptr<framework::CheckboxWidget> mSoundCheckBox;
    std::unique_ptr<framework::CheckboxWidget> mMusicCheckBox;

private:
    // Builds one part of the menu; a resource that fails leaves the part out, with a log line
    // naming it, and the menu shows the rest.
    static void BuildPart(const std::string& part, const std::function<void()>& build);
    void SkinAnimation();
    void MakeWidgets(bool visible);
    void ReleaseWidgets();
    // The buttons and the check boxes that were made.
    std::vector<framework::CWidget*> Buttons() const;
    std::vector<framework::CWidget*> Boxes() const;
    // The animation's pictures of the buttons, which stand in for the widgets while they are off.
    void ShowButtonTracks(bool shown);
    void SetPictures(framework::ImageButtonWidget& button, const char* up, const char* over);
    void SetAdventurePictures(framework::ImageButtonWidget& button);
    void ShowLockedDialog(const char* header, const char* message);
    void StartAdventureIntro();
    void gameReady();
    // Disables every widget while the intro or a game-ready request runs.
    void DisableInput();
    bool TakesInput() const;

    std::unique_ptr<framework::ImageInst> mWoodSign;
};

} // namespace hix
