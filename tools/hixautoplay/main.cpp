// hix-autoplay: plays the headless game from its title screen through the adventure and then
// puzzle and survival stages; prints each level's result and exits 1 unless every goal was met.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "common/Number.h"
#include "hixautoplay/AutoPlayer.h"

namespace {

// Returns 2 so that main can end with it directly, which keeps a bad command line apart from 1, a
// run that missed its goals.
int usage() {
    std::cerr << "usage: hix-autoplay [--data DIR] [--store DIR] [--seed N] [--levels N] [--puzzle N] "
                 "[--survival N] [--max-ticks N] [--draw-every N] [--page on|off] [--failure-shot FILE] "
                 "[--shots DIR N] "
                 "[--verbose]\n"
                 "  --data DIR      the game's folder (default: the build's)\n"
                 "  --store DIR     the save store's folder (default: a fresh one, removed at the end)\n"
                 "  --levels N      adventure levels to win first (default 14, the whole adventure)\n"
                 "  --puzzle N      puzzle stages to clear next (default 2)\n"
                 "  --survival N    survival stages to clear last (default 2)\n"
                 "  --draw-every N  draw every N-th frame (default 0: none; the play is the same)\n"
                 "  --page on|off   the portal page's interface (default on)\n"
                 "  --failure-shot FILE  the screen when the run fails, as a PNG\n"
                 "  --shots DIR N   the screen every N ticks of a lawn, as PNGs in DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    hix::AutoPlayer::Options options;
    options.dataDir = HIX_GAME_DIR;
    // Decides whether the store folder may be deleted. Only --store clears it, so a folder named
    // by the caller is never wiped.
    bool ownStore = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Every option other than --verbose needs a value, so one standing last on the line is
        // refused here, before argv is read past its arguments.
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        int64_t n = 0;
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--store") {
            options.storeDir = value;
            ownStore = false;
        } else if (arg == "--seed" && tools::parseCount(value, n)) {
            // Each numeric test is part of its branch condition, so a value that fails it falls
            // through the rest of the chain to usage(). For example, --levels 15 parses but is
            // over 14, matches no later branch, and the program exits with 2.
            options.seed = static_cast<uint64_t>(n);
        } else if (arg == "--levels" && tools::parseCount(value, n) && n <= 14) {
            options.adventureLevels = static_cast<int32_t>(n);
        } else if (arg == "--puzzle" && tools::parseCount(value, n)) {
            options.puzzleStages = static_cast<int32_t>(n);
        } else if (arg == "--survival" && tools::parseCount(value, n)) {
            options.survivalStages = static_cast<int32_t>(n);
        } else if (arg == "--draw-every" && tools::parseCount(value, n)) {
            options.drawEvery = n;
        } else if (arg == "--max-ticks" && tools::parseCount(value, n)) {
            options.maxTicks = n;
        } else if (arg == "--page" && (value == "on" || value == "off")) {
            // Values other than on and off are refused, so a misspelt one can't quietly count as
            // off.
            options.hostOn = value == "on";
        } else if (arg == "--shots" && i + 1 < argc && tools::parseCount(argv[i + 1], n) && n > 0) {
            options.shotDir = value;
            options.shotEvery = n;
            // This option takes two values. In "--shots out 50", i already stands on "out" and the
            // count is read from i + 1, so the extra step keeps the loop from taking 50 for an
            // option.
            ++i;
        } else if (arg == "--failure-shot") {
            options.failureShot = value;
        } else {
            return usage();
        }
    }
    // Passing an error_code makes the remove and create calls below store a failure in it instead
    // of throwing.
    std::error_code error;
    if (ownStore) {
        // A store of its own, so the run starts from a new player's record whatever ran before.
        options.storeDir = std::filesystem::temp_directory_path() /
                           ("hix-autoplay-" + std::to_string(static_cast<long long>(::getpid())));
        // Process ids are reused, so a run that was cut short may have left a folder of the same
        // name.
        std::filesystem::remove_all(options.storeDir, error);
    }
    // Runs for both kinds of store, and after the removal above, so the folder is there before the
    // player starts. A folder that already exists is left as it is.
    std::filesystem::create_directories(options.storeDir, error);
    hix::AutoPlayer player(options, std::cout);
    // The result is held so that the temporary store can be removed before returning, whether the
    // run was won or lost.
    const bool won = player.run();
    if (ownStore) {
        std::filesystem::remove_all(options.storeDir, error);
    }
    return won ? 0 : 1;
}
