// The busiest lawn (BusyLawn.h) over the built data folder: one update tick of the board and one drawn
// frame, each as a share of the 10 ms tick budget (the median of the repetitions). The lawn is topped up
// between batches of ticks, outside the timing, so every measured tick sees the same crowd.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"

#include "games/hix/logic/Board.h"

#include "BusyLawn.h"
#include "SummaryReporter.h"

namespace {

using hixbench::BusyLawn;

BusyLawn& lawn() {
    static BusyLawn lawn(HIX_GAME_DIR);
    return lawn;
}

void report(benchmark::State& state, BusyLawn& lawn) {
    state.counters["plants"] = static_cast<double>(lawn.livePlants());
    state.counters["zombies"] = static_cast<double>(lawn.liveZombies());
    state.counters["projectiles"] = static_cast<double>(lawn.liveProjectiles());
    state.counters["particles"] = static_cast<double>(lawn.liveParticles());
}

void BM_BusiestTick(benchmark::State& state) {
    BusyLawn& busy = lawn();
    int64_t n = 0;
    for (auto _ : state) {
        busy.board().update();
        if (++n % BusyLawn::kTopUpEvery == 0) {
            state.PauseTiming();
            busy.topUp();
            state.ResumeTiming();
        }
    }
    report(state, busy);
}
// The machine may be shared: the median of several repetitions is the figure.
constexpr int kRepetitions = 9;

BENCHMARK(BM_BusiestTick)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

void BM_BusiestFrame(benchmark::State& state) {
    BusyLawn& busy = lawn();
    busy.topUp();
    platform::Bitmap frame(540, 405, false, 0xFF000000);
    framework::Graphics2D g(frame);
    for (auto _ : state) {
        g.reset();
        busy.board().draw(g);
        benchmark::DoNotOptimize(frame);
    }
    report(state, busy);
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

// Each lawn benchmark's time per iteration as a share of the tick budget beside its goal.
class BudgetReporter : public hixbench::SummaryReporter {
protected:
    void Summarize(const std::string& name, double ms) override {
        const double share = ms / BusyLawn::kTickBudgetMs;
        const double goal = name.find("Tick") != std::string::npos ? kTickGoal : kFrameGoal;
        std::printf("%-16s %6.2f %% of the %g ms tick budget (goal <= %g %%)%s\n", name.c_str(), share * 100,
                    BusyLawn::kTickBudgetMs, goal * 100, share <= goal ? "" : "  ABOVE GOAL");
    }

private:
    static constexpr double kTickGoal = 0.02;
    static constexpr double kFrameGoal = 0.30;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
