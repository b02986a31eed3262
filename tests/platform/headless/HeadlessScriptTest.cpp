/*
 * Drives the headless runtime from text scripts and checks what the program sees, what the script
 * prints and how failures are reported. A script line becomes a clock step, an input event or an
 * exchange with the host page, and listeners on the stage record the effects in order. A bad
 * script line throws an Error that names the line, while an error thrown inside a listener is
 * logged and the run goes on.
 */
#include "platform/headless/HeadlessScript.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Png.h"

using namespace platform;

namespace {

// Each call builds a new runner, so line numbers start at 1 again, while the clock and the
// listeners stay in the caller's runtime. If the script throws, the output gathered so far is lost
// with the stream.
std::string runScript(HeadlessRuntime& runtime, const std::string& script) {
    std::ostringstream out;
    HeadlessScript runner(runtime, out);
    std::istringstream in(script);
    runner.run(in);
    return out.str();
}

} // namespace

TEST(HeadlessScript, DrivesFramesInputAndTheHostPage) {
    log::setStderr(false);
    HeadlessRuntime runtime;
    std::vector<std::string> seen;
    runtime.stage().addEventListener(Event::ENTER_FRAME, [&](const Event&) {
        seen.push_back("frame@" + std::to_string(static_cast<int>(runtime.now())));
    });
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE}) {
        // `type` ends with its pass of the loop, so it is captured by value; `seen` lives through
        // the whole script and is captured by reference.
        runtime.stage().addEventListener(type, [&, type](const Event& e) {
            auto& m = static_cast<const MouseEvent&>(e);
            seen.push_back(std::string(type) + " " + std::to_string(static_cast<int>(m.x)) + "," +
                           std::to_string(static_cast<int>(m.y)));
        });
    }
    runtime.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](const Event& e) {
        auto& k = static_cast<const KeyboardEvent&>(e);
        seen.push_back("key " + std::to_string(k.keyCode) + " " + std::to_string(k.charCode) +
                       (k.ctrlKey ? " ctrl" : "") + (k.shiftKey ? " shift" : ""));
        runtime.host().call("keyPressed", std::to_string(k.keyCode));
    });
    runtime.host().addCallback("onGamePause", [&](const std::optional<std::string>& arg) {
        seen.push_back("paused " + arg.value_or("-"));
        log::write("INFO", "pause from page");
    });

    // The clock reads 35 after the first frame, `run 2` adds two steps of 10 ms (45 and 55), and
    // the last frame adds 1 to give 56. A click is a press and a release at one point. What
    // follows the callback's name, here `a b`, arrives as a single argument.
    std::string out = runScript(runtime, R"(# a comment
frame 35
run 2
click 10 20
move 5 6
key 70 102 ctrl shift
host onGamePause a b
host unknownCallback
frame 1
)");
    EXPECT_EQ(seen, (std::vector<std::string>{"frame@35", "frame@45", "frame@55", "mouseDown 10,20",
                                              "mouseUp 10,20", "mouseMove 5,6", "key 70 102 ctrl shift",
                                              "paused a b", "frame@56"}))
        << "the page's call waits for the next frame";
    // The callback ran inside the last frame's queue drain, before the frame event.
    EXPECT_NE(out.find("call keyPressed 70\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[INFO]: pause from page\n"), std::string::npos) << out;
    EXPECT_NE(out.find("host: the game registered no callback 'unknownCallback'"), std::string::npos) << out;
}

TEST(HeadlessScript, BadLinesNameTheirLineNumber) {
    HeadlessRuntime runtime;
    struct Case {
        const char* script;
        const char* expect;
    } cases[] = {{"run 1\njump 3\n", "line 2: unknown command 'jump'"},
                 {"frame x\n", "line 1: 'x' is not a number"},
                 {"run 1\nframe nan\n", "line 2: a frame lasts 0 to 3600000 ms, not 'nan'"},
                 {"frame inf\n", "line 1: a frame lasts 0 to 3600000 ms, not 'inf'"},
                 {"frame -inf\n", "line 1: a frame lasts 0 to 3600000 ms, not '-inf'"},
                 {"frame 1e308\n", "line 1: a frame lasts 0 to 3600000 ms, not '1e308'"},
                 {"frame 3600000.5\n", "line 1: a frame lasts 0 to 3600000 ms, not '3600000.5'"},
                 {"frame -10\n", "line 1: a frame lasts 0 to 3600000 ms, not '-10'"},
                 {"\n\nclick 1\n", "line 3: 'click' takes 2 arguments"},
                 {"key 65 97 hyper\n", "line 1: unknown key modifier"},
                 {"shot /tmp/none.png\n", "line 1: there is no picture yet"}};
    for (const auto& c : cases) {
        try {
            runScript(runtime, c.script);
            ADD_FAILURE() << c.script;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST(HeadlessScript, ImpossibleFrameLengthsLeaveTheClockAlone) {
    HeadlessRuntime runtime;
    // Both ends of the range are accepted and fractions are kept: 0 + 3600000 + 0.5 is exact in a
    // double.
    runScript(runtime, "frame 0\nframe 3600000\nframe 0.5\n");
    EXPECT_EQ(runtime.now(), 3600000.5);
    for (const char* line : {"frame nan\n", "frame 1e308\n", "frame -1\n"}) {
        EXPECT_THROW(runScript(runtime, line), Error) << line;
    }
    // Had a refused length reached the clock, this step would be lost: NaN + 10 is NaN, and 1e308
    // + 10 is still 1e308.
    runScript(runtime, "run 1\n");
    EXPECT_EQ(runtime.now(), 3600010.5) << "the clock still moves";
}

// The page's answers reach the game as the browser's bridge gives them: an answer nested deeper
// than the bound is no answer, however deep (copying or writing one recurses per level).
TEST(HeadlessScript, PageAnswersNestedTooDeepAreNoAnswer) {
    log::setStderr(false);
    HeadlessRuntime runtime;
    auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string objects;
    // Wraps the number 1 in 65 objects, one level more than the bound.
    for (int i = 0; i < 65; ++i) {
        objects += "{\"a\":";
    }
    objects += "1" + std::string(65, '}');
    // Arrays and objects count together: in the mixed case one array, one object and 63 arrays
    // make 65 levels. The case with 200000 levels could exhaust the stack if anything on the way
    // recursed once per level before the check.
    struct Case {
        std::string json;
        bool answered;
    } cases[] = {
        {"true", true},
        {arrays(64), true},
        {arrays(65), false},
        {objects, false},
        {"[1,{\"a\":" + arrays(63) + "}]", false},
        {arrays(200000), false},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier warning from satisfying this case's check.
        log::Capture capture;
        runScript(runtime, "host-result isReady " + c.json + "\n");
        nlohmann::json answer = runtime.host().callWithResult("isReady");
        // Only the start of the text goes into a failure message, since the longest case has
        // 400000 characters.
        EXPECT_EQ(answer.is_null(), !c.answered) << c.json.substr(0, 80);
        EXPECT_EQ(capture.contains("[WARN]: The page's answer to isReady is nested deeper than 64 levels; "
                                   "taken as no answer"),
                  !c.answered)
            << c.json.substr(0, 80);
    }
    EXPECT_EQ(runtime.host().callWithResult("isReady"), nullptr) << "asked again, still no answer";
    EXPECT_THROW(runScript(runtime, "host-result isReady [[]\n"), Error) << "a line that is not JSON";
}

// An output that keeps what had been written at each flush.
class FlushLog : public std::stringbuf {
public:
    std::vector<std::string> flushed;

protected:
    // Flushing the stream ends up here. `str()` gives everything written since the beginning, so
    // each entry repeats the ones before it. Returning 0 means success; -1 would mark the stream
    // as bad.
    int sync() override {
        flushed.push_back(str());
        return 0;
    }
};

TEST(HeadlessScript, ProbesPrintTheProgramsStateAndEveryLineIsFlushed) {
    HeadlessRuntime runtime;
    FlushLog log;
    std::ostream out(&log);
    HeadlessScript runner(runtime, out);
    int probes = 0;
    runner.setProbe([&] { return "{\"n\":" + std::to_string(++probes) + "}"; });
    std::istringstream in("probe\nrun 1\n# note\nprobe\n");
    runner.run(in);
    // Four lines give four flushes, including the two that print nothing: `run 1` and the comment
    // repeat the first entry unchanged. The counter also shows that the probe is called once per
    // `probe` line.
    EXPECT_EQ(log.flushed,
              (std::vector<std::string>{"probe {\"n\":1}\n", "probe {\"n\":1}\n", "probe {\"n\":1}\n",
                                        "probe {\"n\":1}\nprobe {\"n\":2}\n"}));

    // The probe belongs to the runner, not to the runtime: this one shares the runtime with the
    // first and still has none.
    HeadlessScript bare(runtime, out);
    std::istringstream probe("probe\n");
    try {
        bare.run(probe);
        ADD_FAILURE() << "a program without a probe";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("line 1: this program has no probe"), std::string::npos)
            << e.what();
    }
    std::istringstream extra("probe now\n");
    EXPECT_THROW(runner.run(extra), Error);
}

TEST(HeadlessScript, ShotWritesTheDisplayedPicture) {
    HeadlessRuntime runtime;
    Bitmap screen(4, 3, false, 0xFF336699);
    // Without a display a `shot` line fails with "there is no picture yet", so this has to come
    // first.
    runtime.setDisplay(&screen, 4, 3);
    auto file = std::filesystem::temp_directory_path() / "hix-shot-test.png";
    std::string out = runScript(runtime, "shot " + file.string() + "\n");
    EXPECT_NE(out.find("shot "), std::string::npos);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Bitmap back = decodePng(bytes);
    EXPECT_EQ(back.width(), 4);
    // The last pixel of the 4 by 3 picture: it is right only if the file holds all rows and the
    // colour survives encoding unchanged.
    EXPECT_EQ(back.getPixel32(3, 2), 0xFF336699u);
    std::filesystem::remove(file);
}

TEST(HeadlessRuntime, EventErrorsAreLoggedAndTheRuntimeGoesOn) {
    HeadlessRuntime runtime;
    int frames = 0;
    runtime.stage().addEventListener(Event::ENTER_FRAME, [&](const Event&) {
        ++frames;
        throw Error("frame failed");
    });
    // This listener throws a standard exception and the one above the platform's Error; both have
    // to be caught at the event, or the second frame would not run.
    runtime.stage().addEventListener(MouseEvent::MOUSE_DOWN,
                                     [&](const Event&) { throw std::runtime_error("bad click"); });
    log::Capture capture;
    runtime.frame(10);
    runtime.mouseDown(1, 1);
    runtime.frame(10);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[ERROR]: frame failed", "[ERROR]: bad click",
                                                         "[ERROR]: frame failed"}));
}

TEST(HeadlessRuntime, OnlyWebLinksOpen) {
    HeadlessRuntime runtime;
    log::Capture capture;
    runtime.openLink("https://example.org/x?icid=1");
    runtime.openLink("file:///etc/passwd");
    runtime.openLink("javascript:alert(1)");
    // The scheme is right but the address holds a space, so looking at the scheme alone is not
    // enough. Each of the three refused links adds one log line.
    runtime.openLink("http:// spaced");
    EXPECT_EQ(runtime.openedLinks(), std::vector<std::string>{"https://example.org/x?icid=1"});
    EXPECT_EQ(capture.lines().size(), 3u);
}
