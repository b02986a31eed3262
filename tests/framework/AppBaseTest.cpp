/*
 * Drives AppBase through a test runtime whose frame(ms) calls move the clock by hand, so update
 * counts, loading order and overlay texts can be compared exactly. AppFixture supplies the
 * application, its runtime, a data folder and a state that counts updates and draws. Tests of
 * running behaviour call startUp first and then frame or keyDown; the start-up tests call init and
 * step the frames themselves. An update step is 10 ms, on which the expected counts rest.
 */
#include "framework/AppBase.h"

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/KeyCodes.h"

#include "framework/AppTestSupport.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"

using namespace hixtest;
using framework::AppBase;

namespace {

// Returns an empty string when nothing is thrown, so a missing check shows as a failed comparison.
// Other exceptions pass through.
std::string argumentError(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::ArgumentError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(AppBase, ArgumentsAreCheckedAndSizesFreezeAtInit) {
    AppFixture f;
    EXPECT_EQ(argumentError([] { AppBase app(""); }), "You must specify an application id.");
    EXPECT_EQ(argumentError([&] { f.app->setAppWidth(0); }), "Application width must be >= 1");
    EXPECT_EQ(argumentError([&] { f.app->setAppHeight(-1); }), "Application height must be >= 1");
    EXPECT_EQ(argumentError([&] { f.app->setScreenWidth(0); }), "Screen width must be >= 1");
    EXPECT_EQ(argumentError([&] { f.app->setScreenHeight(0); }), "Screen height must be >= 1");
    f.app->setScreenWidth(0.5);
    EXPECT_EQ(f.app->screenWidth(), 0.5) << "any size above 0 is accepted";
    f.app->setScreenWidth(540);

    f.app->init();
    EXPECT_EQ(f.app->bufferData().width(), 540);
    EXPECT_EQ(f.app->screenData().height(), 405);
    EXPECT_FALSE(f.app->bufferData().transparent());
    EXPECT_EQ(f.app->bufferData().getPixel32(10, 10), 0xFFFFFFFFu) << "white before the first drawing";
    EXPECT_EQ(f.runtime->displayBitmap(), &f.app->screenData());

    const platform::Bitmap* buffer = &f.app->bufferData();
    f.app->init();
    EXPECT_EQ(&f.app->bufferData(), buffer) << "a second init builds nothing";
    // Before init a width of 0 throws, as above; now it is neither rejected nor stored.
    f.app->setAppWidth(0);
    f.app->setScreenWidth(100);
    EXPECT_EQ(f.app->appWidth(), 540) << "setters are ignored after init";
    EXPECT_EQ(f.app->screenWidth(), 540);
}

TEST(AppBase, StartsAfterTheStringsAndTheConfiguration) {
    AppFixture f;
    f.app->init();
    // Loading takes two frames here: the first brings in the strings, the second data.xml, and the
    // application has started by the end of that second frame.
    f.runtime->frame(10);
    EXPECT_FALSE(f.app->started) << "data.xml loads only after the strings";
    EXPECT_EQ(f.app->stringManager().translateString("[HELLO]"), "Hello there");
    f.runtime->frame(10);
    EXPECT_TRUE(f.app->started);
    EXPECT_EQ(f.app->version(), "v0.9");
}

TEST(AppBase, StartUpStopsWithAMessageWhenAFileIsMissingOrBroken) {
    // Each row spoils one file and leaves the other usable, so its message has one cause. A null
    // dataXml means the file is not written. In the first row start-up ends at the strings, before
    // its valid data.xml matters.
    struct Case {
        const char* what;
        bool strings;
        const char* dataXml;
        const char* expect;
    } cases[] = {{"no strings", false, "<data/>", "[ERROR]: Unable to load strings file"},
                 {"no data.xml", true, nullptr, "[ERROR]: Unable to load data.xml"},
                 {"broken data.xml", true, "<data><version></data>",
                  "[ERROR]: Unable to read data.xml: XML parse error at line 1"}};
    for (const auto& c : cases) {
        AppFixture f(false, false);
        std::filesystem::remove_all(f.dir.path() / "properties");
        if (c.strings) {
            f.dir.write("properties/externalStrings.txt", "[A]\nb\n");
        }
        if (c.dataXml) {
            f.dir.write("data.xml", c.dataXml);
        }
        platform::log::Capture capture;
        f.app->init();
        // A good start takes two frames, so five leave room for a wrong, late start to show.
        for (int i = 0; i < 5; ++i) {
            f.runtime->frame(10);
        }
        EXPECT_FALSE(f.app->started) << c.what;
        EXPECT_TRUE(capture.contains(c.expect))
            << c.what << ": " << (capture.lines().empty() ? "" : capture.lines()[0]);
    }
}

TEST(AppBase, FixedStepsFollowTheClock) {
    AppFixture f;
    f.startUp();
    f.runtime->frame(35);
    EXPECT_EQ(f.state.updates, 3) << "35 ms run 3 steps and keep 5";
    f.runtime->frame(7);
    EXPECT_EQ(f.state.updates, 4) << "5 + 7 ms run one more and keep 2";
    // 2 + 8 ms make exactly one step: time equal to the step runs at once and leaves 0.
    f.runtime->frame(8);
    EXPECT_EQ(f.state.updates, 5);

    int drawsBefore = f.state.draws;
    int updatesBefore = f.state.updates;
    // Runs inside each step and would see a higher draw count if a drawing came between steps.
    // 2000 ms / 10 ms gives the 200 steps below, followed by one drawing.
    f.state.onUpdateDo = [&] { EXPECT_EQ(f.state.draws, drawsBefore) << "all steps run before the drawing"; };
    f.runtime->frame(2000);
    EXPECT_EQ(f.state.updates - updatesBefore, 200);
    EXPECT_EQ(f.state.draws, drawsBefore + 1);
}

TEST(AppBase, CatchUpAfterAVeryLongGapIsBounded) {
    AppFixture f;
    f.startUp();
    platform::log::Capture capture;
    // 3600005 ms come in and 3590000 are dropped, leaving 10005: 1000 steps of 10 ms and 5 ms
    // over. The 5 ms of the next frame complete step 1001.
    f.runtime->frame(3600 * 1000 + 5);
    EXPECT_EQ(f.state.updates, static_cast<int>(AppBase::MAX_CATCH_UP_TIME) / AppBase::UPDATE_STEP_TIME);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("[WARNING]: Skipped 3590000 ms of updates"));
    f.runtime->frame(5);
    EXPECT_EQ(f.state.updates, 1001) << "the fraction of a step is kept";
}

TEST(AppBase, FreezeSingleStepAndSpeedCheats) {
    AppFixture f(true);
    f.startUp();
    auto press = [&](int code) { f.runtime->keyDown(code); };

    press(platform::key::F1 + 2); // F3: stepUpdates freezes
    f.runtime->frame(50);
    EXPECT_EQ(f.state.updates, 0);
    EXPECT_GT(f.state.draws, 0) << "drawing goes on while frozen";
    // Updates are already frozen, so these presses ask for single steps; the 30 ms below would be
    // three steps in normal running.
    press(platform::key::F1 + 2);
    press(platform::key::F1 + 2);
    f.runtime->frame(30);
    EXPECT_EQ(f.state.updates, 1) << "two single steps within one step time make one";
    press(platform::key::F1 + 3); // F4: resume
    // 10 ms give one step, from 1 to 2; the 80 ms spent frozen are not made up.
    f.runtime->frame(10);
    EXPECT_EQ(f.state.updates, 2) << "resuming runs no burst";

    press(platform::key::F1 + 5); // F6: faster
    f.runtime->frame(10);
    EXPECT_EQ(f.state.updates, 4);
    // More presses than the range is wide, so both loops end at a limit: 30 above and 1 below.
    for (int i = 0; i < 40; ++i) {
        press(platform::key::F1 + 5);
    }
    EXPECT_EQ(f.app->stepsPerTick(), 30);
    for (int i = 0; i < 40; ++i) {
        press(platform::key::F1 + 4); // F5: slower
    }
    EXPECT_EQ(f.app->stepsPerTick(), 1);
}

TEST(AppBase, ShippedBindingsResolveAndFireOnlyWhileCheatsAreEnabled) {
    // `packed` is the key code times 8 plus the modifiers: z is key 90, so 720. No modifiers are
    // used here, so each value is a multiple of 8.
    struct Binding {
        const char* combo;
        const char* cheat;
        int packed;
    } shipped[] = {{"`", "globalPause", 1536},
                   {"F1", "toggleDebug", 896},
                   {"F3", "stepUpdates", 912},
                   {"F4", "resumeUpdates", 920},
                   {"F5", "slowerUpdates", 928},
                   {"F6", "fasterUpdates", 936},
                   {"4", "refreshSeedsCheat", 416},
                   {"5", "spawnAwardCheat", 424},
                   {"6", "freePlantingCheat", 432},
                   {",", "previousLevelCheat", 1504},
                   {".", "nextLevelCheat", 1520},
                   {"/", "spawnWaveCheat", 1528},
                   {"z", "spawnNormalZombieCheat", 720},
                   {"s", "spawnScreendoorZombieCheat", 664},
                   {"n", "spawnNewspaperZombieCheat", 624},
                   {"f", "spawnFootballZombieCheat", 560},
                   {"b", "spawnBucketZombieCheat", 528},
                   {"c", "spawnConeheadZombieCheat", 536},
                   {"p", "spawnPolevaultZombieCheat", 640},
                   {"g", "spawnGraveZombieCheat", 568},
                   {"u", "unlockAllModes", 680}};
    // The binding table must be the same in both rounds; only the firing depends on the flag.
    for (bool enabled : {false, true}) {
        AppFixture f(enabled);
        f.startUp();
        // With the size equal and each row found below, the table has no further bindings.
        ASSERT_EQ(f.app->cheatBindings().size(), std::size(shipped));
        std::vector<std::string> fired;
        for (const auto& b : shipped) {
            EXPECT_EQ(f.app->cheatBindings().at(b.packed), b.cheat) << b.combo;
            // Records the game's cheats in place of running them; the other bindings keep their
            // own handlers. unlockAllModes is named because the word Cheat is missing from it.
            if (std::string(b.cheat).find("Cheat") != std::string::npos ||
                std::string(b.cheat) == "unlockAllModes") {
                f.app->registerCheat(b.cheat,
                                     [&fired, name = std::string(b.cheat)] { fired.push_back(name); });
            }
        }
        f.runtime->keyDown(90);
        // Shift adds 4, giving 724, which no row binds, so the z cheat is recorded once.
        f.runtime->keyDown(90, 'Z', false, false, true);
        f.runtime->keyDown(platform::key::COMMA);
        std::vector<std::string> expected;
        if (enabled) {
            expected = {"spawnNormalZombieCheat", "previousLevelCheat"};
        }
        EXPECT_EQ(fired, expected) << "shift+z forms another key";
    }
}

TEST(AppBase, ACheatMayRegisterItsCheatsAgainWhileItRuns) {
    // A new lawn registers the cheats again from inside the old lawn's cheat.
    AppFixture f(true);
    f.startUp();
    auto state = std::make_shared<std::string>("first run");
    std::vector<std::string> fired;
    f.app->registerCheat("spawnNormalZombieCheat", [&f, &fired, state] {
        f.app->registerCheat("spawnNormalZombieCheat", [&fired] { fired.push_back("second"); });
        // The callback's own captures still live after its replacement.
        fired.push_back(*state);
    });
    // Leaves the callback's capture as the only owner, so the text would be gone if replacing the
    // callback destroyed it mid-run.
    state.reset();
    f.runtime->keyDown(90);
    f.runtime->keyDown(90);
    EXPECT_EQ(fired, (std::vector<std::string>{"first run", "second"}));
}

TEST(AppBase, KeyCombinationsPackAsTheBindingsReadThem) {
    AppFixture f;
    f.app->init();
    // Modifiers add to the key code times 8: control 1, alt 2, shift 4, so control+alt+Z is 720 +
    // 3. With two keys the last counts: A+B gives 528, the value of B. A lone ALT has no key part.
    // An empty optional is expected where the combination cannot be packed, as for SHIFT++.
    struct Case {
        const char* combo;
        std::optional<int> packed;
    } cases[] = {{"control+alt+Z", 723},
                 {"SHIFT+=", 1500},
                 {"SHIFT++", std::nullopt},
                 {"Z", 720},
                 {"z", 720},
                 {"+", 1496},
                 {"F10", std::nullopt},
                 {"f1", 896},
                 {"shift+F1", 900},
                 {"NUMPAD_0", 768},
                 {"ALT", 2},
                 {"A+B", 528}};
    for (const auto& c : cases) {
        EXPECT_EQ(f.app->packKeyCombo(c.combo), c.packed) << c.combo;
    }
}

TEST(AppBase, DebugOverlayReportsOnceASecondWhileShown) {
    AppFixture f(true);
    f.startUp();
    // This frame falls before the overlay is shown; with the 99 in the loop and the one after it,
    // it makes the 101 reported.
    f.runtime->frame(10);
    f.runtime->keyDown(platform::key::F1);
    EXPECT_EQ(f.runtime->overlayText(), "Calculating...");
    for (int i = 0; i < 99; ++i) {
        f.runtime->frame(10);
    }
    EXPECT_EQ(f.runtime->overlayText(), "Calculating...");
    f.runtime->frame(10);
    EXPECT_EQ(
        f.runtime->overlayText(),
        "v0.9 [FPS: 101] [Avg. Update Time: 0] [Avg. Render Time: 0] [Avg. Task Time: 0] [Avg. Platform "
        "Interval: 10]")
        << "frames before the overlay showed count too";
    f.runtime->keyDown(platform::key::F1);
    EXPECT_FALSE(f.runtime->overlayText());
}

TEST(AppBase, PauseKeepsUpdatingAndMasterMuteOutlastsOtherCalls) {
    AppFixture f;
    f.startUp();
    f.app->togglePause(true);
    EXPECT_TRUE(f.app->musicManager().isPaused());
    f.runtime->frame(20);
    EXPECT_EQ(f.state.updates, 2) << "pausing stops only what the application stops";
    f.app->togglePause(false);
    EXPECT_FALSE(f.app->musicManager().isPaused());

    // The second argument marks a master call: the plain unmute leaves both managers muted, and a
    // master unmute is needed to lift it.
    f.app->toggleMute(true, true);
    f.app->toggleMute(false);
    EXPECT_TRUE(f.app->musicManager().isMuted());
    EXPECT_TRUE(f.app->soundManager().isMuted());
    f.app->toggleMute(false, true);
    EXPECT_FALSE(f.app->musicManager().isMuted());
    EXPECT_FALSE(f.app->soundManager().isMuted());
}

TEST(AppBase, UpdateHooksRunBeforeTheStatesInOrder) {
    AppFixture f;
    f.startUp();
    std::string order;
    f.app->addUpdateHook([&] { order += "a"; });
    f.app->addUpdateHook([&] { order += "b"; });
    f.state.onUpdateDo = [&] { order += "S"; };
    // 20 ms are two steps, so the whole sequence appears twice; running the hooks once per frame
    // would give abSS.
    f.runtime->frame(20);
    EXPECT_EQ(order, "abSabS");
}

TEST(AppBase, LogWritesLevelsButNotLoading) {
    platform::log::Capture capture;
    AppBase::log("quiet");
    AppBase::log("loud", "ERROR");
    // Comparing the whole list also shows that the call without a level wrote nothing.
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"[ERROR]: loud"});
}
