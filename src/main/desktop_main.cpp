// hix: the game in a desktop window.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/Error.h"
#include "platform/Random.h"
#include "platform/sdl/SdlRuntime.h"

#include "games/hix/HixMain.h"

#include "ProgramFolder.h"

namespace {

// Hands the status back so that a caller can print and leave in one return: 0 on standard output
// for help, 2 on standard error for a bad command line.
int usage(std::ostream& out, int status) {
    out << "usage: hix [--data DIR] [--seed N] [--scale N] [--screenshot-after-frames N FILE]\n"
           "  --data DIR   the game's folder (default: the program's own folder)\n"
           "  --seed N     seed the random numbers, for a repeatable game\n"
           "  --scale N    first window size as N times 540 x 405 (1 to 8; default 2 if it fits)\n"
           "  --screenshot-after-frames N FILE   write the window's picture to FILE (PNG) after N\n"
           "               frames, then quit\n";
    return status;
}

// The number must fill the text to its end: "12x" stops at the x and fails. Empty text needs its
// own test because strtoull then ends on the terminator, and a leading minus is refused because
// strtoull would turn "-1" into a huge value.
bool parseNumber(const std::string& text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 10);
    return !text.empty() && text[0] != '-' && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    platform::SdlOptions options;
    options.dataDir = programFolder();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return usage(std::cout, 0);
        }
        // The screenshot option reads two values. With it and "10" as the only arguments, argc is
        // 3 and 1 + 2 >= 3 gives the usage text, so the second read of argv below stays in range.
        int needed = arg == "--screenshot-after-frames" ? 2 : 1;
        if (i + needed >= argc) {
            return usage(std::cerr, 2);
        }
        std::string value = argv[++i];
        unsigned long long number = 0;
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--seed" && parseNumber(value, number)) {
            platform::seedRandom(number);
        } else if (arg == "--scale" && parseNumber(value, number) && number >= 1 && number <= 8) {
            options.scale = static_cast<int>(number);
        } else if (arg == "--screenshot-after-frames" && parseNumber(value, number) && number >= 1 &&
                   number <= 100000) {
            options.screenshotAfterFrames = static_cast<int>(number);
            options.screenshotFile = argv[++i];
        } else {
            return usage(std::cerr, 2);
        }
    }
    try {
        // The runtime is built before the app and, as locals go in reverse order, destroyed after
        // it.
        platform::SdlRuntime runtime(options);
        hix::HixMain app;
        return runtime.run();
    } catch (const platform::Error& e) {
        std::cerr << "hix: " << e.what() << "\n";
        return 1;
    }
}
