// The simulation speed of typical adventure levels without drawing, as a multiple of real time: the
// whole game on the headless runtime (states, board, page interface off), begun as the menu begins a
// level (level 1 is left out: its tutorial holds the waves back until the player plants by hand),
// with a defence of sunflowers and peashooters planted once play starts, then one 10 ms tick
// per iteration as the level's waves arrive.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/states/CStateManager.h"

#include "games/hix/HixMain.h"
#include "games/hix/ScenarioStart.h"
#include "games/hix/logic/Board.h"

#include "SummaryReporter.h"

namespace {

using hix::Board;

constexpr double kTickMs = 10;
constexpr double kGoal = 1000;
// A level's first minutes: the first waves on the lawn.
constexpr int kTicks = 12000;
constexpr int kMaxLeadInTicks = 6000;

class Level {
public:
    explicit Level(int level) : mRuntime(options()) {
        platform::log::setStderr(false);
        platform::seedRandom(static_cast<uint64_t>(level));
        mRuntime.scriptedHost().setAvailable(false);
        mRuntime.setDrawing(false);
        mApp = std::make_unique<hix::HixMain>();
        hix::ScenarioStart::Parse("adventure:" + std::to_string(level))->Arm(*mApp);
        for (int tick = 0; tick < kMaxLeadInTicks && !playing(); ++tick) {
            mRuntime.frame(kTickMs);
        }
        if (!playing()) {
            return;
        }
        // Sunflowers at the back, peashooters before them, on every row the level has.
        Board& board = *mApp->mBoard;
        for (int32_t row = 0; row < Board::GRIDSIZEY; ++row) {
            if (board.mPlantRow[row] != Board::PLANTROW_NORMAL) {
                continue;
            }
            board.AddPlant(0, row, Board::SEED_SUNFLOWER);
            board.AddPlant(1, row, Board::SEED_PEASHOOTER);
            board.AddPlant(2, row, Board::SEED_PEASHOOTER);
        }
    }

    bool playing() const {
        return mApp->mBoard != nullptr && mApp->mBoard->mGameScene == Board::SCENE_PLAYING &&
               topState() == hix::HixApp::STATE_PLAY_LEVEL;
    }
    void tick() { mRuntime.frame(kTickMs); }
    Board& board() const { return *mApp->mBoard; }

private:
    std::string topState() const {
        const auto* states = dynamic_cast<framework::CStateManager*>(&mApp->stateManager());
        if (states == nullptr || states->stackedStates().empty()) {
            return "";
        }
        return states->idOf(states->stackedStates().back());
    }

    static platform::HeadlessOptions options() {
        platform::HeadlessOptions options;
        options.dataDir = HIX_GAME_DIR;
        return options;
    }

    platform::HeadlessRuntime mRuntime;
    std::unique_ptr<hix::HixMain> mApp;
};

void BM_LevelTick(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    if (!level.playing()) {
        state.SkipWithError("the level did not reach play without a player");
        return;
    }
    const int32_t began = level.board().mMainCounter;
    size_t zombies = 0;
    for (auto _ : state) {
        level.tick();
        zombies = std::max(zombies, level.board().mZombies.size());
    }
    // The board's own count of played ticks, to show the level ran all along.
    state.counters["played"] = level.board().mMainCounter - began;
    state.counters["zombies"] = static_cast<double>(zombies);
}
BENCHMARK(BM_LevelTick)->Arg(2)->Arg(3)->Arg(4)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

// Each level's speed as a multiple of real time beside the goal.
class SpeedReporter : public hixbench::SummaryReporter {
protected:
    void Summarize(const std::string& name, double ms) override {
        const double speed = kTickMs / ms;
        std::printf("%-32s %8.0f x real time (goal >= %g x)%s\n", name.c_str(), speed, kGoal,
                    speed >= kGoal ? "" : "  BELOW GOAL");
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SpeedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
