/*
 * Drives the game's link to its hosting page from both ends: requests go out through QelAdAPI and
 * are read back as text from game.calls(), while answers come in through game.page() and run the
 * continuation kept with the request. The game has to be started first, because start-up makes the
 * handshake that decides whether the link is enabled. Tests of outgoing calls then note
 * calls().size() as a mark and compare only what was sent after it. Each api.update() moves an
 * enabled link's clock by 10 ms, and the expected times follow from that. With the link off,
 * continuations run at once and nothing is sent.
 */
#include "games/hix/QelAdAPI.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

#include "games/hix/assets/GameFixture.h"

namespace hix {
namespace {

using test::GameFixture;

// The calls the game made since a given count.
std::vector<std::string> since(GameFixture& game, size_t from) {
    const auto& calls = game.calls();
    // The mark is capped at the current size, so one past the end gives an empty list instead of
    // an invalid iterator. The strings are copied, so calls made later do not change a result
    // already taken.
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())), calls.end()};
}

// The page's answer is a JSON value and not a bool, so that a test can answer with text; an empty
// optional stands for a page that gives no answer.
GameFixture::Options withQel(const std::string& enabled, std::optional<nlohmann::json> proxyReady = true,
                             bool hostAvailable = true) {
    GameFixture::Options options;
    // The search text spans the line break to reach the enabled switch inside Qel and not that of
    // another section, such as cheats.
    options.dataXmlEdits = {
        {"<Qel>\n        <enabled>true</enabled>", "<Qel>\n        <enabled>" + enabled + "</enabled>"}};
    options.proxyReady = std::move(proxyReady);
    options.hostAvailable = hostAvailable;
    return options;
}

TEST(QelAdAPI, EveryOutCallCarriesItsExactText) {
    GameFixture game(withQel("true"));
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    ASSERT_TRUE(api.enabled());
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> sent;
    };
    // The cases share one api and run in this order, so state carries over. The breakpoint sent is
    // a running count, 1, 2, 3, and not the argument, which is 5, 5, 1. The score goes out with
    // time 0 because nothing here updates the clock, and the custom event sends a fixed text
    // whatever it is given.
    const Case cases[] = {
        {"session ready",
         [&] {
             // The fraction is cut, not rounded: 87.5 goes out as 87. SessionReady sends this last
             // percentage itself, ahead of its own call.
             api.setLoadPercent(87.5);
             api.SessionReady([] {});
         },
         {"call LoadBroadcast <data><percentcomplete>87</percentcomplete></data>",
          "call SessionReady <data></data>"}},
        {"game ready",
         [&] { api.GameReady(2, 1, [] {}); },
         {"call GameReady <data><mode>2</mode><startlevel>1</startlevel></data>"}},
        {"adventure start",
         [&] { api.GameReady(0, 14, [] {}); },
         {"call GameReady <data><mode>0</mode><startlevel>14</startlevel></data>"}},
        {"first break",
         [&] { api.GameBreak(5, [] {}); },
         {"call GameBreak <data><breakpoint>1</breakpoint></data>"}},
        {"second break",
         [&] { api.GameBreak(5, [] {}); },
         {"call GameBreak <data><breakpoint>2</breakpoint></data>"}},
        {"third break",
         [&] { api.GameBreak(1, [] {}); },
         {"call GameBreak <data><breakpoint>3</breakpoint></data>"}},
        {"score submit",
         [&] {
             api.setScore(12);
             api.ScoreSubmit();
         },
         {"call ScoreSubmit <game><score>12</score><time>0</time></game>"}},
        {"game end", [&] { api.GameEnd(); }, {"call GameEnd <gamedata></gamedata>"}},
        {"custom event",
         [&] { api.CustomEvent("anything at all", [] {}); },
         {"call CustomEvent <data>ZambelDownload</data>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t from = game.calls().size();
        c.act();
        EXPECT_EQ(since(game, from), c.sent);
    }
    // Time is given in milliseconds and sent in whole seconds, cut off: 61999 becomes 61.
    EXPECT_EQ(QelAdAPI::ScoreText(3, 61999), "<game><score>3</score><time>61</time></game>");
}

TEST(QelAdAPI, OnOffAndRefusedByThePage) {
    struct Case {
        const char* name;
        GameFixture::Options options;
        bool enabled;
        std::vector<std::string> handshake;
        bool callbacks;
    };
    // Three outcomes are told apart. Switched off or without a bridge, the page is never asked and
    // no callback is registered. With a bridge, the callbacks are registered even if the handshake
    // then fails. Only a JSON true enables the link and leads to setSWFIsReady; the text "true"
    // counts as a refusal.
    const Case cases[] = {
        {"on", withQel("true"), true, {"call isProxyReady", "call setSWFIsReady"}, true},
        {"switched off", withQel("false"), false, {}, false},
        {"switch missing", withQel(""), false, {}, false},
        {"no page bridge", withQel("true", true, false), false, {}, false},
        {"page says no", withQel("true", false), false, {"call isProxyReady"}, true},
        {"page gives no answer", withQel("true", std::nullopt), false, {"call isProxyReady"}, true},
        {"page answers text", withQel("true", "true"), false, {"call isProxyReady"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture game(c.options);
        game.startUp();
        QelAdAPI& api = *game.app().adAPI;
        EXPECT_EQ(api.enabled(), c.enabled);
        EXPECT_EQ(game.calls(), c.handshake);
        EXPECT_EQ(game.host().hasCallback("onPauseOn"), c.callbacks);

        // Marked after the handshake, so that its calls do not count as sent by the requests
        // below.
        size_t from = game.calls().size();
        int ran = 0;
        api.SessionReady([&] { ++ran; });
        api.GameReady(0, 1, [&] { ++ran; });
        api.GameBreak(1, [&] { ++ran; });
        api.CustomEvent("", [&] { ++ran; });
        // These two take no continuation, so ran can reach 4 at most.
        api.ScoreSubmit();
        api.GameEnd();
        // Off: every continuation has run before its request returned, and nothing was sent.
        EXPECT_EQ(ran, c.enabled ? 0 : 4);
        EXPECT_EQ(since(game, from).empty(), !c.enabled);
        api.update();
        // One update is one step of 10 ms, and a link that is off keeps its clock at 0.
        EXPECT_EQ(api.appTime(), c.enabled ? 10 : 0);
    }
}

// A screen's button whose release asks the page; the continuation drops the screen, button and all.
struct DroppingListener : framework::IButtonListener {
    HixApp* app = nullptr;
    std::unique_ptr<framework::CButtonWidget> button;
    int continued = 0;
    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double) override {
        // With the link off this runs before CustomEvent returns, so the button is destroyed while
        // its own release handler is still on the call stack. The lambda holds the listener by
        // pointer, so the listener must outlive the request.
        app->adAPI->CustomEvent("", [this] {
            ++continued;
            // The widget manager was given a plain pointer while the listener owns the button, so
            // the button has to be taken out before it is destroyed.
            app->widgetManager().removeWidget(button.get());
            button.reset();
        });
    }
};

TEST(QelAdAPI, WithoutThePageAWidgetDroppedInsideItsOwnClickIsNotTouchedAgain) {
    GameFixture game(withQel("false"));
    game.startUp();
    DroppingListener listener;
    listener.app = &game.app();
    listener.button = std::make_unique<framework::CButtonWidget>(7, &listener);
    listener.button->resize(10, 10, 100, 40);
    game.app().widgetManager().addWidget(listener.button.get());
    // The button covers x 10 to 110 and y 10 to 50, so this point lies inside it.
    game.click(50, 30);
    EXPECT_EQ(listener.continued, 1);
    EXPECT_EQ(listener.button, nullptr);
    // The mouse moves and clicks again where the button was. A pointer to it left behind as the
    // hovered or pressed widget would be used here, and a second continuation would raise the
    // count.
    game.runtime().mouseMove(60, 30);
    game.click(50, 30);
    game.ticks(2);
    EXPECT_EQ(listener.continued, 1);
    EXPECT_FALSE(game.log.contains("[ERROR]"));
}

TEST(QelAdAPI, TheElevenCallbacksAreRegistered) {
    GameFixture game(withQel("true"));
    game.startUp();
    for (const char* name :
         {"onGameMenu", "onGameMute", "onMuteOn", "onMuteOff", "onGamePause", "onPauseOn", "onPauseOff",
          "onGameContinue", "onGameStart", "onSessionStart", "onCustomReturn"}) {
        EXPECT_TRUE(game.host().hasCallback(name)) << name;
    }
}

TEST(QelAdAPI, SlotsAreReplacedRunOnceAndKeepARequestMadeInsideTheirContinuation) {
    GameFixture game(withQel("true"));
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    std::vector<std::string> ran;

    api.GameBreak(1, [&] { ran.push_back("first"); });
    api.GameBreak(2, [&] { ran.push_back("second"); });
    game.page("onGameContinue");
    // The first answer has emptied the slot, so this one finds nothing to run.
    game.page("onGameContinue");
    EXPECT_EQ(ran, (std::vector<std::string>{"second"})) << "replaced, and run once";

    // A break asked for inside the answer of the last one waits for its own answer.
    ran.clear();
    // The inner request goes into the same slot while the outer continuation is still running. The
    // slot must therefore be emptied before its continuation is called; emptying it afterwards
    // would throw the inner request away.
    api.GameBreak(3, [&] {
        ran.push_back("outer");
        api.GameBreak(4, [&] { ran.push_back("inner"); });
    });
    game.page("onGameContinue");
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    EXPECT_TRUE(api.isWaiting("onGameContinue"));
    game.page("onGameContinue");
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_FALSE(api.isWaiting("onGameContinue"));

    // Each answer runs only its own kind.
    ran.clear();
    api.SessionReady([&] { ran.push_back("session"); });
    api.GameReady(1, 1, [&] { ran.push_back("ready"); });
    api.CustomEvent("", [&] { ran.push_back("custom"); });
    // The answers come in the reverse order of the requests, so the order in ran shows that each
    // is matched by kind and not by age.
    game.page("onCustomReturn");
    game.page("onGameStart");
    game.page("onSessionStart");
    EXPECT_EQ(ran, (std::vector<std::string>{"custom", "ready", "session"}));
}

TEST(QelAdAPI, AnAnswerWithNothingWaitingOnlyMovesItsClock) {
    GameFixture game(withQel("true"));
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    // These updates come before the start of play, and the game time read below must not include
    // their 500 ms.
    for (int i = 0; i < 50; ++i) {
        api.update();
    }
    EXPECT_FALSE(api.playing());
    game.page("onGameStart");
    EXPECT_TRUE(api.playing());
    EXPECT_EQ(api.gameTime(), 0);
    game.page("onSessionStart");
    game.page("onCustomReturn");
    game.page("onGameMenu");
    EXPECT_FALSE(api.playing()) << "the menu call stops the score clock";
    game.page("onGameContinue", "ignored");
    EXPECT_TRUE(api.playing());
}

TEST(QelAdAPI, LoadBroadcastsEveryRateWhileLoadingThenOnceMoreWithTheSession) {
    GameFixture game(withQel("true"));
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    size_t from = game.calls().size();
    api.setLoadPercent(40);
    // 600 updates make 6000 ms, which at a rate of 3000 gives two broadcasts, at 3000 and at 6000.
    for (int i = 0; i < 600; ++i) {
        api.update();
    }
    EXPECT_EQ(since(game, from),
              (std::vector<std::string>(
                  2, "call LoadBroadcast <data><percentcomplete>40</percentcomplete></data>")));
    from = game.calls().size();
    api.setLoadPercent(100);
    api.SessionReady([] {});
    // Another 6000 ms would bring two more broadcasts if SessionReady had not ended them; the only
    // one expected is the one it sends itself.
    for (int i = 0; i < 600; ++i) {
        api.update();
    }
    EXPECT_EQ(since(game, from), (std::vector<std::string>{
                                     "call LoadBroadcast <data><percentcomplete>100</percentcomplete></data>",
                                     "call SessionReady <data></data>"}));
}

TEST(QelAdAPI, RatesComeFromTheConfigurationAndAreAtLeastOneSecond) {
    struct Case {
        const char* load;
        const char* score;
        double loadRate;
        double scoreRate;
    };
    // Numbers below 1000 are raised to 1000, which covers 500, 999 and -1. Text without a number
    // falls back to 3000 for both rates, so an empty score rate does not become 5000. Leading
    // digits are enough: 2500ms reads as 2500.
    const Case cases[] = {
        {"3000", "5000", 3000, 5000},
        {"500", "999", 1000, 1000},
        {"abc", "", 3000, 3000},
        {"2500ms", "-1", 2500, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        GameFixture::Options options = withQel("false");
        // The match stops before the closing tag, which stays in place behind the new value. The
        // link is off here, so the rates are read whether or not it is enabled.
        options.dataXmlEdits.push_back(
            {"<loadBroadcastRate>3000", std::string("<loadBroadcastRate>") + c.load});
        options.dataXmlEdits.push_back(
            {"<scoreBroadcastRate>5000", std::string("<scoreBroadcastRate>") + c.score});
        GameFixture game(options);
        game.startUp();
        EXPECT_EQ(game.app().adAPI->loadBroadcastRate(), c.loadRate);
        EXPECT_EQ(game.app().adAPI->scoreBroadcastRate(), c.scoreRate);
    }
}

TEST(QelAdAPI, ScoreBroadcastsFollowGameTimeWhichStandsStillWhilePaused) {
    GameFixture game(withQel("true"));
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    ASSERT_EQ(api.scoreBroadcastRate(), 5000);
    // The session has to be announced first, because it ends the load broadcasts, which would
    // otherwise mix with the score broadcasts counted below.
    api.SessionReady([] {});
    game.page("onSessionStart");
    api.GameReady(0, 1, [] {});
    game.page("onGameStart");
    api.setScore(12);
    size_t from = game.calls().size();
    // 700 updates make 7000 ms of game time. At a rate of 5000 that passes one multiple, so a
    // single broadcast goes out, with its time as 5 whole seconds.
    for (int i = 0; i < 700; ++i) {
        api.update();
    }
    EXPECT_EQ(since(game, from),
              (std::vector<std::string>{"call ScoreBroadcast <game><score>12</score><time>5</time></game>"}));
    EXPECT_EQ(api.gameTime(), 7000);
    game.app().togglePause(true);
    for (int i = 0; i < 500; ++i) {
        api.update();
    }
    EXPECT_EQ(api.gameTime(), 7000);
    game.app().togglePause(false);
    api.update();
    // The clock goes on from where it stood: the 500 updates made during the pause add nothing,
    // and the first one after it adds 10.
    EXPECT_EQ(api.gameTime(), 7010);
}

TEST(QelAdAPI, ARateThatIsNoMultipleOfTenFiresOnlyAtCommonMultiples) {
    GameFixture::Options options = withQel("true");
    // The clock moves in steps of 10 and a broadcast goes out only when it stands on an exact
    // multiple of the rate. 1005 is never reached, but 2010 is, then 4020 and 6030; the next would
    // be 8040, beyond the 7000 ms run here. Sending once 1005 ms have passed would give other
    // times.
    options.dataXmlEdits.push_back({"<loadBroadcastRate>3000", "<loadBroadcastRate>1005"});
    GameFixture game(options);
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    size_t from = game.calls().size();
    std::vector<double> sentAt;
    for (int i = 0; i < 700; ++i) {
        api.update();
        // Looked at after each single update, so the time noted is that of the step that sent the
        // call.
        if (game.calls().size() > from) {
            sentAt.push_back(api.appTime());
            from = game.calls().size();
        }
    }
    EXPECT_EQ(sentAt, (std::vector<double>{2010, 4020, 6030}));
}

TEST(QelAdAPI, LoadPercentIsClampedAndWhole) {
    GameFixture game(withQel("false"));
    game.startUp();
    QelAdAPI& api = *game.app().adAPI;
    // NaN compares false with both bounds, so a plain range check would let it through; it has to
    // come out as 0. 42.9 is cut to 42. The value is kept even with the link off.
    const std::pair<double, double> cases[] = {
        {-5, 0}, {150, 100}, {42.9, 42}, {std::nan(""), 0}, {100, 100}};
    for (auto [given, stored] : cases) {
        api.setLoadPercent(given);
        EXPECT_EQ(api.loadPercent(), stored) << given;
    }
}

TEST(QelAdAPI, ThePagePausesAndResumes) {
    // Only the exact lower-case text pauses; anything else, the empty text included, resumes.
    const std::pair<const char*, bool> pauses[] = {{"on", true}, {"off", false}, {"ON", false}, {"", false}};
    GameFixture game(withQel("true"));
    game.startUp();
    HixApp& app = game.app();
    for (auto [text, paused] : pauses) {
        SCOPED_TRACE(text);
        // The game is paused first, so that the texts other than "on" have a pause to lift and
        // cannot pass by doing nothing.
        game.page("onPauseOn");
        game.page("onGamePause", std::string(text));
        EXPECT_EQ(app.isPaused(), paused);
        EXPECT_EQ(app.IsPauseScreenShown(), paused);
        EXPECT_EQ(app.adAPI->playing(), !paused);
    }
    // The last case left the game running, so this resume arrives with nothing to lift, and no
    // game was ever started.
    game.page("onPauseOff");
    EXPECT_FALSE(app.isPaused());
    EXPECT_TRUE(app.adAPI->playing()) << "a resume runs the score clock, game or not";
}

// Three holders stop the score clock: the page's pause, the pause key (both pause the game) and
// the options panel. Each holds until it lets go itself; none lifts another's hold.
TEST(QelAdAPI, EachHolderOfTheScoreClockLetsGoOnlyOfItsOwnHold) {
    struct Case {
        std::vector<std::string> steps;
        bool paused;
        bool clockRuns;
    };
    // Read each case as a set of holds. In "key; page pause; page resume" the key's hold is left,
    // so the game stays paused. In "options; key; options end" the panel lets go but the key still
    // holds, so both results stay stopped. The options panel alone stops the clock without pausing
    // the game, and a second key press lifts the key's own hold and no other.
    const Case cases[] = {
        {{"options", "page pause", "page resume"}, false, false},
        {{"options", "page pause", "page resume", "options end"}, false, true},
        {{"key", "page pause", "page resume"}, true, false},
        {{"key", "page pause", "page resume", "key"}, false, true},
        {{"page pause", "key"}, true, false},
        {{"page pause", "key", "page resume"}, true, false},
        {{"page pause", "key", "key"}, true, false},
        {{"page pause", "key", "page resume", "key"}, false, true},
        {{"options", "key", "key"}, false, false},
        {{"options", "key", "options end"}, true, false},
        {{"options", "key", "options end", "key"}, false, true},
    };
    GameFixture::Options options = withQel("true");
    options.dataXmlEdits.push_back(
        {"<cheats>\n        <enabled>false</enabled>", "<cheats>\n        <enabled>true</enabled>"});
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& step : c.steps) {
            trace += step + "; ";
        }
        SCOPED_TRACE(trace);
        // A new game for each case, so that no hold carries over from the one before.
        GameFixture game(options);
        game.startUp();
        HixApp& app = game.app();
        QelAdAPI& api = *app.adAPI;
        // The score clock has to be running before the steps, or a still clock would prove nothing
        // about the holds.
        api.GameReady(0, 1, [] {});
        game.page("onGameStart");
        for (const std::string& step : c.steps) {
            if (step == "options") {
                api.pauseBroadcast();
            } else if (step == "options end") {
                api.resumeBroadcast();
            } else if (step == "page pause") {
                game.page("onPauseOn");
            } else if (step == "page resume") {
                game.page("onPauseOff");
            } else {
                // Any step not named above lands here, so a misspelt step would silently press the
                // pause key.
                game.runtime().keyDown(platform::key::BACKQUOTE, '`');
                game.runtime().keyUp(platform::key::BACKQUOTE);
            }
        }
        EXPECT_EQ(app.isPaused(), c.paused);
        EXPECT_EQ(app.IsPauseScreenShown(), c.paused);
        const double before = api.gameTime();
        // Whole game ticks, not api.update() calls: ten ticks of 10 ms must add 100 to a running
        // clock and nothing to a held one.
        game.ticks(10);
        EXPECT_EQ(api.gameTime(), before + (c.clockRuns ? 100 : 0));
    }
}

TEST(QelAdAPI, ThePagesMuteIsAMasterMuteAndItsUnmuteTurnsBothOn) {
    GameFixture::Options options = withQel("true");
    // Both switches are stored as off, so sound and music are already muted by the player's own
    // settings before the page mutes them.
    options.storedText = R"({"saveData": {"soundOn": false, "musicOn": false}})";
    GameFixture game(options);
    game.startUp();
    HixApp& app = game.app();
    game.page("onGameMute", std::string("on"));
    EXPECT_TRUE(app.soundManager().isMuted());
    EXPECT_TRUE(app.musicManager().isMuted());
    // The player switching music on does not break the page's mute.
    app.musicManager().unmute();
    EXPECT_TRUE(app.musicManager().isMuted());
    // The page's unmute clears the player's mute too: sound comes on although its stored switch is
    // off, and that switch stays as it was.
    game.page("onMuteOff");
    EXPECT_FALSE(app.soundManager().isMuted());
    EXPECT_FALSE(app.musicManager().isMuted());
    EXPECT_EQ(game.storedRecord()["soundOn"], false) << "the record is not changed";
    game.page("onMuteOn");
    EXPECT_TRUE(app.soundManager().isMuted());
    game.page("onGameMute", std::string("off"));
    EXPECT_FALSE(app.soundManager().isMuted());
}

TEST(QelAdAPI, AfterAFailedHandshakeThePagesPauseStillShowsThePauseScreen) {
    // The page refuses, so the link is off, but its callbacks were registered before it was asked.
    // Pausing must therefore work without the link being enabled.
    GameFixture game(withQel("true", false));
    game.startUp();
    game.page("onPauseOn");
    EXPECT_TRUE(game.app().isPaused());
    EXPECT_TRUE(game.app().IsPauseScreenShown());
    // The refused question is still the only call: the pause itself sends nothing to the page.
    EXPECT_EQ(game.calls(), (std::vector<std::string>{"call isProxyReady"}));
}

} // namespace
} // namespace hix
