/*
 * Builds the main menu on each entry and leads from a click to a running game. The pictures first
 * roll in as one animation; at a set moment real widgets take over, and whenever the widgets are
 * hidden again the animation's tracks stand in for them. Parts are built one by one, so a part
 * that fails is left out and later code tests for it. Adventure plays a timed intro before
 * gameReady, the other modes call it directly, and the host's reply then runs StartGame. Flags for
 * the intro, the wait and the dialog decide whether input counts.
 */
#include "games/hix/states/mainmenu/MainMenuState.h"

#include <vector>

#include "platform/Error.h"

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
#include "games/hix/logic/UI/ScreenPart.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/logic/UI/UpsellLink.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

// Played by both the menu's own animation and the zombie hand of the adventure intro.
constexpr const char* TRACK_PLAY = "anim_play";
constexpr const char* TRACK_WOODSIGN2 = "woodsign2";
constexpr const char* TRACK_WOODSIGN3 = "woodsign3";
// The adventure sign has two forms, each with its shadow: level 1 shows the StartAdventure pair,
// other levels the Adventure pair, whose picture gets the level's numbers painted on.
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
// The menu's name in the warnings of the parts it leaves out.
constexpr const char* SCREEN = "main menu";

} // namespace

MainMenuState::MainMenuState(HixApp& theApp) : app(theApp) {}

MainMenuState::~MainMenuState() = default;

// Levels count from 1 and the fraction is cut off. If an area had 10 levels, level 10 would give 9
// / 10 + 1 = 1.9 and so area 1, level 11 would give 2, and level 75 would give 8.4, held at 6.
int32_t MainMenuState::AreaOfLevel(int32_t level) {
    return RuvCommon::ClampInt(
        static_cast<int32_t>((level - 1) / static_cast<double>(Board::LEVELS_PER_AREA) + 1), 1, 6);
}

// The place within the area, again from 1: with 10 levels to an area, level 10 gives 10 and level
// 11 gives 1. Because the area stops at 6, levels beyond it keep counting up, so level 75 gives 75
// - 50 = 25.
int32_t MainMenuState::SubLevelOfLevel(int32_t level) {
    return level - (AreaOfLevel(level) - 1) * Board::LEVELS_PER_AREA;
}

void MainMenuState::onEnter() {
    // A game still open here (the end of the adventure leads straight to the menu or through the
    // upsell's buy) ends now, once.
    HostGame::End(app);
    app.mTotalZombiesKilled = 0;
    app.adAPI->setScore(0);
    // The cheat keeps a bare pointer to this menu, so the menu must outlive the registration.
    app.registerCheat("unlockAllModes", [this] { unlockAllModes(); });
    app.mUpsellOn = framework::AppUtils::asBoolean(app.getProperty("upsell/enabled"), false);
    app.mUpsellLink = app.getProperty("upsell/url").value_or("");
    mUpsellLinkRequest = app.mUpsellLink;
    // Compared by the address of the track object, so that this music, when it is already playing,
    // runs on instead of starting over.
    if (app.musicManager().getPlayingId() != &HixMusic::CRAZY_REVA) {
        app.musicManager().playMusic(HixMusic::CRAZY_REVA, true);
    }
    mShowingDialog = false;
    mWaitingForGameStart = false;

    framework::CWidgetManager& widgets = app.widgetManager();
    // The widgets leave the manager before the board is given up, so the manager holds no pointer
    // into a board about to go.
    if (app.mBoard) {
        widgets.removeAllWidgets();
        DeferredRelease::Later(std::move(app.mBoard));
    }

    DeferredRelease::Later(std::move(mDialogBox));
    mDialogBox = std::make_unique<DialogBox>(app, nullptr);
    widgets.addWidget(mDialogBox.get());
    widgets.addWidget(mDialogBox->mOkButton.get());
    widgets.addWidget(mDialogBox->mCancelButton.get());

    // Also true when an earlier entry could not build the animation, which is then tried again.
    // The pointer is set as the last step of the build, so a failure halfway leaves it null and
    // not half set up.
    bool firstEntry = !menuReanim;
    if (firstEntry) {
        BuildPart("selector animation", [&] {
            std::unique_ptr<framework::Reanimation> reanim =
                app.reanimator().createReanimation(HixReanims::REANIM_SELECTORSCREEN);
            reanim->setX(0);
            reanim->setY(0);
            reanim->setAnimRate(MENU_RATE);
            reanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
            reanim->setCurrentTrack(TRACK_PLAY);
            menuReanim = std::move(reanim);
        });
        app.foleyManager().playFoley(HixFoleyType::ROLL_IN);
    } else {
        // The animation is kept between entries and is put at its end, so coming back to the menu
        // does not repeat the roll-in.
        menuReanim->setAnimTime(1);
    }
    // Without the animation nothing rolls in: the widgets show at once.
    bool showWidgets = !firstEntry || !menuReanim;

    // The sign of an earlier entry may show another level.
    mStageImage.reset();
    mLevelImage.reset();
    mAdventureButtonImage.reset();
    mAdventureButtonHighlight.reset();
    // Level 1 has ready-made pictures without numbers, so nothing is painted for it and the images
    // stay null.
    if (app.mLevel != 1) {
        BuildPart("adventure sign", [&] {
            framework::ImageManager& images = app.imageManager();
            // Must come first: it makes the two number images that both calls below paint onto the
            // sign. The results are stored only once both exist, so the plain and the highlighted
            // sign are either both there or both missing.
            GetLevelNumbers();
            auto plain = MakeStartAdventureButton(
                *images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON));
            auto highlight = MakeStartAdventureButton(
                *images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT));
            mAdventureButtonImage = std::move(plain);
            mAdventureButtonHighlight = std::move(highlight);
        });
    }
    if (menuReanim) {
        // Runs after the sign has been made, since it puts that sign's picture on the animation.
        BuildPart("mode pictures on its animation", [&] { SkinAnimation(); });
    }

    mStartingGameCounter = 0;
    mStartingGame = false;
    // Here the buttons are made hidden whatever the argument, which decides only about the two
    // switches. ButtonsOn then shows the buttons at once, or update does so during the roll-in.
    MakeWidgets(showWidgets);
    if (showWidgets) {
        ButtonsOn();
    }
}

void MainMenuState::BuildPart(const std::string& part, const std::function<void()>& build) {
    ScreenPart::Build(SCREEN, part, build);
}

void MainMenuState::SkinAnimation() {
    framework::ImageManager& images = app.imageManager();
    menuReanim->setTrackVisible(TRACK_WOODSIGN2, false);
    menuReanim->setTrackVisible(TRACK_WOODSIGN3, false);
    // The animation is kept between entries, and the level may have moved past 1 since the last
    // one: the sign of this level shows.
    bool levelOne = app.mLevel == 1;
    menuReanim->setTrackVisible(TRACK_ADVENTURE, !levelOne);
    menuReanim->setTrackVisible(TRACK_ADVENTURE_SHADOW, !levelOne);
    menuReanim->setTrackVisible(TRACK_START_ADVENTURE, levelOne);
    menuReanim->setTrackVisible(TRACK_START_ADVENTURE_SHADOW, levelOne);
    // Without a painted sign the track keeps the picture it already has, and the rest of the
    // skinning goes on.
    if (mAdventureButtonImage) {
        menuReanim->overrideImage(TRACK_ADVENTURE, UIImages::Share(*mAdventureButtonImage));
    }
    // The full edition's entry has no unlocked form in this menu, so its track gets the locked
    // picture unconditionally.
    menuReanim->overrideImage(
        TRACK_RAVIRARUZ,
        images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED));
    // Likewise a mode unlocked since gets its own picture back.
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
}

void MainMenuState::MakeWidgets(bool visible) {
    // The old widgets are given up before the new ones are tried, so a part that then fails leaves
    // its slot empty and no widget of the last entry in it.
    ReleaseWidgets();
    framework::ImageManager& images = app.imageManager();

    // Each widget is kept only once it is whole, so the menu never touches one it did not make.
    BuildPart("adventure button", [&] {
        auto button = std::make_unique<framework::ImageButtonWidget>(GameSelector_Adventure, this);
        // The pictures must be set before the resize, which takes the button's width from the up
        // picture.
        SetAdventurePictures(*button);
        button->resize(273.4, app.mLevel == 1 ? 43.9 : 53, button->mUpImage->width(), 80);
        mAdventureButton = std::move(button);
    });
    // The three mode buttons: a locked one shows its locked picture in every state.
    struct ModeButton {
        const char* part;
        std::unique_ptr<framework::ImageButtonWidget> MainMenuState::*slot;
        int id;
        bool locked;
        const char* lockedPicture;
        const char* up;
        const char* over;
        double x, y;
    };
    // The members and the ids do not match by name: mSurvivalButton carries the Minigame id and is
    // the full edition's entry, while mMinigameButton carries the Survival id. Code that changes a
    // button must go by this table. The first row is locked unconditionally, so its two null
    // pictures are never read.
    const ModeButton modeButtons[] = {
        {"full edition's button", &MainMenuState::mSurvivalButton, GameSelector_Minigame, true,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED, nullptr, nullptr, 278.8, 221.4},
        {"puzzle button", &MainMenuState::mPuzzleButton, GameSelector_Puzzle, app.mPuzzleLocked,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON_LOCKED,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT, 276.8, 171.9},
        {"survival button", &MainMenuState::mMinigameButton, GameSelector_Survival, app.mSurvivalLocked,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON,
         HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT, 274.1, 114.8},
    };
    for (const ModeButton& mode : modeButtons) {
        BuildPart(mode.part, [&] {
            auto button = std::make_unique<framework::ImageButtonWidget>(mode.id, this);
            // A locked button is not disabled. It has to take the click, because buttonRelease
            // answers it with the dialog that explains the lock.
            if (mode.locked) {
                SetPictures(*button, mode.lockedPicture, mode.lockedPicture);
            } else {
                SetPictures(*button, mode.up, mode.over);
            }
            button->resize(mode.x, mode.y, button->mUpImage->width(), 50);
            // The slot is a pointer to a member, which lets one loop fill three different members
            // of this menu.
            this->*mode.slot = std::move(button);
        });
    }
    BuildPart("upsell sign", [&] {
        auto button = std::make_unique<framework::CButtonWidget>(GameSelector_Upsell, this);
        auto sign = images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_WOODSIGN);
        // The sign works without its label's font (the title screen's, which may be damaged).
        if (auto font = ScreenPart::Font(app.fontManager(), SCREEN, "label on its upsell sign",
                                         HixFonts::FONT_TESKANERUV16)) {
            font->setScale(0.9);
            button->setFont(font);
        }
        button->setColor(framework::CButtonWidget::COLOR_LABEL, framework::Color::RGB(1, 1, 1));
        button->setColor(framework::CButtonWidget::COLOR_LABEL_HILITE,
                         framework::Color::RGB(179.0 / 255, 158.0 / 255, 110.0 / 255));
        button->setLabel(app.stringManager().translateString("[UPSELL_BUY_BUTTON]"));
        button->resize(17, 110, 190, 30);
        // The button and its sign are stored together as the last step. Draw relies on this: it
        // tests only the button before it uses the sign's picture.
        mUpsellButton = std::move(button);
        mWoodSign = std::move(sign);
    });
    // Enabled but hidden: the buttons join the manager now and become visible when ButtonsOn or
    // the roll-in says so.
    for (framework::CWidget* button : Buttons()) {
        button->setDisabled(false);
        button->setVisible(false);
        app.widgetManager().addWidget(button);
    }

    // The boxes show the player's own switches, which a master mute of the page leaves alone.
    BuildPart("sound switch", [&] {
        auto box = std::make_unique<framework::CheckboxWidget>(
            Menu_SoundCheckBox, images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_SOUND2),
            MakeCheckBox(HixImages::IMAGE_SELECTORSCREEN_SOUND1), this);
        box->resize(412, 352, 44, 29);
        box->setChecked(PlayerSwitches::SoundOn(app), false);
        mSoundCheckBox = std::move(box);
    });
    BuildPart("music switch", [&] {
        auto box = std::make_unique<framework::CheckboxWidget>(
            Menu_MusicCheckBox, images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_MUSIC2),
            MakeCheckBox(HixImages::IMAGE_SELECTORSCREEN_MUSIC1), this);
        box->resize(480, 350, 43, 31);
        box->setChecked(PlayerSwitches::MusicOn(app), false);
        mMusicCheckBox = std::move(box);
    });
    for (framework::CWidget* box : Boxes()) {
        box->setVisible(visible);
        app.widgetManager().addWidget(box);
    }
}

// Lists only the buttons that were made, so callers need no null tests. The casts bring the
// different button classes to one pointer type for the list. The pointers are borrowed and hold
// only until ReleaseWidgets.
std::vector<framework::CWidget*> MainMenuState::Buttons() const {
    std::vector<framework::CWidget*> made;
    for (framework::CWidget* button : {static_cast<framework::CWidget*>(mAdventureButton.get()),
                                       static_cast<framework::CWidget*>(mSurvivalButton.get()),
                                       static_cast<framework::CWidget*>(mPuzzleButton.get()),
                                       static_cast<framework::CWidget*>(mMinigameButton.get()),
                                       static_cast<framework::CWidget*>(mUpsellButton.get())}) {
        if (button) {
            made.push_back(button);
        }
    }
    return made;
}

std::vector<framework::CWidget*> MainMenuState::Boxes() const {
    std::vector<framework::CWidget*> made;
    for (framework::CWidget* box : {mSoundCheckBox.get(), mMusicCheckBox.get()}) {
        if (box) {
            made.push_back(box);
        }
    }
    return made;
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

// Up and disabled share one picture, over and down the other, so disabling a button does not
// change its look. Each state gets an instance of its own, and the adventure button's blinking can
// replace the disabled one without touching the up picture.
void MainMenuState::SetPictures(framework::ImageButtonWidget& button, const char* up, const char* over) {
    framework::ImageManager& images = app.imageManager();
    button.mUpImage = images.getImageInst(up);
    button.mDisabledImage = images.getImageInst(up);
    button.mOverImage = images.getImageInst(over);
    button.mDownImage = images.getImageInst(over);
    button.mDownOffset = {1, 1};
    button.doFinger = true;
}

void MainMenuState::SetAdventurePictures(framework::ImageButtonWidget& button) {
    if (app.mLevel == 1) {
        SetPictures(button, HixImages::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON1,
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT);
        return;
    }
    // Thrown inside the part's build, this makes the menu go on without an adventure button
    // instead of showing one without a level.
    if (!mAdventureButtonImage || !mAdventureButtonHighlight) {
        throw platform::Error("its sign could not be made");
    }
    button.mUpImage = UIImages::Share(*mAdventureButtonImage);
    button.mDisabledImage = UIImages::Share(*mAdventureButtonImage);
    button.mOverImage = UIImages::Share(*mAdventureButtonHighlight);
    button.mDownImage = UIImages::Share(*mAdventureButtonHighlight);
    button.mDownOffset = {1, 1};
    button.doFinger = true;
}

void MainMenuState::GetLevelNumbers() {
    framework::ImageManager& images = app.imageManager();
    int32_t level = app.mLevel;
    mStageImage = images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_LEVELNUMBERS);
    // The frames of the numbers picture are chosen by the number itself: area 2 selects frame 2,
    // and the digits below select theirs in the same way.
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
        // Each further digit goes to the left of the one before, overlapping it by 2, and one step
        // higher. For two digits of width 9 the first lands at (0, 1) and the second at (-7, 0); a
        // single digit lands at (0, 0).
        destPoints.push_back(
            {static_cast<double>(i * (2 - digit->width())), static_cast<double>(count - i - 1)});
        // The plain pointer is taken before the owner moves into its list. The move leaves the
        // image where it is, so the pointers stay valid until the merge below has used them.
        pieceList.push_back(digit.get());
        pieces.push_back(std::move(digit));
    }
    mLevelImage = framework::Utils::createMergedImage(pieceList, sourceRects, destPoints);
}

// Paints a copy of the given sign, so the source picture keeps its plain look. The area goes to
// (102, 59) and the level within it to (114, 61); a number image that is missing is skipped.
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

// Composes one of a switch's two pictures by laying the cross over a copy of the given one; the
// other picture is used as it comes.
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
            // A picture that failed on entry leaves the track as it is; the widgets still show.
            if (auto locked = app.imageManager().findImageInst(
                    HixImages::IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED)) {
                menuReanim->overrideImage(TRACK_RAVIRARUZ, std::move(locked));
            }
            // The button tracks go dark in the same tick in which the widgets appear, so no button
            // is drawn twice. ShowButtonTracks brings them back when the widgets are hidden, which
            // is why the locked picture is set on a track that is being hidden.
            menuReanim->setTrackVisible(TRACK_SURVIVAL, false);
            menuReanim->setTrackVisible(TRACK_CHALLENGES, false);
            menuReanim->setTrackVisible(TRACK_RAVIRARUZ, false);
            menuReanim->setTrackVisible(TRACK_START_ADVENTURE, false);
            menuReanim->setTrackVisible(TRACK_ADVENTURE, false);
            // Only the shadow of the sign not in use is hidden; the shadow belonging to the
            // current level stays visible under the button widget.
            menuReanim->setTrackVisible(
                app.mLevel == 1 ? TRACK_ADVENTURE_SHADOW : TRACK_START_ADVENTURE_SHADOW, false);
            for (const auto& widgets : {Buttons(), Boxes()}) {
                for (framework::CWidget* widget : widgets) {
                    widget->setVisible(true);
                }
            }
        }
    }
    // The dialog's closing is noticed by asking each tick whether the box is still visible. The
    // flag limits this to a dialog the menu itself opened and makes ButtonsOn run once per
    // closing.
    if (mShowingDialog && mDialogBox && !mDialogBox->visible) {
        mShowingDialog = false;
        ButtonsOn();
    }
    if (zombieHandReanim) {
        zombieHandReanim->update();
    }
    if (mStartingGame) {
        ++mStartingGameCounter;
        // An exact match, so gameReady runs once: if the menu stays on while the host's reply is
        // awaited, the counter moves past this value. The return matters because the menu may
        // already have been left when gameReady comes back.
        if (mStartingGameCounter == STARTING_GAME_TICKS + 1) {
            zombieHandReanim.reset();
            // The widgets keep their visibility flags: the wooden sign stays drawn, without its
            // label, while the menu waits for the page.
            app.widgetManager().removeAllWidgets();
            gameReady();
            return;
        }
        // The button is disabled during the intro and so shows its disabled picture, which is why
        // the blinking swaps that one. Were the period 20, remainders 0 to 9 would show the
        // highlight and 10 to 19 the plain sign.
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
    // Counts only while the sign is visible and stops at its maximum. Entering the menu does not
    // set it back, so a later visit finds the sign where it had got to.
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
        // The sign slides down from y = -50 to 110, slowing towards the end. The button is moved
        // to the same height before the widgets are drawn, so its label and its click area travel
        // with the sign and the label lies on top of it.
        double signY = RuvCommon::RuvAnimateCurveFloat(0, UPSELL_SLIDE_TICKS, mUpsellCounter, -50, 110,
                                                       RuvCommon::CURVE_EASE_OUT);
        g.drawImage(*mWoodSign, 17, signY);
        mUpsellButton->move(17, signY);
    }
    g.reset();
    app.widgetManager().drawScreen(g);
}

// Covers the intro and the wait for the host, but not an open dialog: there ButtonsOff keeps the
// mode buttons out of reach instead.
bool MainMenuState::TakesInput() const {
    return !mStartingGame && !mWaitingForGameStart;
}

void MainMenuState::buttonMouseEnter(double id) {
    // The full edition's entry is the one button that makes no sound under the pointer.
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
        // The upsell screen is pushed on top of the menu, not put in its place, so the buttons are
        // switched off first.
        if (app.mUpsellOn) {
            ButtonsOff();
            app.stateManager().pushState(HixApp::STATE_UPSELL_SCREEN);
        } else {
            // Copied before the event is sent, so the link that opens is the one held at the
            // click, whatever the continuation does to the menu.
            std::string link = mUpsellLinkRequest;
            app.adAPI->CustomEvent(CUSTOM_EVENT_DATA, [this] { DoUpsell(); });
            UpsellLink::Open(link);
        }
        break;
    case GameSelector_Adventure:
        app.foleyManager().playFoley(HixFoleyType::GRAVEBUTTON);
        // The level and mode are fixed at the click, but the game is announced only when the intro
        // has run out and update calls gameReady.
        mStartingLevel = app.mLevel;
        app.mGameMode = HixApp::GAMEMODE_ADVENTURE;
        StartAdventureIntro();
        break;
    case GameSelector_Puzzle:
        // An unlocked mode has no intro: it starts at level 1 and goes to gameReady within the
        // click. The survival case below works in the same way.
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
        // This entry never starts a game: it leads either to the upsell screen or to the dialog
        // about the full edition.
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

// The box must be visible before the next update, which takes a hidden box together with the
// raised flag as a dialog just closed and would switch the buttons on again. The texts arrive as
// string keys and are translated here.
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

// Unlike ButtonsOff, this leaves the widgets visible and only disables them, because the adventure
// button has to blink while the hand rises. From here update counts the ticks, and the click's
// level and mode wait in their members.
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

// Disables without hiding and includes the upsell button, which ButtonsOff leaves enabled.
void MainMenuState::DisableInput() {
    for (const auto& widgets : {Buttons(), Boxes()}) {
        for (framework::CWidget* widget : widgets) {
            widget->setDisabled(true);
        }
    }
}

void MainMenuState::gameReady() {
    // Puzzle and survival come here without the intro's flag, so this one is what stops a second
    // click from announcing another game.
    mWaitingForGameStart = true;
    DisableInput();
    if (app.adAPI->enabled()) {
        // The sound is silenced for the time of the request and picked up again in StartGame under
        // the same condition; a change to one of the two tests needs the other changed too.
        app.musicManager().pauseMusic();
        app.soundManager().pauseAll();
    }
    // With the interface off the continuation runs here and the level intro is entered before the
    // call returns: nothing of the menu is touched after it.
    HostGame::Announce(app, app.mGameMode, mStartingLevel, [this] { StartGame(); });
}

// The continuation of the announcement. Changing the state comes last, since that leaves the menu.
void MainMenuState::StartGame() {
    mWaitingForGameStart = false;
    if (app.adAPI->enabled()) {
        app.ResumeRequestAudio();
    }
    app.stateManager().changeState(HixApp::STATE_LEVEL_INTRO);
}

void MainMenuState::checkboxChecked(double id, bool checked) {
    // A switch changed during the intro or the wait has no effect on the player's settings.
    if (!TakesInput()) {
        return;
    }
    if (id == Menu_SoundCheckBox) {
        PlayerSwitches::SetSound(app, checked);
    } else if (id == Menu_MusicCheckBox) {
        PlayerSwitches::SetMusic(app, checked);
    }
}

// Shows the widgets and hides their tracks; ButtonsOff does the reverse. The two must stay a pair,
// or a button would be drawn twice or not at all.
void MainMenuState::ButtonsOn() {
    for (framework::CWidget* box : Boxes()) {
        box->setDisabled(false);
    }
    for (framework::CWidget* button : Buttons()) {
        button->setDisabled(false);
        button->setVisible(true);
    }
    ShowButtonTracks(false);
}

void MainMenuState::ButtonsOff() {
    for (framework::CWidget* box : Boxes()) {
        box->setDisabled(true);
    }
    // The upsell button is hidden only, not disabled.
    for (framework::CWidget* button : Buttons()) {
        if (button != mUpsellButton.get()) {
            button->setDisabled(true);
        }
        button->setVisible(false);
    }
    ShowButtonTracks(true);
}

void MainMenuState::ShowButtonTracks(bool shown) {
    if (!menuReanim) {
        return;
    }
    menuReanim->setTrackVisible(TRACK_SURVIVAL, shown);
    menuReanim->setTrackVisible(TRACK_CHALLENGES, shown);
    menuReanim->setTrackVisible(TRACK_RAVIRARUZ, shown);
    // Only the sign of the current level is switched. The other one stays hidden, or both would be
    // drawn in nearly the same place.
    menuReanim->setTrackVisible(app.mLevel == 1 ? TRACK_START_ADVENTURE : TRACK_ADVENTURE, shown);
}

void MainMenuState::unlockAllModes() {
    if (!app.mPuzzleLocked && !app.mSurvivalLocked) {
        return;
    }
    // The save record is left alone: the unlock lasts until the program ends.
    app.mPuzzleLocked = false;
    app.mSurvivalLocked = false;
    // The flags are already cleared at this point, so when a button is missing the modes still
    // count as unlocked and the next entry builds the buttons with their open pictures.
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

// The hand belongs to one intro and goes. The menu animation and the widgets stay owned by the
// menu: the animation is used again on the next entry, and the widgets are given up there before
// new ones are made.
void MainMenuState::onExit() {
    zombieHandReanim.reset();
    app.widgetManager().removeAllWidgets();
}

} // namespace hix
