// hix-headless: the game on the virtual clock, driven by a scenario script.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/headless/HeadlessScript.h"

#include "games/hix/HixMain.h"
#include "games/hix/HixProbe.h"
#include "games/hix/ScenarioStart.h"

#include "ProgramFolder.h"

namespace {

int usage() {
    std::cerr
        << "usage: hix-headless [--data DIR] [--seed N] [--store DIR] [--start MODE[:LEVEL]] [--draw "
           "all|shots] [--report-speed] "
           "--script FILE|-\n"
           "  --data DIR    the game's folder (default: the program's own folder)\n"
           "  --start MODE[:LEVEL]  once loaded, begin that game (adventure[:1..14], survival, puzzle)\n"
           "  --draw shots  draw only the frames that are shot (default: every frame)\n"
           "  --report-speed  at the end, print on stderr the 10 ms ticks run per second of wall time\n";
    return 2;
}

} // namespace

// Reads the options, builds the runtime, script runner and game, then lets the script drive them
// to its end. The status is 0 on success, 1 when the script file cannot be opened and 2 for a bad
// command line or an Error raised while the script runs.
int main(int argc, char** argv) {
    platform::HeadlessOptions options;
    options.dataDir = programFolder();
    std::string scriptPath;
    std::optional<hix::ScenarioStart> start;
    bool drawShotsOnly = false;
    bool reportSpeed = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The one option without a value, so it is handled before the test that a value follows.
        if (arg == "--report-speed") {
            reportSpeed = true;
            continue;
        }
        if (i + 1 >= argc) {
            return usage();
        }
        std::string value = argv[++i];
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--store") {
            options.storeDir = value;
        } else if (arg == "--seed") {
            char* end = nullptr;
            unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
            // strtoull stops at the first character it cannot use, so "7a" is refused here; empty
            // text is tested apart, since it ends on the terminator at once.
            if (value.empty() || *end != '\0') {
                return usage();
            }
            platform::seedRandom(seed);
        } else if (arg == "--start") {
            start = hix::ScenarioStart::Parse(value);
            if (!start) {
                return usage();
            }
        } else if (arg == "--draw") {
            if (value != "all" && value != "shots") {
                return usage();
            }
            drawShotsOnly = value == "shots";
        } else if (arg == "--script") {
            scriptPath = value;
        } else {
            return usage();
        }
    }
    if (scriptPath.empty()) {
        return usage();
    }
    // Declared outside the branch because script may refer to it until main returns; with "-" it
    // stays unopened and standard input is read instead.
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "hix-headless: cannot read " << scriptPath << "\n";
            return 1;
        }
    }
    std::istream& script = scriptPath == "-" ? std::cin : file;

    platform::log::setStderr(false);
    platform::HeadlessRuntime runtime(options);
    runtime.setDrawing(!drawShotsOnly);
    platform::HeadlessScript runner(runtime, std::cout);
    hix::HixMain app;
    // The requested game is armed before the script's first line runs.
    if (start) {
        start->Arm(app);
    }
    // The probe holds app by reference, so it may be called only while app exists.
    runner.setProbe([&app] { return hix::HixProbe::ProbeLine(app); });
    // Taken after the set-up, so the speed covers the script alone; a steady clock is unaffected
    // by changes to the system time.
    const auto began = std::chrono::steady_clock::now();
    try {
        runner.run(script);
    } catch (const platform::Error& e) {
        std::cerr << "hix-headless: " << scriptPath << ": " << e.what() << "\n";
        return 2;
    }
    if (reportSpeed) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // One tick is 10 ms of virtual time, so 100 ticks make a second. A run of 60000 ms that
        // takes 2 s counts 6000 ticks, 3000 per second, 30 times real time; the floor of 1e-9
        // below keeps a zero duration from dividing.
        const double ticks = runtime.now() / 10;
        std::cerr << "hix-headless: " << static_cast<int64_t>(ticks) << " ticks in " << seconds
                  << " s: " << static_cast<int64_t>(ticks / std::max(seconds, 1e-9)) << " ticks per second ("
                  << static_cast<int64_t>(ticks / 100 / std::max(seconds, 1e-9)) << " times real time)\n";
    }
    return 0;
}
