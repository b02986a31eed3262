#include "games/hix/states/mainmenu/MainMenuState.h"

#include <vector>

#include "framework/AppUtils.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/HostGame.h"
#include "games/hix/PlayerSwitches.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/logic/UI/DialogBox.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/logic/UI/UpsellLink.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

constexpr const char* TRACK_PLAY = "anim_play";
constexpr const char* TRACK_WOODSIGN2 = "woodsign2";
constexpr const char* TRACK_WOODSIGN3 = "woodsign3";
constexpr const char* TRACK_ADVENTURE = "SelectorScreen_Adventure_button";
constexpr const char* TRACK_ADVENTURE_SHADOW = "SelectorScreen_Adventure_shadow";
constexpr const char* TRACK_START_ADVENTURE = "SelectorScreen_StartAdventure_button";
constexpr const char* TRACK_START_ADVENTURE_SHADOW = "SelectorScreen_StartAdventure_shadow";
constexpr const char* TRACK_SURVIVAL = "SelectorScreen_Survival_button";
constexpr const char* TRACK_CHALLENGES = "SelectorScreen_Challenges_button";
constexpr const char* TRACK_RAVIRARUZ = "SelectorScreen_RavIraruz_button";

constexpr double MENU_RATE = 20;
constexpr double HAND_RATE = 30;
// The moment of the roll-in at which the widgets take the place of the animation's pictures.
constexpr double SHOW_MENU_TIME = 0.3;

} // namespace

MainMenuState::MainMenuState(HixApp& theApp) : app(theApp) {}

MainMenuState::~MainMenuState() = default;

int32_t MainMenuState::AreaOfLevel(int32_t level) {
    return RuvCommon::ClampInt(
        static_cast<int32_t>((level - 1) / static_cast<double>(Board::LEVELS_PER_AREA) + 1), 1, 6);
}

int32_t MainMenuState::SubLevelOfLevel(int32_t level) {
    return level - (AreaOfLevel(level) - 1) * Board::LEVELS_PER_AREA;
}

void MainMenuState::onEnter() {
    // A game still open here (the end of the adventure leads straight to the menu or through the
    // upsell's buy) ends now, once.
    HostGame::End(app);
    app.mTotalZombiesKilled = 0;
    app.adAPI->setScore(0);
    app.registerCheat("unlockAllModes", [this] { unlockAllModes(); });
    app.mUpsellOn = framework::AppUtils::asBoolean(app.getProperty("upsell/enabled"), false);
    app.mUpsellLink = app.getProperty("upsell/url").value_or("");
    mUpsellLinkRequest = app.mUpsellLink;
    if (app.musicManager().getPlayingId() != &HixMusic::CRAZY_REVA) {
        app.musicManager().playMusic(HixMusic::CRAZY_REVA, true);
    }
    mShowingDialog = false;
    mWaitingForGameStart = false;

    framework::CWidgetManager& widgets = app.widgetManager();
    if (app.mBoard) {
        widgets.removeAllWidgets();
        DeferredRelease::Later(std::move(app.mBoard));
    }

    DeferredRelease::Later(std::move(mDialogBox));
    mDialogBox = std::make_unique<DialogBox>(app, nullptr);
    widgets.addWidget(mDialogBox.get());
    widgets.addWidget(mDialogBox->mOkButton.get());
    widgets.addWidget(mDialogBox->mCancelButton.get());

    bool firstEntry = !menuReanim;
    if (firstEntry) {
        menuReanim = app.reanimator().createReanimation(HixReanims::REANIM_SELECTORSCREEN);
        menuReanim->setX(0);
        menuReanim->setY(0);
        menuReanim->setAnimRate(MENU_RATE);
        menuReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
        menuReanim->setCurrentTrack(TRACK_PLAY);
        app.foleyManager().playFoley(HixFoleyType::ROLL_IN);
    } else {
        menuReanim->setAnimTime(1);
    }

    framework::ImageManager& images = app.imageManager();
    menuReanim->setTrackVisible(TRACK_WOODSIGN2, false);
    menuReanim->setTrackVisible(TRACK_WOODSIGN3, false);
    menuReanim->overrideImage(
        TRACK_RAVIRARUZ,
        images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED));
    // The animation is kept between entries, so a mode unlocked since gets its own picture back.
    menuReanim->overrideImage(
        TRACK_CHALLENGES,
        images.getImageInst(app.mPuzzleLocked
                                ? HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON_LOCKED
                                : HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON));
    menuReanim->overrideImage(
        TRACK_SURVIVAL,
        images.getImageInst(app.mSurvivalLocked
                                ? HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED
                                : HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON));
    // Likewise the level may have moved past 1 since the last entry: the sign of this level shows.
    bool levelOne = app.mLevel == 1;
    menuReanim->setTrackVisible(TRACK_ADVENTURE, !levelOne);
    menuReanim->setTrackVisible(TRACK_ADVENTURE_SHADOW, !levelOne);
    menuReanim->setTrackVisible(TRACK_START_ADVENTURE, levelOne);
    menuReanim->setTrackVisible(TRACK_START_ADVENTURE_SHADOW, levelOne);
    if (!levelOne) {
        GetLevelNumbers();
        mAdventureButtonImage = MakeStartAdventureButton(
            *images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON));
        mAdventureButtonHighlight = MakeStartAdventureButton(
            *images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT));
        menuReanim->overrideImage(TRACK_ADVENTURE, UIImages::Share(*mAdventureButtonImage));
    }

    mStartingGameCounter = 0;
    mStartingGame = false;
    MakeWidgets(!firstEntry);
    if (!firstEntry) {
        ButtonsOn();
    }
}

void MainMenuState::MakeWidgets(bool visible) {
    ReleaseWidgets();
    framework::CWidgetManager& widgets = app.widgetManager();
    framework::ImageManager& images = app.imageManager();

    mAdventureButton = std::make_unique<framework::ImageButtonWidget>(GameSelector_Adventure, this);
    SetAdventurePictures();
    mAdventureButton->resize(273.4, app.mLevel == 1 ? 43.9 : 53, mAdventureButton->mUpImage->width(), 80);

    mSurvivalButton = std::make_unique<framework::ImageButtonWidget>(GameSelector_Minigame, this);
    SetPictures(*mSurvivalButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED,
                HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED);
    mSurvivalButton->resize(278.8, 221.4, mSurvivalButton->mUpImage->width(), 50);

    mPuzzleButton = std::make_unique<framework::ImageButtonWidget>(GameSelector_Puzzle, this);
    if (app.mPuzzleLocked) {
        SetPictures(*mPuzzleButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON_LOCKED,
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON_LOCKED);
    } else {
        SetPictures(*mPuzzleButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON,
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT);
    }
    mPuzzleButton->resize(276.8, 171.9, mPuzzleButton->mUpImage->width(), 50);

    mMinigameButton = std::make_unique<framework::ImageButtonWidget>(GameSelector_Survival, this);
    if (app.mSurvivalLocked) {
        SetPictures(*mMinigameButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED,
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED);
    } else {
        SetPictures(*mMinigameButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON,
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT);
    }
    mMinigameButton->resize(274.1, 114.8, mMinigameButton->mUpImage->width(), 50);

    mUpsellButton = std::make_unique<framework::CButtonWidget>(GameSelector_Upsell, this);
    auto font = app.fontManager().getFontInst(HixFonts::FONT_TESKANERUV16);
    font->setScale(0.9);
    mUpsellButton->setColor(framework::CButtonWidget::COLOR_LABEL, framework::Color::RGB(1, 1, 1));
    mUpsellButton->setColor(framework::CButtonWidget::COLOR_LABEL_HILITE,
                            framework::Color::RGB(179.0 / 255, 158.0 / 255, 110.0 / 255));
    mUpsellButton->setFont(font);
    mUpsellButton->setLabel(app.stringManager().translateString("[UPSELL_BUY_BUTTON]"));
    mUpsellButton->resize(17, 110, 190, 30);
    mWoodSign = images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_WOODSIGN);

    for (framework::CWidget* button :
         std::vector<framework::CWidget*>{mAdventureButton.get(), mSurvivalButton.get(), mPuzzleButton.get(),
                                          mMinigameButton.get(), mUpsellButton.get()}) {
        button->setDisabled(false);
        button->setVisible(false);
        widgets.addWidget(button);
    }

    // The boxes show the player's own switches, which a master mute of the page leaves alone.
    mSoundCheckBox = std::make_unique<framework::CheckboxWidget>(
        Menu_SoundCheckBox, images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_SOUND2),
        MakeCheckBox(HixImages::IMAGE_SELECTORSCREEN_SOUND1), this);
    mSoundCheckBox->resize(412, 352, 44, 29);
    mSoundCheckBox->setChecked(PlayerSwitches::SoundOn(app), false);
    mMusicCheckBox = std::make_unique<framework::CheckboxWidget>(
        Menu_MusicCheckBox, images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_MUSIC2),
        MakeCheckBox(HixImages::IMAGE_SELECTORSCREEN_MUSIC1), this);
    mMusicCheckBox->resize(480, 350, 43, 31);
    mMusicCheckBox->setChecked(PlayerSwitches::MusicOn(app), false);
    for (framework::CWidget* box :
         std::vector<framework::CWidget*>{mSoundCheckBox.get(), mMusicCheckBox.get()}) {
        box->setVisible(visible);
        widgets.addWidget(box);
    }
}

void MainMenuState::ReleaseWidgets() {
    // A continuation that runs at once may end inside one of these buttons' own release.
    DeferredRelease::Later(std::move(mAdventureButton));
    DeferredRelease::Later(std::move(mSurvivalButton));
    DeferredRelease::Later(std::move(mPuzzleButton));
    DeferredRelease::Later(std::move(mMinigameButton));
    DeferredRelease::Later(std::move(mUpsellButton));
    DeferredRelease::Later(std::move(mSoundCheckBox));
    DeferredRelease::Later(std::move(mMusicCheckBox));
}

void MainMenuState::SetPictures(framework::ImageButtonWidget& button, const char* up, const char* over) {
    framework::ImageManager& images = app.imageManager();
    button.mUpImage = images.getImageInst(up);
    button.mDisabledImage = images.getImageInst(up);
    button.mOverImage = images.getImageInst(over);
    button.mDownImage = images.getImageInst(over);
    button.mDownOffset = {1, 1};
    button.doFinger = true;
}

void MainMenuState::SetAdventurePictures() {
    if (app.mLevel == 1) {
        SetPictures(*mAdventureButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON1,
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT);
        return;
    }
    mAdventureButton->mUpImage = UIImages::Share(*mAdventureButtonImage);
    mAdventureButton->mDisabledImage = UIImages::Share(*mAdventureButtonImage);
    mAdventureButton->mOverImage = UIImages::Share(*mAdventureButtonHighlight);
    mAdventureButton->mDownImage = UIImages::Share(*mAdventureButtonHighlight);
    mAdventureButton->mDownOffset = {1, 1};
    mAdventureButton->doFinger = true;
}

void MainMenuState::GetLevelNumbers() {
    framework::ImageManager& images = app.imageManager();
    int32_t level = app.mLevel;
    mStageImage = images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_LEVELNUMBERS);
    mStageImage->setFrame(AreaOfLevel(level));

    std::vector<int32_t> digits = framework::Utils::getDigits(SubLevelOfLevel(level));
    std::vector<std::unique_ptr<framework::ImageInst>> pieces;
    std::vector<const framework::ImageInst*> pieceList;
    std::vector<platform::Rectangle> sourceRects;
    std::vector<platform::Point> destPoints;
    int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        auto digit = images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_LEVELNUMBERS);
        digit->setFrame(digits[i]);
        sourceRects.push_back(
            {0, 0, static_cast<double>(digit->width()), static_cast<double>(digit->height())});
        destPoints.push_back(
            {static_cast<double>(i * (2 - digit->width())), static_cast<double>(count - i - 1)});
        pieceList.push_back(digit.get());
        pieces.push_back(std::move(digit));
    }
    mLevelImage = framework::Utils::createMergedImage(pieceList, sourceRects, destPoints);
}

std::unique_ptr<framework::ImageInst>
MainMenuState::MakeStartAdventureButton(const framework::ImageInst& theImage) {
    auto image = UIImages::Blank(theImage.width(), theImage.height());
    framework::Graphics2D& g = image->graphics();
    g.drawImage(theImage, 0, 0);
    if (mStageImage) {
        g.drawImage(*mStageImage, 102, 59);
    }
    if (mLevelImage) {
        g.drawImage(*mLevelImage, 114, 61);
    }
    return image;
}

std::unique_ptr<framework::ImageInst> MainMenuState::MakeCheckBox(const char* theImage) {
    framework::ImageManager& images = app.imageManager();
    auto picture = images.getImageInst(theImage);
    auto image = UIImages::Blank(picture->width(), picture->height());
    framework::Graphics2D& g = image->graphics();
    g.drawImage(*picture, 0, 0);
    g.drawImage(*images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_SOUNDX), 16, 3);
    return image;
}

void MainMenuState::update() {
    app.widgetManager().updateFrame();
    if (menuReanim) {
        menuReanim->update();
        if (menuReanim->shouldTriggerTimedEvent(SHOW_MENU_TIME)) {
            framework::ImageManager& images = app.imageManager();
            menuReanim->overrideImage(
                TRACK_RAVIRARUZ,
                images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED));
            menuReanim->setTrackVisible(TRACK_SURVIVAL, false);
            menuReanim->setTrackVisible(TRACK_CHALLENGES, false);
            menuReanim->setTrackVisible(TRACK_RAVIRARUZ, false);
            menuReanim->setTrackVisible(TRACK_START_ADVENTURE, false);
            menuReanim->setTrackVisible(TRACK_ADVENTURE, false);
            menuReanim->setTrackVisible(
                app.mLevel == 1 ? TRACK_ADVENTURE_SHADOW : TRACK_START_ADVENTURE_SHADOW, false);
            for (framework::CWidget* widget : std::vector<framework::CWidget*>{
                     mAdventureButton.get(), mSurvivalButton.get(), mPuzzleButton.get(),
                     mMinigameButton.get(), mUpsellButton.get(), mSoundCheckBox.get(),
                     mMusicCheckBox.get()}) {
                widget->setVisible(true);
            }
        }
    }
    if (mShowingDialog && mDialogBox && !mDialogBox->visible) {
        mShowingDialog = false;
        ButtonsOn();
    }
    if (zombieHandReanim) {
        zombieHandReanim->update();
    }
    if (mStartingGame) {
        ++mStartingGameCounter;
        if (mStartingGameCounter == STARTING_GAME_TICKS + 1) {
            zombieHandReanim.reset();
            // The widgets keep their visibility flags: the wooden sign stays drawn, without its
            // label, while the menu waits for the page.
            app.widgetManager().removeAllWidgets();
            gameReady();
            return;
        }
        if (mStartingGameCounter <= STARTING_GAME_TICKS && mAdventureButton) {
            bool highlighted = mStartingGameCounter % BLINK_PERIOD < BLINK_PERIOD / 2;
            const framework::ImageInst& shown =
                highlighted ? *mAdventureButton->mOverImage : *mAdventureButton->mUpImage;
            mAdventureButton->mDisabledImage = UIImages::Share(shown);
        }
        if (mStartingGameCounter == EVIL_LAUGH_TICK) {
            app.foleyManager().playFoley(HixFoleyType::EVILLAUGH);
        }
    }
    if (mUpsellButton && mUpsellButton->visible && mUpsellCounter < UPSELL_COUNTER_MAX) {
        ++mUpsellCounter;
    }
}

void MainMenuState::draw(framework::Graphics2D& g) {
    if (menuReanim) {
        menuReanim->drawLerp(g);
    }
    if (zombieHandReanim) {
        zombieHandReanim->drawLerp(g);
    }
    if (mUpsellButton && mUpsellButton->visible) {
        double signY = RuvCommon::RuvAnimateCurveFloat(0, UPSELL_SLIDE_TICKS, mUpsellCounter, -50, 110,
                                                       RuvCommon::CURVE_EASE_OUT);
        g.drawImage(*mWoodSign, 17, signY);
        mUpsellButton->move(17, signY);
    }
    g.reset();
    app.widgetManager().drawScreen(g);
}

bool MainMenuState::TakesInput() const {
    return !mStartingGame && !mWaitingForGameStart;
}

void MainMenuState::buttonMouseEnter(double id) {
    if (id != GameSelector_Minigame) {
        app.foleyManager().playFoley(HixFoleyType::BLEEP);
    }
}

void MainMenuState::buttonRelease(double id) {
    if (!TakesInput()) {
        return;
    }
    switch (static_cast<int>(id)) {
    case GameSelector_Upsell:
        if (app.mUpsellOn) {
            ButtonsOff();
            app.stateManager().pushState(HixApp::STATE_UPSELL_SCREEN);
        } else {
            std::string link = mUpsellLinkRequest;
            app.adAPI->CustomEvent(CUSTOM_EVENT_DATA, [this] { DoUpsell(); });
            UpsellLink::Open(link);
        }
        break;
    case GameSelector_Adventure:
        app.foleyManager().playFoley(HixFoleyType::GRAVEBUTTON);
        mStartingLevel = app.mLevel;
        app.mGameMode = HixApp::GAMEMODE_ADVENTURE;
        StartAdventureIntro();
        break;
    case GameSelector_Puzzle:
        if (app.mPuzzleLocked) {
            ShowLockedDialog("[MODE_LOCKED]", "[PUZZLE_LOCKED_MESSAGE]");
        } else {
            app.foleyManager().playFoley(HixFoleyType::GRAVEBUTTON);
            app.mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
            mStartingLevel = 1;
            gameReady();
        }
        break;
    case GameSelector_Survival:
        if (app.mSurvivalLocked) {
            ShowLockedDialog("[MODE_LOCKED]", "[SURVIVAL_LOCKED_MESSAGE]");
        } else {
            app.foleyManager().playFoley(HixFoleyType::GRAVEBUTTON);
            app.mGameMode = HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2;
            mStartingLevel = 1;
            gameReady();
        }
        break;
    case GameSelector_Minigame:
        if (app.mUpsellOn) {
            ButtonsOff();
            app.stateManager().pushState(HixApp::STATE_UPSELL_SCREEN);
        } else {
            ShowLockedDialog("[FULL_VERSION_ONLY]", "[FULL_VERSION_MODE]");
        }
        break;
    default:
        break;
    }
}

void MainMenuState::ShowLockedDialog(const char* header, const char* message) {
    auto& strings = app.stringManager();
    mShowingDialog = true;
    ButtonsOff();
    mDialogBox->mDialogType = DialogBox::DIALOG_LOCKED;
    mDialogBox->setVisible(true);
    mDialogBox->move(75, 50);
    mDialogBox->InitializeDialogBox(strings.translateString(header), strings.translateString(message),
                                    strings.translateString("[DIALOG_BUTTON_OK]"), "", 4, 2);
}

void MainMenuState::StartAdventureIntro() {
    mStartingGame = true;
    DisableInput();
    zombieHandReanim = app.reanimator().createReanimation(HixReanims::REANIM_ZOMBIE_HAND);
    zombieHandReanim->setX(-50);
    zombieHandReanim->setY(0);
    zombieHandReanim->setAnimRate(HAND_RATE);
    zombieHandReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
    zombieHandReanim->setCurrentTrack(TRACK_PLAY);
    app.musicManager().playMusic(HixMusic::LOSEMUSIC, true);
    app.foleyManager().playFoley(HixFoleyType::DIRT_RISE);
}

void MainMenuState::DisableInput() {
    for (framework::CWidget* widget : std::vector<framework::CWidget*>{
             mAdventureButton.get(), mSurvivalButton.get(), mPuzzleButton.get(), mMinigameButton.get(),
             mUpsellButton.get(), mSoundCheckBox.get(), mMusicCheckBox.get()}) {
        if (widget) {
            widget->setDisabled(true);
        }
    }
}

void MainMenuState::gameReady() {
    mWaitingForGameStart = true;
    DisableInput();
    if (app.adAPI->enabled()) {
        app.musicManager().pauseMusic();
        app.soundManager().pauseAll();
    }
    // With the interface off the continuation runs here and the level intro is entered before the
    // call returns: nothing of the menu is touched after it.
    HostGame::Announce(app, app.mGameMode, mStartingLevel, [this] { StartGame(); });
}

void MainMenuState::StartGame() {
    mWaitingForGameStart = false;
    if (app.adAPI->enabled()) {
        app.ResumeRequestAudio();
    }
    app.stateManager().changeState(HixApp::STATE_LEVEL_INTRO);
}

void MainMenuState::checkboxChecked(double id, bool checked) {
    if (!TakesInput()) {
        return;
    }
    if (id == Menu_SoundCheckBox) {
        PlayerSwitches::SetSound(app, checked);
    } else if (id == Menu_MusicCheckBox) {
        PlayerSwitches::SetMusic(app, checked);
    }
}

void MainMenuState::ButtonsOn() {
    mSoundCheckBox->setDisabled(false);
    mMusicCheckBox->setDisabled(false);
    for (framework::CWidget* button :
         std::vector<framework::CWidget*>{mAdventureButton.get(), mSurvivalButton.get(), mPuzzleButton.get(),
                                          mMinigameButton.get(), mUpsellButton.get()}) {
        button->setDisabled(false);
        button->setVisible(true);
    }
    menuReanim->setTrackVisible(TRACK_SURVIVAL, false);
    menuReanim->setTrackVisible(TRACK_CHALLENGES, false);
    menuReanim->setTrackVisible(TRACK_RAVIRARUZ, false);
    menuReanim->setTrackVisible(app.mLevel == 1 ? TRACK_START_ADVENTURE : TRACK_ADVENTURE, false);
}

void MainMenuState::ButtonsOff() {
    mSoundCheckBox->setDisabled(true);
    mMusicCheckBox->setDisabled(true);
    mAdventureButton->setDisabled(true);
    mPuzzleButton->setDisabled(true);
    mMinigameButton->setDisabled(true);
    mSurvivalButton->setDisabled(true);
    for (framework::CWidget* button :
         std::vector<framework::CWidget*>{mAdventureButton.get(), mSurvivalButton.get(), mPuzzleButton.get(),
                                          mMinigameButton.get(), mUpsellButton.get()}) {
        button->setVisible(false);
    }
    menuReanim->setTrackVisible(TRACK_SURVIVAL, true);
    menuReanim->setTrackVisible(TRACK_CHALLENGES, true);
    menuReanim->setTrackVisible(TRACK_RAVIRARUZ, true);
    menuReanim->setTrackVisible(app.mLevel == 1 ? TRACK_START_ADVENTURE : TRACK_ADVENTURE, true);
}

void MainMenuState::unlockAllModes() {
    if (!app.mPuzzleLocked && !app.mSurvivalLocked) {
        return;
    }
    // The save record is left alone: the unlock lasts until the program ends.
    app.mPuzzleLocked = false;
    app.mSurvivalLocked = false;
    if (!mPuzzleButton || !mMinigameButton) {
        return;
    }
    SetPictures(*mPuzzleButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON,
                HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT);
    SetPictures(*mMinigameButton, HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON,
                HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT);
    // Enabling mid-intro or under a dialog would let a second start through.
    if (TakesInput() && !mShowingDialog) {
        mPuzzleButton->setDisabled(false);
        mMinigameButton->setDisabled(false);
    }
}

void MainMenuState::onExit() {
    zombieHandReanim.reset();
    app.widgetManager().removeAllWidgets();
}

} // namespace hix
