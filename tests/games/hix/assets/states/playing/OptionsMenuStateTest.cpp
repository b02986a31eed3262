/*
 * Opens the options panel over a level in play and checks its widgets, its confirmations, the ways
 * out of it and the switches it stores. An OptionsFixture leaves the options state stacked on a
 * journal state that stands for play. A test then acts through buttonRelease, clicks at screen
 * points or answers from the page, and reads the result from the panel, the save object, the audio
 * managers, the journal and the captured host calls. The fixture empties the journal and the host
 * calls last, so what a test finds there comes from its own actions.
 */
#include "games/hix/states/playing/OptionsMenuState.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HostGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/ScreenFixture.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/UI/OptionsDialog.h"

namespace hix::test {
namespace {

// A level in play (a journal state stands for the play state) with the options pushed over it.
struct OptionsFixture {
    // The order counts: the states are bound before changeState names them, and the board exists
    // before the options are pushed, because opening them disables the board's menu button. The
    // mode is set before the level is announced and the board made.
    explicit OptionsFixture(GameConfig config = {}, const nlohmann::json* record = nullptr, int mode = 0)
        : game(config, record) {
        HixApp& app = game.app();
        auto& states = app.stateManager();
        states.bindState(HixApp::STATE_PLAY_LEVEL, &play);
        states.bindState(HixApp::STATE_LEVEL_INTRO, &intro);
        states.bindState(HixApp::STATE_MAIN_MENU, &menu);
        app.mGameMode = mode;
        HostGame::Announce(app, mode, 1, [] {});
        // The page's answer is given only when the interface is on. The announcement above gets an
        // empty continuation, so the fixture itself goes on to make the board in both cases.
        if (config.hostInterface) {
            game.answer("onGameStart");
        }
        app.mBoard = std::make_shared<Board>(&app);
        app.widgetManager().addWidget(app.mBoard.get());
        // Starts paused so that the way back to the game can be seen to clear the flag.
        app.mBoard->mPaused = true;
        states.changeState(HixApp::STATE_PLAY_LEVEL);
        // Pushed rather than changed to, so the play state stays beneath and the stack holds two
        // states, the count the tests compare stackSize() with.
        states.pushState(HixApp::STATE_OPTIONS_MENU);
        journal.clear();
        game.takeHostCalls();
    }
    // Valid only while the options are up: leaving them empties mOptionsMenu, so a reference taken
    // here must not be used after a way out.
    OptionsDialog& panel() { return *game.app().mOptionsMenu; }
    // The cast is to a reference, so a state manager of another type throws std::bad_cast instead
    // of giving a false count.
    size_t stackSize() {
        return dynamic_cast<framework::CStateManager&>(game.app().stateManager()).stackedStates().size();
    }

    // The journal comes before the states that take its address. The constructor's body binds
    // those states by address too, which works because all the members are built before it runs.
    ScreenFixture game;
    std::vector<std::string> journal;
    JournalState play{"PlayLevel", &journal};
    JournalState intro{"LevelIntro", &journal};
    JournalState menu{"MainMenu", &journal};
};

TEST(OptionsMenuStateTest, PanelLayoutAndWhatTheStateHoldsWhileUp) {
    OptionsFixture f;
    HixApp& app = f.game.app();
    OptionsDialog& panel = f.panel();
    // The id only labels a failure in the trace; it is not compared with the widget.
    struct Case {
        framework::CWidget* widget;
        double id, x, y, w, h;
    };
    // The three upper buttons are 31 high and start 32 apart (200, 232, 264), which leaves one
    // free row between them: the first covers 200 to 230 and the next begins at 232.
    const Case cases[] = {
        {panel.mRestartButton.get(), 100, 182, 200, 156, 31},
        {panel.mUpsellButton.get(), 101, 182, 232, 156, 31},
        {panel.mBackToMainButton.get(), 102, 182, 264, 156, 31},
        {panel.mBackToGameButton.get(), 103, 132, 305, 243, 68},
        {panel.mSoundCheckBox.get(), 104, 320, 140, 28, 26},
        {panel.mMusicCheckBox.get(), 105, 320, 170, 28, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.widget->getRect().x, c.x);
        EXPECT_EQ(c.widget->getRect().y, c.y);
        EXPECT_EQ(c.widget->width, c.w);
        EXPECT_EQ(c.widget->height, c.h);
        EXPECT_TRUE(c.widget->visible);
        EXPECT_FALSE(c.widget->disabled);
        EXPECT_TRUE(app.widgetManager().hasWidget(c.widget));
    }
    // The pictures are measured as well, since a widget's rectangle could match the table while
    // its image had another size.
    EXPECT_EQ(panel.mRestartButton->mUpImage->width(), 156);
    EXPECT_EQ(panel.mBackToGameButton->mUpImage->height(), 68);
    EXPECT_TRUE(panel.mSoundCheckBox->isChecked());
    // The confirmation box is registered with the widget manager from the start and merely hidden,
    // so opening it later is a matter of visibility.
    EXPECT_TRUE(app.widgetManager().hasWidget(panel.mDialogBox.get()));
    EXPECT_FALSE(panel.mDialogBox->visible);
    EXPECT_EQ(app.widgetManager().focusWidget.get(), &panel);
    EXPECT_TRUE(app.mBoard->mMenuButton->disabled);
    EXPECT_TRUE(app.musicManager().isPaused());

    // The page pauses over the options and resumes: the application resumes the audio before it
    // pops the pause screen, and the options hold it paused again.
    app.togglePause(true);
    // Play, options and the pause screen make three; the resume must take off the top one only.
    EXPECT_EQ(f.stackSize(), 3u);
    app.togglePause(false);
    EXPECT_EQ(f.stackSize(), 2u);
    EXPECT_TRUE(app.musicManager().isPaused());
    EXPECT_TRUE(app.mOptionsMenu);
}

// Restart and main menu share one DialogBox, which is filled in on the button's release. The test
// opens it, reads its texts, then cancels and checks that the panel can be used again.
TEST(OptionsMenuStateTest, ConfirmationTextsByModeAndCancelGivesThePanelBack) {
    struct Case {
        int mode;
        int button;
        const char* header;
        const char* body;
        const char* ok;
    };
    // Modes 0 and 1 ask about restarting a level, mode 2 about restarting a puzzle. The keys are
    // translated by the game's own string manager, so a changed wording does not break the test
    // but a wrong key does.
    const Case cases[] = {
        {0, OptionsDialog::Menu_Restart, "[RESTART_LEVEL_HEADER]", "[RESTART_LEVEL_BODY]",
         "[RESTART_BUTTON]"},
        {1, OptionsDialog::Menu_Restart, "[RESTART_LEVEL_HEADER]", "[RESTART_LEVEL_BODY]",
         "[RESTART_BUTTON]"},
        {2, OptionsDialog::Menu_Restart, "[RESTART_PUZZLE_HEADER]", "[RESTART_PUZZLE_BODY]",
         "[RESTART_BUTTON]"},
        {2, OptionsDialog::Menu_BackToMain, "[RETURN_MAIN_HEADER]", "[RETURN_MAIN_BODY]", "[LEAVE_BUTTON]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.button);
        OptionsFixture f(GameConfig{}, nullptr, c.mode);
        auto& strings = f.game.app().stringManager();
        OptionsDialog& panel = f.panel();
        panel.buttonRelease(c.button);
        DialogBox& box = *panel.mDialogBox;
        EXPECT_EQ(box.mDialogType, c.button == OptionsDialog::Menu_Restart ? DialogBox::DIALOG_RESTART
                                                                           : DialogBox::DIALOG_MAINMENU);
        EXPECT_EQ(box.mHeader, strings.translateString(c.header));
        EXPECT_EQ(box.mMessage, strings.translateString(c.body));
        EXPECT_EQ(box.mOkText, strings.translateString(c.ok));
        EXPECT_EQ(box.mCancelText, strings.translateString("[DIALOG_BUTTON_CANCEL]"));
        EXPECT_TRUE(box.visible);
        EXPECT_EQ(box.getRect().x, 129);
        EXPECT_EQ(box.mDialogBoxImage->width(), 279);
        // The panel's buttons are locked under the confirmation, so a second choice cannot be made
        // while one is open. The sound box stays usable.
        EXPECT_TRUE(panel.mRestartButton->disabled);
        EXPECT_TRUE(panel.mBackToGameButton->disabled);
        EXPECT_FALSE(panel.mSoundCheckBox->disabled);
        box.buttonRelease(DialogBox::Menu_Cancel);
        EXPECT_FALSE(box.visible);
        // The OK button has a visibility of its own, so hiding the box must hide it as well.
        EXPECT_FALSE(box.mOkButton->visible);
        EXPECT_FALSE(panel.mRestartButton->disabled);
        // An empty journal shows that asking and cancelling moved no journal state.
        EXPECT_TRUE(f.journal.empty());
    }
}

// Every way out, with the host page interface on: where it leads, what the page hears, and
// whether the score clock runs again.
TEST(OptionsMenuStateTest, WaysOutAndTheScoreClock) {
    // The calls are compared whole and in order. The state is the name a journal state was given,
    // and ".onEnter" is added for the check: "LevelIntro" becomes "LevelIntro.onEnter". The way
    // back to the game expects an entry too, so play is entered again and not just uncovered.
    struct Case {
        int button;
        std::vector<std::string> calls;
        std::string state;
        bool clockRuns;
    };
    // Both numbers are 0 because the level has only been set up and the options hold its clock.
    const std::string submit = "call ScoreSubmit <game><score>0</score><time>0</time></game>";
    const std::vector<Case> cases = {
        {OptionsDialog::Menu_BackToGame, {}, "PlayLevel", true},
        {OptionsDialog::Menu_Restart, {submit}, "LevelIntro", true},
        // The game ended: leaving the options for the menu must not restart its score clock.
        {OptionsDialog::Menu_BackToMain, {submit, "call GameEnd <gamedata></gamedata>"}, "MainMenu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OptionsFixture f(GameConfig{.hostInterface = true});
        HixApp& app = f.game.app();
        // Opening the options has already stopped the clock, so a clock that runs at the end was
        // started by the way out.
        EXPECT_FALSE(app.adAPI->scoreClockRuns());
        // A weak pointer watches the panel without keeping it alive. Its expiry is checked only
        // after a tick, since the panel may outlive mOptionsMenu until its button's release has
        // ended.
        std::weak_ptr<OptionsDialog> panel = app.mOptionsMenu;
        if (c.button == OptionsDialog::Menu_BackToGame) {
            // Through the widget manager, as the player does it: the panel is dropped inside its
            // own button's release and must survive to the end of it.
            f.game.click(132 + 121, 305 + 34);
            EXPECT_FALSE(app.mBoard->mPaused);
        } else {
            // Takes two steps: the release opens the confirmation, and the click at (204, 275)
            // presses its OK button.
            f.panel().buttonRelease(c.button);
            f.game.click(129 + 20 + 55, 58 + 130 + 72 + 15);
        }
        EXPECT_EQ(f.game.takeHostCalls(), c.calls);
        ASSERT_FALSE(f.journal.empty());
        EXPECT_EQ(f.journal.back(), c.state + ".onEnter");
        EXPECT_EQ(app.adAPI->scoreClockRuns(), c.clockRuns);
        EXPECT_FALSE(app.mOptionsMenu);
        EXPECT_FALSE(app.mBoard->mMenuButton->disabled);
        EXPECT_FALSE(app.musicManager().isPaused());
        EXPECT_EQ(app.widgetManager().focusWidget.get(), app.mBoard.get());
        f.game.tick();
        EXPECT_TRUE(panel.expired());
    }
}

// The page pauses over the options and resumes: the options still hold the score clock until they
// close.
TEST(OptionsMenuStateTest, APageResumeLeavesTheScoreClockStoppedUntilTheOptionsClose) {
    // The clock is watched in three stretches: under the options, under the page's pause on top of
    // them, and after the page's resume. It must stand still in all three and run only once the
    // options close.
    OptionsFixture f(GameConfig{.hostInterface = true});
    HixApp& app = f.game.app();
    const double start = app.adAPI->gameTime();
    f.game.tick(10);
    EXPECT_EQ(app.adAPI->gameTime(), start);
    f.game.answer("onPauseOn");
    f.game.tick(10);
    f.game.answer("onPauseOff");
    f.game.tick(10);
    // The later readings mean something only if the page's pause is over and the options are still
    // up, so a failure here ends the test.
    ASSERT_FALSE(app.isPaused());
    ASSERT_TRUE(app.mOptionsMenu);
    f.game.tick(10);
    EXPECT_EQ(app.adAPI->gameTime(), start);
    f.game.click(132 + 121, 305 + 34);
    ASSERT_FALSE(app.mOptionsMenu);
    const double back = app.adAPI->gameTime();
    f.game.tick(10);
    // Ten ticks add 100, so one tick is worth 10 on the game clock.
    EXPECT_EQ(app.adAPI->gameTime(), back + 100);
}

TEST(OptionsMenuStateTest, SwitchesApplyOnExitAndAMasterMuteNeverOverwritesThem) {
    // The two switches start out different, so a mix-up of sound and music would show.
    nlohmann::json record = {{"soundOn", true}, {"musicOn", false}};
    OptionsFixture f(GameConfig{}, &record);
    HixApp& app = f.game.app();
    // Untouched boxes store the switches as they stood.
    f.panel().buttonRelease(OptionsDialog::Menu_BackToGame);
    EXPECT_EQ(app.mSaveObject["soundOn"], true);
    EXPECT_EQ(app.mSaveObject["musicOn"], false);

    // The page mutes: the managers report muted, the boxes still show the player's choice and
    // leaving stores it unchanged.
    app.toggleMute(true, true);
    app.stateManager().pushState(HixApp::STATE_OPTIONS_MENU);
    EXPECT_TRUE(f.panel().mSoundCheckBox->isChecked());
    EXPECT_FALSE(f.panel().mMusicCheckBox->isChecked());
    f.panel().buttonRelease(OptionsDialog::Menu_BackToGame);
    EXPECT_EQ(app.mSaveObject["soundOn"], true);
    // Leaving the options stores the player's choice but does not lift the page's mute.
    EXPECT_TRUE(app.soundManager().isMuted());

    // Switching takes effect only when the state ends.
    app.toggleMute(false, true);
    app.stateManager().pushState(HixApp::STATE_OPTIONS_MENU);
    // The click lands in the middle of the music box, (334, 183) in a box of 28 by 26 at (320,
    // 170). The panel's own flag turns at once while the save object keeps the old value.
    f.game.click(320 + 14, 170 + 13);
    EXPECT_TRUE(f.panel().mIsMusic);
    EXPECT_EQ(app.mSaveObject["musicOn"], false);
    f.game.click(320 + 14, 140 + 13);
    EXPECT_FALSE(f.panel().mIsSound);
    f.panel().buttonRelease(OptionsDialog::Menu_BackToGame);
    EXPECT_EQ(app.mSaveObject["musicOn"], true);
    EXPECT_EQ(app.mSaveObject["soundOn"], false);
    // On exit the managers follow the stored switches, which are now the reverse of the record's.
    EXPECT_FALSE(app.musicManager().isMuted());
    EXPECT_TRUE(app.soundManager().isMuted());
}

TEST(OptionsMenuStateTest, TheSwitchesSurviveARestartOfTheProgram) {
    // The process id in the name keeps test programs that run at the same time out of each other's
    // store.
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("hix-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(store);
    {
        // Each run has a block of its own, so the first game is destroyed before the second is
        // built and the store directory is what carries the switches across.
        OptionsFixture f(GameConfig{.storeDir = store});
        f.game.click(320 + 14, 140 + 13);
        f.game.click(320 + 14, 170 + 13);
        f.panel().buttonRelease(OptionsDialog::Menu_BackToGame);
    }
    {
        OptionsFixture f(GameConfig{.storeDir = store});
        HixApp& app = f.game.app();
        EXPECT_TRUE(app.soundManager().isMuted());
        EXPECT_TRUE(app.musicManager().isMuted());
        EXPECT_FALSE(f.panel().mSoundCheckBox->isChecked());
        EXPECT_FALSE(f.panel().mMusicCheckBox->isChecked());
    }
    // Reached even when a check above fails, because EXPECT goes on where ASSERT would return and
    // leave the directory behind.
    std::filesystem::remove_all(store);
}

TEST(OptionsMenuStateTest, TheFullVersionButtonAsksThePageOrOpensTheLink) {
    struct Case {
        bool host;
        std::string url;
        std::vector<std::string> calls;
        std::vector<std::string> links;
    };
    // With the host interface on, the page is asked and no link is opened, though one is set. With
    // it off, the https address is opened, while one of the javascript scheme opens nothing.
    const std::vector<Case> cases = {
        {true, "https://example.org/full", {"call CustomEvent <data>ZambelDownload</data>"}, {}},
        {false, "https://example.org/full", {}, {"https://example.org/full"}},
        {false, "javascript:alert(1)", {}, {}},
        {false, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        OptionsFixture f(GameConfig{.hostInterface = c.host, .upsellUrl = c.url});
        // The fixture has already opened the options, so they are popped and pushed again to get a
        // panel made after the link was set.
        f.game.app().mUpsellLink = c.url;
        f.game.app().stateManager().popState();
        f.game.app().stateManager().pushState(HixApp::STATE_OPTIONS_MENU);
        f.panel().buttonRelease(OptionsDialog::Menu_Upsell);
        EXPECT_EQ(f.game.takeHostCalls(), c.calls);
        EXPECT_EQ(f.game.runtime().openedLinks(), c.links);
        // The button leaves the options open over the level.
        EXPECT_EQ(f.stackSize(), 2u);
    }
}

} // namespace
} // namespace hix::test
