// hix-soak: random play of the headless game over every mode; exits 1 on any fault.
#include <cstdlib>
#include <iostream>
#include <string>

#include "common/Number.h"
#include "hixsoak/Soak.h"

namespace {

// Prints the option list to stderr and returns 2 for main to pass on, so a wrong command line
// stays distinct from 1, a run with faults.
int usage() {
    std::cerr << "usage: hix-soak [--data DIR] [--seed N] [--episodes N] [--first-episode N] "
                 "[--episode-ticks N] [--seconds S] [--draw-every N] [--verbose]\n"
                 "  --data DIR          the game's folder (default: the build's)\n"
                 "  --episodes N        episodes to run, a fresh game each (default 1)\n"
                 "  --first-episode N   the number of the first (an episode is reproduced by its number)\n"
                 "  --episode-ticks N   10 ms ticks per episode (default 3000)\n"
                 "  --seconds S         stop after the episode running when S seconds of wall time passed\n"
                 "  --draw-every N      draw every N-th frame, 0 none (default 7)\n";
    return 2;
}

} // namespace

// Reads the options in pairs of name and value, then runs the soak once; a later option overrides
// an earlier one of the same name.
int main(int argc, char** argv) {
    hix::Soak::Options options;
    options.dataDir = HIX_GAME_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Handled before the check for a value because this option takes none.
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // A last argument with no value after it ends here, whether or not its name is known.
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        int64_t n = 0;
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--seed" && tools::parseCount(value, n)) {
            options.seed = static_cast<uint64_t>(n);
        } else if (arg == "--episodes" && tools::parseCount(value, n)) {
            options.episodes = n;
        } else if (arg == "--first-episode" && tools::parseCount(value, n)) {
            options.firstEpisode = n;
        } else if (arg == "--episode-ticks" && tools::parseCount(value, n)) {
            options.ticksPerEpisode = n;
        } else if (arg == "--seconds" && tools::parseCount(value, n)) {
            options.seconds = static_cast<double>(n);
        } else if (arg == "--draw-every" && tools::parseCount(value, n)) {
            options.drawEvery = n;
        } else {
            return usage();
        }
    }
    hix::Soak soak(options, std::cout);
    return soak.run() == 0 ? 0 : 1;
}
