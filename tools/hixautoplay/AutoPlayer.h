#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace platform {
class HeadlessRuntime;
}

namespace hix {

class Board;
class HixApp;
class SeedChooserScreen;

// A player of the headless game that uses only what a player has: clicks and moves at screen
// positions. It reads the game's state in-process to decide where to click. From the title screen
// it plays the adventure to its end, then clears puzzle and survival stages from the main menu,
// answering the page's requests as a page would. Every level or stage it finishes is a result; a
// lost level, a logged error or a game that stops moving ends the run as a failure.
//
// One class over three files by concern (each section below names its file); what it reads off the
// game to decide is in ScreenReading.h.
class AutoPlayer {
public:
    struct Options {
        std::filesystem::path dataDir;
        // The save store's folder; the run starts from whatever record it holds.
        std::filesystem::path storeDir;
        uint64_t seed = 1;
        bool hostOn = true;
        // Adventure levels to win before the other modes (14: the whole adventure).
        int32_t adventureLevels = 14;
        int32_t puzzleStages = 2;
        int32_t survivalStages = 2;
        // The run fails when it has not finished after this many 10 ms ticks.
        int64_t maxTicks = 4'000'000;
        // A PNG of the screen is written here when the run fails (empty: none).
        std::filesystem::path failureShot;
        // Every shotEvery ticks with a lawn, a PNG in shotDir (empty: none), to watch a run.
        std::filesystem::path shotDir;
        int64_t shotEvery = 0;
        // Every n-th frame is drawn (0: none); what the game does must not depend on it.
        int64_t drawEvery = 0;
        bool verbose = false;
    };

    struct Result {
        std::string what;
        bool won = false;
        int64_t ticks = 0;
        int64_t sun = 0;
    };

    AutoPlayer(Options options, std::ostream& out);
    ~AutoPlayer();

    // Plays until every goal is met or the run fails; true when every goal was met.
    bool run();
    const std::vector<Result>& results() const { return mResults; }

private:
    enum class Goal { Adventure, Puzzle, Survival, Done };

    // ===== The run and its results (AutoPlayer.cpp) =====

    void step();
    void handleState(const std::string& state);
    void fail(const std::string& why);
    void shoot(const std::filesystem::path& file);
    void trackResults(Board* lawn, const std::string& state);
    void beginResult(const std::string& what);
    void endResult(bool won);
    // After a level or stage: on to the next mode once this one's count is met.
    void afterResult();
    bool quotaMet() const;
    void advanceGoal();

    // ===== Clicks, and the screens around play (AutoPlayerClicks.cpp) =====

    void click(double x, double y);
    // A click on the board's own pixel place, wherever the board stands on the screen.
    void clickBoard(Board& board, double x, double y);
    void onTitle();
    void onMainMenu();
    void onSeedChooser(SeedChooserScreen& chooser);
    void onAward();
    void onDialog();
    void onOptionsMenu();
    void onUpsell();
    void leaveToMenu(Board& board);

    // ===== The plan: seeds and play (AutoPlayerPlan.cpp) =====

    std::vector<int32_t> wantedSeeds(Board& board, SeedChooserScreen& chooser) const;
    void play(Board& board);
    void collectCoins(Board& board);
    void dig(Board& board);
    bool plantNext(Board& board);
    bool bowl(Board& board);
    bool breakVase(Board& board);
    // Plants the seed in hand from a vase where it serves best.
    void plantFoundSeed(Board& board, int32_t seed);
    // Picks the packet up now; the cell is clicked on the next tick.
    bool plant(Board& board, int32_t packet, int32_t col, int32_t row);

    Options mOptions;
    std::ostream& mOut;
    std::unique_ptr<platform::HeadlessRuntime> mRuntime;
    std::unique_ptr<HixApp> mApp;

    Goal mGoal = Goal::Adventure;
    int64_t mTick = 0;
    std::string mState;
    int64_t mStateSince = 0;
    int64_t mLastClick = -1000;
    // The page's answers waiting for their tick.
    std::multimap<int64_t, std::string> mAnswers;
    // The last tick each coin was clicked, so a falling coin is not clicked every tick.
    std::map<const void*, int64_t> mCoinClicks;
    const Board* mSunBoard = nullptr;
    int32_t mLastSun = 0;
    struct Pending {
        int32_t seed;
        int32_t col;
        int32_t row;
        int64_t tick;
    };
    std::optional<Pending> mPending;
    // A cell the shovel, just picked up, clears next.
    struct Cell {
        int32_t col;
        int32_t row;
    };
    std::optional<Cell> mDig;
    // The night's lesson: the first night's chooser is filled with the day's habits.
    bool mKnowsNight = false;
    int32_t mWarningsAnswered = 0;
    bool mLeaving = false;
    int32_t mStagesCleared = 0;
    int32_t mLevelsWon = 0;
    std::optional<Result> mCurrent;
    bool mCurrentAdventure = false;
    int64_t mCurrentStart = 0;
    std::vector<Result> mResults;
    bool mFailed = false;
    std::string mFailure;
    int64_t mLastProgressTick = 0;
};

} // namespace hix
