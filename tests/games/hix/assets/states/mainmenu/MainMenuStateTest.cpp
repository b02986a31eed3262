/*
 * Enters the main menu in a game built by ScreenFixture, presses its buttons, and checks the
 * widgets, their pixels, the calls to the host page and the state that follows. A save record
 * handed to the fixture sets the level, the locks and the sound switches before the menu reads
 * them. Presses go either through the widget manager as a click at a screen position or straight
 * into buttonRelease with a button's id. Tests that start a game bind a journal state as the level
 * intro, so that being entered is all it does. The host calls are emptied each time they are
 * taken, so a test takes them once before the action it wants to measure.
 */
#include "games/hix/states/mainmenu/MainMenuState.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/SilentAudio.h"

#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/ScreenFixture.h"
#include "games/hix/logic/UI/DialogBox.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixReanims.h"

namespace hix::test {
namespace {

// The top of the state stack is the last element. The cast to a reference throws if another state
// is on top, so a test cannot go on with the wrong object.
MainMenuState& menuOf(ScreenFixture& game) {
    auto& states = dynamic_cast<framework::CStateManager&>(game.app().stateManager());
    return dynamic_cast<MainMenuState&>(*states.stackedStates().back());
}

// The menu entered once and rolled in, so that its widgets show and the upsell sign stands.
MainMenuState& enterMenu(ScreenFixture& game) {
    game.changeState(HixApp::STATE_MAIN_MENU);
    // The buttons appear at tick 91 of a first entry, and by tick 151 the upsell sign is at its
    // resting place, so 150 ticks take the menu through its roll-in.
    game.tick(150);
    return menuOf(game);
}

// Whether two images show the same pixels.
bool samePixels(const framework::ImageInst& a, const framework::ImageInst& b) {
    // Differing sizes count as different pictures, and returning here also keeps the loops from
    // asking the second image for pixels it does not have. An image with several frames is
    // compared by the frame it is set to.
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixels().getPixel32(x, y) != b.pixels().getPixel32(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Uses changeState instead of enterMenu because the moment at which the buttons appear is what it
// measures.
TEST(MainMenuStateTest, ButtonsHaveTheirIdsBoundsAndShowAtThreeTenthsOfTheRollIn) {
    ScreenFixture game;
    game.changeState(HixApp::STATE_MAIN_MENU);
    MainMenuState& menu = menuOf(game);
    EXPECT_FALSE(menu.mAdventureButton->visible);
    // anim_play runs at 20 frames a second; 0.3 of it passes within the first 100 ticks.
    int shownAt = 0;
    // Stops at the first tick that shows the button; if none does within 300 ticks, shownAt stays
    // 0 and the comparison below fails.
    for (int tick = 1; tick <= 300 && !shownAt; ++tick) {
        game.tick();
        if (menu.mAdventureButton->visible) {
            shownAt = tick;
        }
    }
    // 60 frame steps at 20 a second: time 0.3 is reached at tick 90, and the stretch the update of
    // tick 91 moves through begins there.
    ASSERT_EQ(menu.menuReanim->frameCount(), 60);
    EXPECT_EQ(shownAt, 91);
    // Makes 151 ticks in all, by which time the upsell sign has slid to its final y of 110 in the
    // table.
    game.tick(60);

    // The id here only labels the trace of a failing row; the widgets' real ids are compared with
    // the enum further down.
    struct Case {
        framework::CWidget* widget;
        double id;
        double x, y, w, h;
    };
    const Case cases[] = {
        {menu.mAdventureButton.get(), 100, 273.4, 43.9, 220, 80},
        {menu.mSurvivalButton.get(), 101, 278.8, 221.4, 210, 50},
        {menu.mPuzzleButton.get(), 102, 276.8, 171.9, 205, 50},
        {menu.mMinigameButton.get(), 103, 274.1, 114.8, 210, 50},
        {menu.mUpsellButton.get(), 105, 17, 110, 190, 30},
        {menu.mSoundCheckBox.get(), 104, 412, 352, 44, 29},
        {menu.mMusicCheckBox.get(), 105, 480, 350, 43, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(c.widget->visible);
        EXPECT_FALSE(c.widget->disabled);
        EXPECT_DOUBLE_EQ(c.widget->x, c.x);
        EXPECT_DOUBLE_EQ(c.widget->y, c.y);
        EXPECT_DOUBLE_EQ(c.widget->width, c.w);
        EXPECT_DOUBLE_EQ(c.widget->height, c.h);
    }
    EXPECT_EQ(menu.mAdventureButton->mId, MainMenuState::GameSelector_Adventure);
    // The button members and the ids are crossed: mSurvivalButton answers to
    // GameSelector_Minigame, and mMinigameButton to GameSelector_Survival. Code that handles a
    // press goes by the id, so the member's name does not tell which action follows.
    EXPECT_EQ(menu.mSurvivalButton->mId, MainMenuState::GameSelector_Minigame);
    EXPECT_EQ(menu.mPuzzleButton->mId, MainMenuState::GameSelector_Puzzle);
    EXPECT_EQ(menu.mMinigameButton->mId, MainMenuState::GameSelector_Survival);
    EXPECT_EQ(menu.mUpsellButton->mId, MainMenuState::GameSelector_Upsell);
    EXPECT_EQ(menu.mSoundCheckBox->mId, MainMenuState::Menu_SoundCheckBox);
    EXPECT_EQ(menu.mMusicCheckBox->mId, MainMenuState::Menu_MusicCheckBox);
    // Music is identified by the address of its HixMusic entry, not by comparing names.
    EXPECT_EQ(game.app().musicManager().getPlayingId(), &HixMusic::CRAZY_REVA);

    // The adventure sign is hit only where its picture is opaque.
    platform::Point local;
    auto& widgets = game.app().widgetManager();
    // Both points lie within the button's 220 by 80 rectangle. The first is well inside the
    // picture; the second, 1 from the left and 79 down, is in a transparent corner, so a test of
    // the bounds alone would wrongly hit it.
    EXPECT_EQ(widgets.getWidgetAt(273.4 + 110, 43.9 + 30, local), menu.mAdventureButton.get());
    EXPECT_NE(widgets.getWidgetAt(273.4 + 1, 43.9 + 79, local), menu.mAdventureButton.get());

    // A later entry stands at the end: widgets at once, the sign in place.
    game.changeState(HixApp::STATE_MAIN_MENU);
    EXPECT_TRUE(menuOf(game).mAdventureButton->visible);
    EXPECT_TRUE(menuOf(game).mSoundCheckBox->visible);
}

// A resource of the menu that fails leaves out only its part, named in the log: the menu shows
// the rest, takes its clicks and never touches a widget it did not make.
TEST(MainMenuStateTest, AResourceThatFailsLeavesOnlyItsPartOut) {
    enum Damage { FONT, PICTURE, ANIMATION };
    // The two pointers to members name the one widget that must be missing after the damage. Where
    // both are null, the damage costs a label or the animation but no widget.
    struct Case {
        Damage damage;
        const char* id;
        const char* logged;
        std::unique_ptr<framework::CheckboxWidget> MainMenuState::*box;
        std::unique_ptr<framework::ImageButtonWidget> MainMenuState::*button;
    };
    const Case cases[] = {
        // The title screen's font, from the main package, is the upsell sign's label.
        {FONT, HixFonts::FONT_TESKANERUV16,
         "[WARN]: The main menu shows no label on its upsell sign (font FONT_TESKANERUV16): ", nullptr,
         nullptr},
        {PICTURE, HixImages::IMAGE_SELECTORSCREEN_SOUND1,
         "[WARN]: The main menu shows no sound switch: ", &MainMenuState::mSoundCheckBox, nullptr},
        {PICTURE, HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED,
         "[WARN]: The main menu shows no survival button: ", nullptr, &MainMenuState::mMinigameButton},
        {ANIMATION, HixReanims::REANIM_SELECTORSCREEN,
         "[WARN]: The main menu shows no selector animation: ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Level 3 makes the adventure sign carry digits, and since the record says nothing of the
        // locks, the puzzle mode keeps its default of being locked, which the dialog step below
        // needs.
        nlohmann::json record = {{"level", 3}};
        ScreenFixture game(GameConfig{}, &record);
        std::vector<std::string> journal;
        JournalState intro("LevelIntro", &journal);
        game.app().stateManager().bindState(HixApp::STATE_LEVEL_INTRO, &intro);
        // The order matters: the resource is damaged before the menu asks for it, and the log is
        // captured before the menu is entered, because the warnings are written while it is being
        // built.
        game.damage(c.id);
        platform::log::Capture log;
        MainMenuState& menu = enterMenu(game);
        EXPECT_TRUE(log.contains(c.logged)) << ::testing::PrintToString(log.lines());
        // Without the selector animation there is no roll-in to wait for, yet the widgets are
        // still expected to be visible below, so showing them must not depend on the animation
        // existing.
        EXPECT_EQ(menu.menuReanim == nullptr, c.damage == ANIMATION);
        std::vector<framework::CWidget*> made;
        for (auto box : {&MainMenuState::mSoundCheckBox, &MainMenuState::mMusicCheckBox}) {
            // Holds for each widget in both directions: the one named by the case must be null and
            // the others must exist. A null pointer in the case equals none of them, so all are
            // then required.
            EXPECT_EQ((menu.*box) == nullptr, box == c.box);
            if (menu.*box) {
                made.push_back((menu.*box).get());
            }
        }
        for (auto button : {&MainMenuState::mAdventureButton, &MainMenuState::mSurvivalButton,
                            &MainMenuState::mPuzzleButton, &MainMenuState::mMinigameButton}) {
            EXPECT_EQ((menu.*button) == nullptr, button == c.button);
            if (menu.*button) {
                made.push_back((menu.*button).get());
            }
        }
        // The upsell button exists in every case; even the damaged font takes only its label. The
        // assertion stops the test before a null button would be used.
        ASSERT_TRUE(menu.mUpsellButton);
        made.push_back(menu.mUpsellButton.get());
        for (framework::CWidget* widget : made) {
            EXPECT_TRUE(widget->visible);
            EXPECT_FALSE(widget->disabled);
        }

        // The locked dialog switches the menu off and on; a second entry builds it again; the
        // adventure's intro runs to the level intro.
        menu.buttonRelease(MainMenuState::GameSelector_Puzzle);
        EXPECT_TRUE(menu.mShowingDialog);
        // Pressing OK is handled by the dialog itself; the menu notices during the following ticks
        // and switches its widgets on again.
        menu.mDialogBox->buttonRelease(DialogBox::Menu_Ok);
        game.tick(2);
        EXPECT_FALSE(menu.mShowingDialog);
        game.changeState(HixApp::STATE_MAIN_MENU);
        game.tick(2);
        menu.buttonRelease(MainMenuState::GameSelector_Adventure);
        // The intro takes 451 ticks, so 460 is enough for it to end and hand over to the level
        // intro.
        game.tick(460);
        EXPECT_EQ(journal, std::vector<std::string>{"LevelIntro.onEnter"});
        // The resource's own failure is its manager's one error line.
        for (const std::string& line : log.lines()) {
            EXPECT_TRUE(line.find("[ERROR]") == std::string::npos ||
                        line.starts_with(std::string("[ERROR]: Unable to load resource '") + c.id + "'"))
                << line;
        }
    }
}

// The expected pairs fit ten levels to an area: level 10 is still 1-10, and level 11 is (11 - 1) /
// 10 + 1 = 2 with (11 - 1) % 10 + 1 = 1, so 2-1. Level 10 matters most, being the one case with a
// two-digit sub-level.
TEST(MainMenuStateTest, TheAdventureSignReadsAreaAndSubLevel) {
    struct Case {
        int level, area, sub;
        double y;
    };
    for (const Case& c : {Case{2, 1, 2, 53}, Case{7, 1, 7, 53}, Case{10, 1, 10, 53}, Case{11, 2, 1, 53},
                          Case{12, 2, 2, 53}, Case{14, 2, 4, 53}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(MainMenuState::AreaOfLevel(c.level), c.area);
        EXPECT_EQ(MainMenuState::SubLevelOfLevel(c.level), c.sub);
        ScreenFixture game;
        // Set before the menu is entered, because the sign is put together then; a later change
        // would not be in its picture.
        game.app().mLevel = c.level;
        MainMenuState& menu = enterMenu(game);
        EXPECT_DOUBLE_EQ(menu.mAdventureButton->y, c.y);
        // The sign: the picture with the area digit at (102, 59) and the sub-level at (114, 61).
        auto& images = game.app().imageManager();
        auto digit = images.getImageInst(HixImages::IMAGE_SELECTORSCREEN_LEVELNUMBERS);
        int cel = digit->width();
        ASSERT_TRUE(menu.mLevelImage);
        // One digit gives an image the size of a single cel. For level 10 the two cels share two
        // columns and the image is one row taller: 2 * cel - 2 wide and the digit's height + 1
        // high.
        int digits = c.sub >= 10 ? 2 : 1;
        EXPECT_EQ(menu.mLevelImage->width(), digits == 1 ? cel : 2 * cel - 2);
        EXPECT_EQ(menu.mLevelImage->height(), digit->height() + digits - 1);
        auto plain = images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON);
        // A second instance of the bare sign. The composed picture must differ from it, which
        // shows that digits were really drawn, while matching the picture on the button.
        auto expected = images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON);
        auto composed = menu.MakeStartAdventureButton(*plain);
        EXPECT_TRUE(samePixels(*composed, *menu.mAdventureButton->mUpImage));
        EXPECT_FALSE(samePixels(*composed, *expected));
        // The sheet's frames are numbered like the digits on them, so the frame with the area's
        // number must be the stage image: frame 2 for level 12.
        digit->setFrame(c.area);
        EXPECT_TRUE(samePixels(*menu.mStageImage, *digit));
    }
    // Level 1 shows the start-adventure picture itself.
    ScreenFixture game;
    // At level 1 the sign also stands at y 43.9 instead of the 53 used from level 2 on, so the
    // picture and the position change together.
    game.app().mLevel = 1;
    MainMenuState& menu = enterMenu(game);
    auto start =
        game.app().imageManager().getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON1);
    EXPECT_TRUE(samePixels(*menu.mAdventureButton->mUpImage, *start));
    EXPECT_DOUBLE_EQ(menu.mAdventureButton->y, 43.9);
}

// Checks the layout by counting pixels instead of comparing stored pictures. The levels stand for
// one digit, two digits and the second area.
TEST(MainMenuStateTest, TheLevelLineStaysOnItsSignClearOfTheSurvivalSign) {
    for (int level : {2, 10, 12}) {
        SCOPED_TRACE(level);
        ScreenFixture game;
        game.app().mLevel = level;
        MainMenuState& menu = enterMenu(game);
        auto& images = game.app().imageManager();
        auto plain = images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON);
        const platform::Bitmap& sign = menu.mAdventureButton->mUpImage->pixels();
        const platform::Bitmap& board = plain->pixels();
        // Every pixel of the digits lies on the sign's own plank.
        for (auto [digits, dx, dy] :
             {std::tuple{menu.mStageImage.get(), 102, 59}, std::tuple{menu.mLevelImage.get(), 114, 61}}) {
            int off = 0;
            for (int y = 0; y < digits->height(); ++y) {
                for (int x = 0; x < digits->width(); ++x) {
                    // The top byte of a pixel is its alpha. A digit pixel counts as off the plank
                    // if it is visible at all while the board beneath it is not fully opaque, so
                    // even a faint edge hanging over the rim is caught.
                    off += (digits->pixels().getPixel32(x, y) >> 24) > 0 &&
                           (board.getPixel32(x + dx, y + dy) >> 24) < 0xFF;
                }
            }
            EXPECT_EQ(off, 0) << "digit pixels off the plank at (" << dx << ", " << dy << ")";
        }
        // The survival sign below starts where the adventure sign ends: no pixel of one lies on the other.
        const framework::ImageInst& survival = *menu.mMinigameButton->mUpImage;
        // Turns the distance between the two buttons into whole pixels: 274.1 - 273.4 = 0.7 rounds
        // to 1, and 114.8 - 53 = 61.8 rounds to 62. A pixel of the lower sign is then looked up in
        // the upper one by adding these.
        const int sx = static_cast<int>(std::lround(menu.mMinigameButton->x - menu.mAdventureButton->x));
        const int sy = static_cast<int>(std::lround(menu.mMinigameButton->y - menu.mAdventureButton->y));
        int both = 0;
        for (int y = 0; y < survival.height(); ++y) {
            for (int x = 0; x < survival.width(); ++x) {
                // Counts only where both signs are at least half opaque, so soft edges that touch
                // are not taken for an overlap.
                both += (survival.pixels().getPixel32(x, y) >> 24) >= 0x80 &&
                        (sign.getPixel32(x + sx, y + sy) >> 24) >= 0x80;
            }
        }
        EXPECT_EQ(both, 0) << "pixels where the two signs overlap";
    }
}

// The last case locks one mode and not the other, which shows that each button follows its own
// flag.
TEST(MainMenuStateTest, LocksFollowTheSaveRecordAndOpenTheLockedDialog) {
    struct Case {
        bool puzzleLocked, survivalLocked;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.puzzleLocked << c.survivalLocked);
        nlohmann::json record = {
            {"level", 3}, {"puzzleLocked", c.puzzleLocked}, {"survivalLocked", c.survivalLocked}};
        ScreenFixture game(GameConfig{}, &record);
        std::vector<std::string> journal;
        JournalState intro("LevelIntro", &journal);
        game.app().stateManager().bindState(HixApp::STATE_LEVEL_INTRO, &intro);
        MainMenuState& menu = enterMenu(game);
        auto& images = game.app().imageManager();
        auto locked = images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON_LOCKED);
        // The comparison itself is the expected flag: a locked mode must show the locked picture
        // and an open one must not.
        EXPECT_EQ(samePixels(*menu.mPuzzleButton->mUpImage, *locked), c.puzzleLocked);
        auto survivalLocked =
            images.getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED);
        EXPECT_EQ(samePixels(*menu.mMinigameButton->mUpImage, *survivalLocked), c.survivalLocked);

        // The same press has two outcomes: a locked mode opens the dialog over the menu, and an
        // open one starts its game at once.
        menu.buttonRelease(MainMenuState::GameSelector_Puzzle);
        EXPECT_EQ(menu.mShowingDialog, c.puzzleLocked);
        if (c.puzzleLocked) {
            EXPECT_EQ(menu.mDialogBox->mDialogType, DialogBox::DIALOG_LOCKED);
            EXPECT_TRUE(menu.mDialogBox->visible);
            // The dialog hides the sign buttons but merely disables the sound box, so both
            // properties have to be put back when it closes.
            EXPECT_FALSE(menu.mAdventureButton->visible);
            EXPECT_TRUE(menu.mSoundCheckBox->disabled);
            EXPECT_DOUBLE_EQ(menu.mDialogBox->x, 75);
            EXPECT_EQ(menu.mDialogBox->mDialogBoxImage->width(), 405);
            EXPECT_EQ(menu.mDialogBox->mDialogBoxImage->height(), 256);
            // OK hides the box; the next tick brings the menu back with the same locks.
            menu.mDialogBox->buttonRelease(DialogBox::Menu_Ok);
            game.tick();
            EXPECT_FALSE(menu.mShowingDialog);
            EXPECT_TRUE(menu.mAdventureButton->visible);
            EXPECT_FALSE(menu.mSoundCheckBox->disabled);
            EXPECT_TRUE(samePixels(*menu.mPuzzleButton->mUpImage, *locked));
        } else {
            // The level intro is entered within the press itself: no tick has passed, and no page
            // has to be asked with this configuration.
            EXPECT_EQ(journal, std::vector<std::string>{"LevelIntro.onEnter"});
            EXPECT_EQ(game.app().mGameMode, HixApp::GAMEMODE_SCARY_POTTER_ENDLESS);
        }
    }
}

// Each start with the interface on and off: the host calls in order and the state reached.
TEST(MainMenuStateTest, StartsAnnounceModeAndLevelAndEnterTheLevelIntroOnTheAnswer) {
    // ticksBeforeCall is the tick in which the start is announced, or 0 if that happens within the
    // press. Only the adventure has an intro to play first, of 451 ticks.
    struct Case {
        int button;
        bool host;
        int ticksBeforeCall;
        std::string ready;
        int mode;
    };
    // The adventure announces the level of the save record, 5, while the other modes announce
    // level 1 whatever the record says. The mode sent to the host is the number held in mGameMode.
    const Case cases[] = {
        {MainMenuState::GameSelector_Adventure, true, 451,
         "<data><mode>0</mode><startlevel>5</startlevel></data>", 0},
        {MainMenuState::GameSelector_Adventure, false, 451, "", 0},
        {MainMenuState::GameSelector_Survival, true, 0,
         "<data><mode>1</mode><startlevel>1</startlevel></data>", 1},
        {MainMenuState::GameSelector_Puzzle, true, 0, "<data><mode>2</mode><startlevel>1</startlevel></data>",
         2},
        {MainMenuState::GameSelector_Puzzle, false, 0, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " host " << c.host);
        // Both modes are unlocked, since a locked one would open the dialog instead of starting.
        nlohmann::json record = {{"level", 5}, {"puzzleLocked", false}, {"survivalLocked", false}};
        ScreenFixture game(GameConfig{.hostInterface = c.host}, &record);
        std::vector<std::string> journal;
        JournalState intro("LevelIntro", &journal);
        game.app().stateManager().bindState(HixApp::STATE_LEVEL_INTRO, &intro);
        MainMenuState& menu = enterMenu(game);
        // Throws away what entering the menu may have sent, so that the list below holds the calls
        // of the start alone.
        game.takeHostCalls();
        menu.buttonRelease(c.button);
        // Stops one tick short: with 451 the loop runs 450 times, after which the counter is 450
        // and nothing may have been sent. The single tick further down is the one that starts the
        // game.
        for (int tick = 1; tick < c.ticksBeforeCall; ++tick) {
            game.tick();
        }
        // The journal may already be filled in one case only, a start without intro and without
        // host. For the puzzle with the interface off, both parts are false, so the level intro
        // must have been entered.
        EXPECT_EQ(journal.empty(), c.host || c.ticksBeforeCall > 0);
        if (c.ticksBeforeCall > 0) {
            EXPECT_EQ(menu.mStartingGameCounter, c.ticksBeforeCall - 1);
            EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{});
            game.tick();
        }
        EXPECT_EQ(game.app().mGameMode, c.mode);
        if (c.host) {
            EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{"call GameReady " + c.ready});
            EXPECT_TRUE(journal.empty());
            // The music pauses for as long as the page is being asked, so the answer has to resume
            // it.
            EXPECT_TRUE(game.app().musicManager().isPaused());
            // While the page has not answered the menu takes no input: no second start.
            menu.buttonRelease(MainMenuState::GameSelector_Survival);
            menu.buttonRelease(MainMenuState::GameSelector_Adventure);
            game.tick(5);
            EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{});
            EXPECT_EQ(game.app().mGameMode, c.mode);
            game.answer("onGameStart");
            EXPECT_FALSE(game.app().musicManager().isPaused());
        }
        EXPECT_EQ(journal, std::vector<std::string>{"LevelIntro.onEnter"});
        // Set whether or not a host listens, because the next entry into the menu relies on it to
        // know that a game is still open.
        EXPECT_TRUE(game.app().mGameAnnounced);
    }
}

// Two reasons for silence overlap here: the wait for the game start and the page's own pause. The
// answer ends the first, and must not bring the sound back while the second still holds.
TEST(MainMenuStateTest, AGameStartAnsweredWhileThePagesPauseHoldsStaysPausedAndSilentUntilTheResume) {
    nlohmann::json record = {{"puzzleLocked", false}, {"survivalLocked", false}};
    ScreenFixture game(GameConfig{.hostInterface = true}, &record);
    MainMenuState& menu = enterMenu(game);
    auto& audio = dynamic_cast<platform::SilentAudio&>(game.runtime().audio());
    // Needed for the later check of zero channels to mean anything: a menu that was silent from
    // the beginning would pass it too.
    ASSERT_GT(audio.liveChannels(), 0) << "the menu's music plays";
    menu.buttonRelease(MainMenuState::GameSelector_Survival);
    // The page pauses for its advert and then answers: the level intro comes under the pause.
    game.answer("onPauseOn");
    game.answer("onGameStart");
    game.tick(5);
    HixApp& app = game.app();
    EXPECT_TRUE(app.isPaused());
    EXPECT_TRUE(app.IsPauseScreenShown());
    EXPECT_TRUE(app.musicManager().isPaused());
    EXPECT_EQ(audio.liveChannels(), 0) << "nothing plays over the advert";
    // Only now may the music sound again, and one tick is enough for it to return.
    game.answer("onPauseOff");
    game.tick();
    EXPECT_FALSE(app.musicManager().isPaused());
    EXPECT_GT(audio.liveChannels(), 0);
}

TEST(MainMenuStateTest, EnteringTheMenuEndsAGameStillOpenOnceAndResetsTheScore) {
    ScreenFixture game(GameConfig{.hostInterface = true});
    game.changeState(HixApp::STATE_MAIN_MENU);
    // A first entry finds no announced game, so there is nothing to end and nothing is sent.
    EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{});
    // The end of the adventure leads to the menu with the game it announced still open.
    game.app().mGameAnnounced = true;
    game.app().mTotalZombiesKilled = 9;
    game.app().adAPI->setScore(9);
    game.changeState(HixApp::STATE_MAIN_MENU);
    // The score goes out before the end of the game. The kill count is reset as well, so the next
    // game does not start with the old one.
    EXPECT_EQ(game.takeHostCalls(),
              (std::vector<std::string>{"call ScoreSubmit <game><score>9</score><time>0</time></game>",
                                        "call GameEnd <gamedata></gamedata>"}));
    EXPECT_EQ(game.app().mTotalZombiesKilled, 0);
    // Ending the game clears the announcement, so entering once more must not report the same game
    // a second time.
    game.changeState(HixApp::STATE_MAIN_MENU);
    EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{});
}

// The adventure does not start at once: a zombie hand animation and other music play while the
// sign blinks. The menu is disabled meanwhile but stays visible, so no other button can interfere.
TEST(MainMenuStateTest, TheAdventureIntroBlinksTheSignAndDisablesTheMenu) {
    ScreenFixture game;
    MainMenuState& menu = enterMenu(game);
    menu.buttonRelease(MainMenuState::GameSelector_Adventure);
    EXPECT_TRUE(menu.mStartingGame);
    EXPECT_TRUE(menu.zombieHandReanim);
    EXPECT_EQ(game.app().musicManager().getPlayingId(), &HixMusic::LOSEMUSIC);
    // The casts give the list a single element type; the three pointers have different classes
    // otherwise.
    for (framework::CWidget* widget : {static_cast<framework::CWidget*>(menu.mAdventureButton.get()),
                                       static_cast<framework::CWidget*>(menu.mSoundCheckBox.get()),
                                       static_cast<framework::CWidget*>(menu.mUpsellButton.get())}) {
        EXPECT_TRUE(widget->disabled);
        EXPECT_TRUE(widget->visible);
    }
    auto& sounds = game.app().soundManager();
    const std::string& laugh = HixFoleyType::EVILLAUGH.variations().front();
    for (int tick = 1; tick <= 130; ++tick) {
        game.tick();
        // The blink has a period of 20 ticks: highlighted in ticks 1 to 9, plain from 10 to 19,
        // highlighted again from 20. A disabled button shows its disabled image, so that is the
        // picture the intro has to exchange.
        bool highlighted = tick % 20 < 10;
        const framework::ImageInst& expected =
            highlighted ? *menu.mAdventureButton->mOverImage : *menu.mAdventureButton->mUpImage;
        // An assertion, so that a blink out of step is reported at its first wrong tick and not
        // for all the ticks after it.
        ASSERT_TRUE(samePixels(*menu.mAdventureButton->mDisabledImage, expected)) << tick;
        // The evil laugh sounds on tick 125 of the intro, not before.
        ASSERT_EQ(sounds.getNumPlaying(laugh), tick >= 125 ? 1 : 0) << tick;
    }
}

// Two layers decide whether sound is heard: the player's switches, which are saved, and the page's
// master mute. The boxes have to show the first, although the managers report the two combined.
TEST(MainMenuStateTest, TheSoundBoxesStoreThePlayersSwitchAndIgnoreAMasterMute) {
    nlohmann::json record = {{"soundOn", true}, {"musicOn", false}};
    ScreenFixture game(GameConfig{}, &record);
    EXPECT_TRUE(game.app().musicManager().isMuted());
    // A page's master mute: both managers report muted, the boxes keep the player's choice.
    game.app().toggleMute(true, true);
    MainMenuState& menu = enterMenu(game);
    EXPECT_TRUE(menu.mSoundCheckBox->isChecked());
    EXPECT_FALSE(menu.mMusicCheckBox->isChecked());

    // The offsets reach the middle of each box, 44 by 29 and 43 by 31, so the press takes the same
    // way through the widget manager as a real one.
    game.click(412 + 20, 352 + 14);
    EXPECT_FALSE(menu.mSoundCheckBox->isChecked());
    EXPECT_EQ(game.app().mSaveObject["soundOn"], false);
    EXPECT_TRUE(game.app().soundManager().isMuted());
    game.click(480 + 20, 350 + 14);
    // The player's choice is stored even while it cannot be heard, so it takes effect once the
    // page lifts its mute.
    EXPECT_EQ(game.app().mSaveObject["musicOn"], true);
    // Still silent under the master mute, which the page alone lifts.
    EXPECT_TRUE(game.app().musicManager().isMuted());
}

TEST(MainMenuStateTest, SwitchesSurviveARestartOfTheProgram) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // store.
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("hix-menu-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(store);
    {
        ScreenFixture game(GameConfig{.storeDir = store});
        enterMenu(game);
        // Only the sound switch is touched, so the second run can show that the music switch kept
        // its default and the two are stored separately.
        game.click(412 + 20, 352 + 14);
    }
    ScreenFixture again(GameConfig{.storeDir = store});
    // Asked before the menu is entered: the stored switches must be applied when the program
    // starts and not only when the boxes are built.
    EXPECT_TRUE(again.app().soundManager().isMuted());
    EXPECT_FALSE(again.app().musicManager().isMuted());
    MainMenuState& menu = enterMenu(again);
    EXPECT_FALSE(menu.mSoundCheckBox->isChecked());
    EXPECT_TRUE(menu.mMusicCheckBox->isChecked());
    std::filesystem::remove_all(store);
}

// The upsell sign and the minigame button, with the upsell switch and the interface on and off.
TEST(MainMenuStateTest, UpsellRoutesAndTheLinkRules) {
    // calls and links list what the press must cause, in order. With the upsell screens on both
    // stay empty, since the game shows its own screen; with them off, only http and https
    // addresses are opened and the page hears of it only if the interface is on.
    struct Case {
        int button;
        bool upsell;
        bool host;
        std::string url;
        std::vector<std::string> calls;
        std::vector<std::string> links;
        std::string top;
    };
    const std::string custom = "call CustomEvent <data>ZambelDownload</data>";
    const std::string good = "https://example.org/full?x=1";
    const std::vector<Case> cases = {
        {MainMenuState::GameSelector_Upsell, true, true, good, {}, {}, "UpsellScreen"},
        {MainMenuState::GameSelector_Minigame, true, false, good, {}, {}, "UpsellScreen"},
        // With the upsell screens off the sign asks the page and opens the link itself.
        {MainMenuState::GameSelector_Upsell, false, true, good, {custom}, {good}, "MainMenu"},
        {MainMenuState::GameSelector_Upsell, false, false, good, {}, {good}, "MainMenu"},
        {MainMenuState::GameSelector_Upsell,
         false,
         false,
         "http://example.org/a",
         {},
         {"http://example.org/a"},
         "MainMenu"},
        {MainMenuState::GameSelector_Upsell, false, false, "javascript:alert(1)", {}, {}, "MainMenu"},
        {MainMenuState::GameSelector_Upsell, false, false, "/etc/passwd", {}, {}, "MainMenu"},
        {MainMenuState::GameSelector_Upsell, false, false, "", {}, {}, "MainMenu"},
        {MainMenuState::GameSelector_Upsell, false, false, "file:///tmp/x", {}, {}, "MainMenu"},
        {MainMenuState::GameSelector_Minigame, false, true, good, {}, {}, "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.button << " upsell " << c.upsell << " host " << c.host << " " << c.url);
        ScreenFixture game(GameConfig{.hostInterface = c.host, .upsell = c.upsell, .upsellUrl = c.url});
        MainMenuState& menu = enterMenu(game);
        game.takeHostCalls();
        menu.buttonRelease(c.button);
        EXPECT_EQ(game.takeHostCalls(), c.calls);
        EXPECT_EQ(game.runtime().openedLinks(), c.links);
        auto& states = dynamic_cast<framework::CStateManager&>(game.app().stateManager());
        // The upsell screen is laid over the menu, which stays beneath it, hence two states. In
        // the other cases the menu remains alone on the stack.
        EXPECT_EQ(states.stackedStates().size(), c.top == "UpsellScreen" ? 2u : 1u);
        // With no upsell screen to show, this button explains itself with the dialog instead of
        // opening the link, even though the case has a valid one.
        if (c.button == MainMenuState::GameSelector_Minigame && !c.upsell) {
            EXPECT_TRUE(menu.mShowingDialog);
        }
    }
}

// The slide belongs to the first entry: the counter runs up to its maximum and stays there. After
// a second entry one tick is enough to find the sign at y 110, with no new slide from outside.
TEST(MainMenuStateTest, TheUpsellSignSlidesInOnlyTheFirstTime) {
    ScreenFixture game;
    MainMenuState& menu = enterMenu(game);
    EXPECT_GT(menu.mUpsellCounter, 0);
    game.tick(300);
    EXPECT_EQ(menu.mUpsellCounter, MainMenuState::UPSELL_COUNTER_MAX);
    EXPECT_DOUBLE_EQ(menu.mUpsellButton->y, 110);
    game.changeState(HixApp::STATE_MAIN_MENU);
    game.tick();
    EXPECT_DOUBLE_EQ(menuOf(game).mUpsellButton->y, 110);
}

// The cheat changes the flags the menu works with and leaves the save record as it was, so the
// modes are locked again at the next start.
TEST(MainMenuStateTest, TheUnlockCheatUnlocksForTheRunOnly) {
    ScreenFixture game(GameConfig{.cheats = true});
    MainMenuState& menu = enterMenu(game);
    // The default without a save record is locked; if it were open, the checks after the key press
    // would prove nothing.
    ASSERT_TRUE(game.app().mPuzzleLocked);
    game.runtime().keyDown('U', 'u');
    game.runtime().keyUp('U');
    EXPECT_FALSE(game.app().mPuzzleLocked);
    EXPECT_FALSE(game.app().mSurvivalLocked);
    EXPECT_EQ(game.app().mSaveObject["puzzleLocked"], true);
    auto open =
        game.app().imageManager().getImageInst(HixImages::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON);
    // No tick has passed since the key press, so the cheat must exchange the button's picture
    // itself and not wait for the next entry into the menu.
    EXPECT_TRUE(samePixels(*menu.mPuzzleButton->mUpImage, *open));
}

} // namespace
} // namespace hix::test
