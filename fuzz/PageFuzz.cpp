// The host page's side of the game, as headless script lines: the page's callbacks, its answers
// and its availability, with clicks, moves, keys and the wheel, against one game that lives as
// long as the fuzzer (inputs go on where the last one left the game). A line may be refused by
// the script reader (a platform::Error); anything else thrown, or an "[ERROR]" line in the log, is
// a fault: the lines that led there are printed and the program aborts.
// The game's folder is the release build's (HIX_GAME_DIR in the environment overrides it).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/headless/HeadlessScript.h"

#include "games/hix/HixMain.h"

#include "FuzzInput.h"

namespace {

// Update ticks one input may run, and a line: the game is slow to step under the sanitizers.
constexpr double kTicksPerInput = 600;
constexpr double kTicksPerLine = 200;
// The lines kept for the report of a fault.
constexpr size_t kHistory = 400;
// The title screen's start button, under its loading bar.
constexpr const char* kStartClick = "click 268 381";

const char* const kCommands[] = {"host", "host-result", "host-available", "click", "move", "down",
                                 "up",   "key",         "keyup",          "wheel", "run",  "frame"};

class Session {
public:
    explicit Session(const std::filesystem::path& gameDir)
        : mRuntime(options(gameDir)), mScript(mRuntime, mQuiet) {
        mRuntime.setDrawing(false);
        mRuntime.scriptedHost().setResult("isProxyReady", true);
        mApp = std::make_unique<hix::HixMain>();
        // From the title screen, loaded, to the main menu, so that the inputs start where the game
        // begins to play.
        for (int i = 0; i < 1000 && !mLoaded; ++i) {
            runLine("run 1");
        }
        if (!mLoaded) {
            fail("the title screen never finished loading");
        }
        for (const char* line : {kStartClick, "run 2", "host onSessionStart", "run 150"}) {
            runLine(line);
        }
    }

    // One input: its lines, then a drawn frame.
    void play(const std::string& text) {
        mHistory.push_back("# input " + std::to_string(++mInputs));
        double ticks = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream in(line);
            std::string command;
            in >> command;
            if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands)) {
                continue;
            }
            const double cost = ticksOf(command, in);
            if (ticks + cost > kTicksPerInput) {
                break;
            }
            ticks += cost;
            runLine(line);
        }
        mRuntime.setDrawing(true);
        deliver("(a drawn frame)", [this] { mRuntime.frame(0); });
        mRuntime.setDrawing(false);
    }

private:
    static platform::HeadlessOptions options(const std::filesystem::path& gameDir) {
        platform::HeadlessOptions options;
        options.dataDir = gameDir;
        return options;
    }

    // The ticks a line runs; a line that would run more than a line may is left out.
    static double ticksOf(const std::string& command, std::istringstream& rest) {
        double amount = 0;
        if (command == "run") {
            rest >> amount;
            return rest && amount >= 0 ? amount : 0;
        }
        if (command == "frame") {
            rest >> amount;
            // A length the reader refuses runs nothing; the game catches up at most 10 s of
            // updates in one frame.
            return rest && amount >= 0 && amount <= platform::HeadlessScript::MAX_FRAME_MS
                       ? std::min(amount, 10000.0) / 10
                       : 0;
        }
        return 0;
    }

    void runLine(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (ticksOf(command, in) > kTicksPerLine) {
            return;
        }
        deliver(line, [&] {
            try {
                mScript.runLine(line, ++mLineNumber);
            } catch (const platform::Error&) {
                // The script reader refused the line.
            }
        });
    }

    template <typename Run>
    void deliver(const std::string& line, Run run) {
        mHistory.push_back(line);
        if (mHistory.size() > kHistory) {
            mHistory.pop_front();
        }
        try {
            run();
        } catch (const std::exception& e) {
            fail(std::string("exception out of the line: ") + e.what());
        }
        for (const std::string& logged : mLog.lines()) {
            if (logged.find("[ERROR]") != std::string::npos) {
                fail("logged: " + logged);
            }
            mLoaded = mLoaded || logged.find("Loading complete") != std::string::npos;
        }
        mLog.clear();
    }

    [[noreturn]] void fail(const std::string& why) {
        std::cerr << "fuzz_page: " << why << "\nThe last " << mHistory.size()
                  << " lines (inputs marked; the game had run since its start):\n";
        for (const std::string& line : mHistory) {
            std::cerr << line << '\n';
        }
        std::cerr.flush();
        std::abort();
    }

    platform::log::Capture mLog;
    std::ostream mQuiet{nullptr};
    platform::HeadlessRuntime mRuntime;
    platform::HeadlessScript mScript;
    std::unique_ptr<hix::HixMain> mApp;
    std::deque<std::string> mHistory;
    int mLineNumber = 0;
    int mInputs = 0;
    bool mLoaded = false;
};

Session* gSession = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* fromEnvironment = std::getenv("HIX_GAME_DIR");
    const std::filesystem::path gameDir = fromEnvironment ? fromEnvironment : HIX_FUZZ_GAME_DIR;
    if (!std::filesystem::exists(gameDir / "main.pak") ||
        !std::filesystem::exists(gameDir / "resources.pak")) {
        std::cerr << "fuzz_page: no game in " << gameDir
                  << " (build the release preset, or set HIX_GAME_DIR)\n";
        std::exit(1);
    }
    platform::log::setStderr(false);
    platform::seedRandom(1);
    gSession = new Session(gameDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gSession->play(hixfuzz::textOf(data, size));
    return 0;
}
