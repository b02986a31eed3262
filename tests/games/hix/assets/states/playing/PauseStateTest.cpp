/*
 * Checks the pause screen as a state laid over the running one: what it freezes, which input it
 * holds back, how it returns after a state change and how it darkens the picture. All tests but
 * the one on the title screen start from PausedGame, whose probe state counts its updates and
 * journals its transitions. Pausing goes through togglePause or the cheat key, ticks then move the
 * game on, and the stack, the journal and the counts show what got through.
 */
#include "games/hix/states/playing/PauseState.h"

#include <gtest/gtest.h>

#include "platform/KeyCodes.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixMusic.h"
#include "games/hix/assets/GameFixture.h"
#include "games/hix/states/loading/TitleScreenState.h"

namespace hix {
namespace {

using test::GameFixture;
using test::ProbeState;
using test::ProbeWidget;

const std::string kTitle = HixApp::STATE_TITLE_SCREEN;
const std::string kPause = HixApp::STATE_PAUSE_SCREEN;
constexpr const char* kProbe = "Probe";

GameFixture::Options withCheats() {
    GameFixture::Options options;
    // Pairs a text of the data XML with its replacement. The line break and the eight spaces
    // belong to the text, so a new layout of that XML would stop it from matching. The backquote
    // test needs the cheats on.
    options.dataXmlEdits = {
        {"<cheats>\n        <enabled>false</enabled>", "<cheats>\n        <enabled>true</enabled>"}};
    return options;
}

// A game on a probe state of its own, which owns a focused widget under the whole screen.
struct PausedGame {
    GameFixture game{withCheats()};
    ProbeState probe;
    ProbeWidget widget;

    // The game is not paused yet when this ends. The widget covers the 540 by 405 screen and has
    // the focus, so a click or key that gets past the pause screen is counted. The journal is
    // cleared last to drop the probe's own entry.
    PausedGame() {
        game.startUp();
        game.app().bindState(kProbe, &probe);
        game.app().stateManager().changeState(kProbe);
        widget.resize(0, 0, 540, 405);
        game.app().widgetManager().addWidget(&widget);
        game.app().widgetManager().setFocus(&widget);
        probe.journal.clear();
    }
    // The widget is destroyed before the game, as it is declared after it, so it has to leave the
    // widget manager first.
    ~PausedGame() { game.app().widgetManager().removeWidget(&widget); }
    HixApp& app() { return game.app(); }
};

TEST(PauseScreen, PauseAndResumeCoverTheStateAndFreezeIt) {
    PausedGame t;
    t.game.ticks(3);
    ASSERT_EQ(t.probe.updates, 3);
    t.app().togglePause(true);
    // The fixture lists a probe state as "other", whatever name it was bound under.
    EXPECT_EQ(t.game.stack(), (std::vector<std::string>{"other", kPause}));
    EXPECT_TRUE(t.app().isPaused());
    EXPECT_TRUE(t.app().musicManager().isPaused());
    t.game.ticks(20);
    EXPECT_EQ(t.probe.updates, 3) << "the covered state stands still";
    t.app().togglePause(false);
    EXPECT_EQ(t.game.stack(), (std::vector<std::string>{"other"}));
    // The probe is covered and uncovered but not left and entered anew, so it keeps what it held.
    EXPECT_EQ(t.probe.journal, (std::vector<std::string>{"onPush", "onPop"}));
    t.game.ticks(1);
    // One tick gives one update: the 20 ticks spent paused are not made up afterwards.
    EXPECT_EQ(t.probe.updates, 4);
}

TEST(PauseScreen, PauseAndResumeSequencesNeverLoseOrStackThePauseScreen) {
    struct Case {
        const char* name;
        std::vector<bool> toggles;
        bool paused;
    };
    // Pauses do not nest: after two of them a single resume runs the game again, and a resume with
    // nothing to end changes nothing.
    const Case cases[] = {
        {"double pause", {true, true}, true},
        {"double pause, one resume", {true, true, false}, false},
        {"resume without pause", {false}, false},
        {"resume twice", {true, false, false}, false},
        {"pause after resume", {true, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PausedGame t;
        for (bool pause : c.toggles) {
            t.app().togglePause(pause);
            // A tick after each toggle lets the game act on it before the next one comes.
            t.game.ticks(1);
        }
        EXPECT_EQ(t.app().isPaused(), c.paused);
        std::vector<std::string> expected{"other"};
        if (c.paused) {
            expected.push_back(kPause);
        }
        EXPECT_EQ(t.game.stack(), expected);
        // An onExit would mean that a resume had taken the game's state off the stack in place of
        // the pause screen.
        EXPECT_TRUE(std::find(t.probe.journal.begin(), t.probe.journal.end(), "onExit") ==
                    t.probe.journal.end())
            << "the game state was popped";
    }
}

TEST(PauseScreen, AStateChangeWhilePausedGetsThePauseScreenBackBeforeTheNextUpdate) {
    PausedGame t;
    ProbeState next;
    t.app().bindState("Next", &next);
    t.app().togglePause(true);
    // A page's continuation changes state while the game is paused, and the new state starts
    // its music.
    t.app().stateManager().changeState("Next");
    t.app().musicManager().playMusic(HixMusic::CRAZY_REVA, true);
    // The change replaced the whole stack, pause screen included, while the game still counts as
    // paused.
    EXPECT_EQ(t.game.stack(), (std::vector<std::string>{"other"}));
    t.game.ticks(5);
    EXPECT_EQ(t.game.stack(), (std::vector<std::string>{"other", kPause}));
    // The pause screen was put back before the new state got even one update.
    EXPECT_EQ(next.updates, 0);
    EXPECT_TRUE(t.app().isPaused());
    EXPECT_TRUE(t.app().musicManager().isPaused());
    EXPECT_EQ(t.app().musicManager().getPlayingChannel(), nullptr) << "the music waits for the resume";
    t.app().togglePause(false);
    EXPECT_EQ(t.game.stack(), (std::vector<std::string>{"other"}));
    EXPECT_EQ(next.journal, (std::vector<std::string>{"onEnter", "onPush", "onPop"}));
    EXPECT_NE(t.app().musicManager().getPlayingChannel(), nullptr);

    // Resumed before the next update: nothing but the audio resumes, the new state stays.
    t.app().togglePause(true);
    t.app().stateManager().changeState(kProbe);
    t.app().togglePause(false);
    t.game.ticks(2);
    EXPECT_FALSE(t.app().isPaused());
    EXPECT_FALSE(t.app().musicManager().isPaused());
    EXPECT_EQ(t.game.stack(), (std::vector<std::string>{"other"}));
    // The probe had no updates before, so both come from the last two ticks.
    EXPECT_EQ(t.probe.updates, 2);
}

TEST(PauseScreen, ClicksAndKeysDoNotReachTheGameWhileCheatKeysStillWork) {
    PausedGame t;
    t.game.runtime().keyDown(platform::key::SPACE);
    EXPECT_EQ(t.widget.keys.size(), 1u);
    // The pause cheat's key (backquote) pauses, and resumes its own pause; the key focus is then
    // the game's again.
    t.game.runtime().keyDown(platform::key::BACKQUOTE, '`');
    t.game.runtime().keyUp(platform::key::BACKQUOTE);
    ASSERT_TRUE(t.app().isPaused());
    // The point lies inside the widget, so only the pause screen can keep the press from it.
    t.game.click(270, 200);
    t.game.runtime().keyDown(platform::key::SPACE);
    EXPECT_EQ(t.widget.presses, 0);
    EXPECT_EQ(t.widget.keys.size(), 1u);
    t.game.runtime().keyDown(platform::key::BACKQUOTE, '`');
    EXPECT_FALSE(t.app().isPaused());
    EXPECT_EQ(t.app().widgetManager().focusWidget.get(), &t.widget);
    t.game.click(270, 200);
    t.game.runtime().keyDown(platform::key::SPACE);
    EXPECT_EQ(t.widget.presses, 1);
    // Two more than before: the backquote that ended the pause reaches the widget as well as the
    // space.
    EXPECT_EQ(t.widget.keys.size(), 3u);
}

TEST(PauseScreen, TheVeilDarkensWhatLiesBelowBySixtyPercent) {
    PausedGame t;
    auto& g = t.app().screenGraphics();
    // White gives each channel its full 255, so the pixel read later shows directly how much the
    // veil lets through.
    g.fillRect(0, 0, 540, 405, 0xFFFFFFFF);
    PauseState pause(t.app());
    pause.draw(g);
    uint32_t pixel = t.app().bufferData().getPixel32(100, 100);
    // A veil of 60 percent leaves 40 percent: 255 * 102 / 255 is 102, read from the lowest byte of
    // the pixel.
    EXPECT_EQ(pixel & 0xFF, 0xFFu * 102 / 255);
    EXPECT_EQ(pause.shield().width, 540);
    EXPECT_EQ(pause.shield().height, 405);
    EXPECT_TRUE(pause.shield().disabled);
}

TEST(PauseScreen, OverTheTitleScreenTheBarAndTheButtonWait) {
    GameFixture game({});
    game.startUp();
    game.ticks(10);
    TitleScreenState* title = game.title();
    ASSERT_TRUE(title);
    double counter = title->progressCapCounter;
    game.app().togglePause(true);
    game.ticks(50);
    // Compared exactly, so even one small step of the bar in those 50 ticks would fail.
    EXPECT_EQ(title->progressCapCounter, counter);
    game.app().togglePause(false);
    game.loadTitle();
    game.app().togglePause(true);
    size_t calls = game.calls().size();
    game.click(162 + 100, 364.5 + 16);
    EXPECT_EQ(game.calls().size(), calls) << "the start button was clicked through the pause screen";
    game.app().togglePause(false);
    // The same click must now cause a call. This proves that the point does hit the button, so the
    // silence before was the pause screen's doing.
    game.click(162 + 100, 364.5 + 16);
    EXPECT_GT(game.calls().size(), calls);
}

} // namespace
} // namespace hix
