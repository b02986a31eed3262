#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace platform {
class HeadlessRuntime;
}

namespace hix {

class HixApp;

// Episodes of the headless game on a fresh runtime and store each: one mode per episode (a game
// begun as the menu begins it, or the title screen and menus played through), driven by random
// clicks, moves, keys and the page's callbacks from a seeded stream, with the page's requests
// answered after a random delay. A fault is a logged "[ERROR]" line, an exception out of a frame or
// an object list beyond its bound; each is printed with the seed, episode and tick that reproduce it.
class Soak {
public:
    struct Options {
        std::filesystem::path dataDir;
        uint64_t seed = 1;
        // The first episode and how many run (an episode is reproduced alone with its number).
        int64_t firstEpisode = 0;
        int64_t episodes = 1;
        int64_t ticksPerEpisode = 3000;
        // Stops after the episode running when this much wall time has passed; 0: no limit.
        double seconds = 0;
        // Every n-th frame is drawn (0: none).
        int64_t drawEvery = 7;
        bool verbose = false;
    };

    Soak(Options options, std::ostream& out);

    // Runs the episodes; the number of faults found.
    int64_t run();

private:
    // The mode an episode plays: "menu" or a ScenarioStart text.
    std::string episodeMode(int64_t episode, std::mt19937_64& rng) const;
    void runEpisode(int64_t episode);
    // A click's place: anywhere, or on a coin, a seed packet or a cell of the lawn.
    void aim(HixApp& app, std::mt19937_64& rng, double& x, double& y);
    void randomInput(platform::HeadlessRuntime& runtime, HixApp& app, std::mt19937_64& rng, double& mouseX,
                     double& mouseY);
    void checkLists(HixApp& app, int64_t episode, int64_t tick);
    void fault(int64_t episode, int64_t tick, const std::string& what);

    Options mOptions;
    std::ostream& mOut;
    int64_t mFaults = 0;
    int64_t mTicks = 0;
    int64_t mEpisodesRun = 0;
    int64_t mCallbacks = 0;
    int64_t mClicks = 0;
    int64_t mKeys = 0;
    int64_t mGamesAnnounced = 0;
    size_t mMaxZombies = 0;
    size_t mMaxRenderEntries = 0;
    size_t mMaxProjectiles = 0;
    size_t mMaxCoins = 0;
    long mMaxRssKb = 0;
    long mLibraryPeakKb = 0;
    std::string mLastFault;
};

} // namespace hix
