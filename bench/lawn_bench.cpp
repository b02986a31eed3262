// The busiest lawn: adventure level 7 set up over the built data folder, then a plant of a mix of kinds
// on each of the 45 cells, 50 zombies spread over the lawn and some 200 live particles, while playing.
// Measures one update tick of the board and one drawn frame, each as a share of the 10 ms tick budget.
// The lawn is topped up between batches (plants, zombies, particles), and the zombies are held back
// from the mowers and the house, so every measured tick sees the same crowd.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/states/IState.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixResources.h"

#include "SummaryReporter.h"

namespace {

using hix::Board;
using hix::HixApp;

constexpr double kTickBudgetMs = 10;
constexpr size_t kZombies = 50;
constexpr size_t kParticles = 200;
constexpr int kTopUpEvery = 10;
// The zombies stand over the right half of the lawn, in the shooters' sight; those that walk this close
// to the house go back.
constexpr double kHoldBackX = 280;
constexpr double kRestartX = 500;
constexpr int32_t kZombieHealth = 1000000;

// The lawn is driven directly: no state of the game is bound.
class StatelessApp : public HixApp {
public:
    void start() override {}
};

// A state that does nothing, bound as the zombies' win in case one slips through.
class IdleState : public framework::IState {
public:
    void onEnter() override {}
    void onExit() override {}
    void onPush() override {}
    void onPop() override {}
    void update() override {}
    void draw(framework::Graphics2D&) override {}
};

constexpr int32_t kPlantKinds[] = {
    Board::SEED_PEASHOOTER, Board::SEED_REPEATER,   Board::SEED_SNOWPEA,
    Board::SEED_SUNFLOWER,  Board::SEED_WALLNUT,    Board::SEED_CHOMPER,
    Board::SEED_PUFFSHROOM, Board::SEED_FUMESHROOM, Board::SEED_SUNSHROOM,
};
constexpr int32_t kZombieKinds[] = {
    Board::ZOMBIE_NORMAL,    Board::ZOMBIE_TRAFFIC_CONE, Board::ZOMBIE_PAIL,
    Board::ZOMBIE_NEWSPAPER, Board::ZOMBIE_DOOR,         Board::ZOMBIE_FOOTBALL,
};
// The effects a busy lawn keeps alive: hits, planting dust, the frozen zombies' sparkle. The blast of
// an explosion (a few at a time, for a moment) is left out: its large particles alone would cost
// more than the rest of the frame.
const char* const kEffects[] = {
    hix::HixParticles::PARTICLE_PEASPLAT,   hix::HixParticles::PARTICLE_SNOWPEASPLAT,
    hix::HixParticles::PARTICLE_PUFFSPLAT,  hix::HixParticles::PARTICLE_PLANTING,
    hix::HixParticles::PARTICLE_ICESPARKLE,
};

class BusyLawn {
public:
    static BusyLawn& get() {
        static BusyLawn lawn;
        return lawn;
    }

    Board& board() { return *mBoard; }

    // Brings the lawn back to its crowd: a plant in every empty cell, zombies up to the count with
    // health that the plants cannot wear down, none near the house, particles up to the count.
    void topUp() {
        Board& board = *mBoard;
        board.mGameScene = Board::SCENE_PLAYING;
        board.mSunMoney = 9990;
        for (int32_t x = 0; x < Board::GRIDSIZEX; ++x) {
            for (int32_t y = 0; y < Board::GRIDSIZEY; ++y) {
                hix::CPlant* plant = board.GetPlantsOnLawn(x, y);
                if (plant == nullptr || plant->mDead) {
                    board.NewPlant(x, y, kPlantKinds[(x * Board::GRIDSIZEY + y) % std::size(kPlantKinds)]);
                }
            }
        }
        size_t alive = 0;
        for (const auto& zombie : board.mZombies) {
            if (zombie->mDead) {
                continue;
            }
            ++alive;
            zombie->mBodyHealth = kZombieHealth;
            if (zombie->mPosX < kHoldBackX) {
                zombie->mPosX = kRestartX;
            }
        }
        for (; alive < kZombies; ++alive) {
            const int32_t row = static_cast<int32_t>(mSpawned % Board::GRIDSIZEY);
            auto zombie = board.AddZombieInRow(kZombieKinds[mSpawned % std::size(kZombieKinds)], row, 0);
            zombie->mPosX = kHoldBackX + static_cast<double>((mSpawned * 37) % 240);
            zombie->mBodyHealth = kZombieHealth;
            zombie->mBodyMaxHealth = kZombieHealth;
            ++mSpawned;
        }
        // The waves would add zombies beyond the count.
        board.mZombieCountDown = 1000000;
        std::erase_if(mEffects, [](const auto& effect) { return effect->mDead; });
        while (liveParticles() < kParticles) {
            std::shared_ptr<framework::ParticleSystem> effect =
                mApp->particleManager().spawnParticleSystem(kEffects[mEffectsSpawned % std::size(kEffects)]);
            effect->setPosition(60 + static_cast<double>((mEffectsSpawned * 53) % 420),
                                80 + static_cast<double>((mEffectsSpawned * 29) % 300));
            board.mRenderManager.add(
                std::make_shared<hix::ParticleRenderable>(effect, Board::RENDER_LAYER_PARTICLE));
            mEffects.push_back(std::move(effect));
            ++mEffectsSpawned;
        }
    }

    size_t liveParticles() const {
        size_t live = 0;
        for (const auto& effect : mEffects) {
            for (const auto& emitter : effect->mEmitterList) {
                live += emitter->mParticleList.size();
            }
        }
        return live;
    }

    size_t liveZombies() const {
        return static_cast<size_t>(std::count_if(mBoard->mZombies.begin(), mBoard->mZombies.end(),
                                                 [](const auto& z) { return !z->mDead; }));
    }

private:
    BusyLawn() : mRuntime(options()) {
        platform::log::setStderr(false);
        platform::seedRandom(7);
        mApp = std::make_unique<StatelessApp>();
        mApp->setAppWidth(540);
        mApp->setAppHeight(405);
        mApp->setScreenWidth(540);
        mApp->setScreenHeight(405);
        mApp->init();
        mApp->bindState(HixApp::STATE_ZOMBIES_WON, &mZombiesWon);
        framework::ResourceManager& resources = mApp->resourceManager();
        resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
            return std::make_shared<hix::HixResources>(std::move(package));
        });
        resources.loadResourceLibrary("resources.pak");
        for (int i = 0; i < 500 && resources.isLoading(); ++i) {
            mRuntime.frame(10);
        }
        if (resources.library() == nullptr) {
            std::fprintf(stderr, "lawn_bench: the resource library did not load from %s\n", HIX_GAME_DIR);
            std::exit(1);
        }
        mApp->mGameMode = HixApp::GAMEMODE_ADVENTURE;
        mApp->mLevel = 7;
        mBoard = std::make_shared<Board>(mApp.get());
        mApp->mBoard = mBoard;
        mBoard->initLevel();
        topUp();
        // Settle: projectiles in flight, eating under way, effects spread over their lives.
        for (int tick = 0; tick < 300; ++tick) {
            mBoard->update();
            if (tick % kTopUpEvery == 0) {
                topUp();
            }
        }
        topUp();
    }

    static platform::HeadlessOptions options() {
        platform::HeadlessOptions options;
        options.dataDir = HIX_GAME_DIR;
        return options;
    }

    platform::HeadlessRuntime mRuntime;
    IdleState mZombiesWon;
    std::unique_ptr<StatelessApp> mApp;
    std::shared_ptr<Board> mBoard;
    std::vector<std::shared_ptr<framework::ParticleSystem>> mEffects;
    size_t mSpawned = 0;
    size_t mEffectsSpawned = 0;
};

void report(benchmark::State& state, BusyLawn& lawn) {
    const auto& plants = lawn.board().mPlants;
    state.counters["plants"] = static_cast<double>(
        std::count_if(plants.begin(), plants.end(), [](const auto& p) { return !p->mDead; }));
    state.counters["zombies"] = static_cast<double>(lawn.liveZombies());
    const auto& peas = lawn.board().mProjectiles;
    state.counters["projectiles"] =
        static_cast<double>(std::count_if(peas.begin(), peas.end(), [](const auto& p) { return !p->mDead; }));
    state.counters["particles"] = static_cast<double>(lawn.liveParticles());
}

void BM_BusiestTick(benchmark::State& state) {
    BusyLawn& lawn = BusyLawn::get();
    int64_t n = 0;
    for (auto _ : state) {
        lawn.board().update();
        if (++n % kTopUpEvery == 0) {
            state.PauseTiming();
            lawn.topUp();
            state.ResumeTiming();
        }
    }
    report(state, lawn);
}
BENCHMARK(BM_BusiestTick)->Unit(benchmark::kMicrosecond);

void BM_BusiestFrame(benchmark::State& state) {
    BusyLawn& lawn = BusyLawn::get();
    lawn.topUp();
    platform::Bitmap frame(540, 405, false, 0xFF000000);
    framework::Graphics2D g(frame);
    for (auto _ : state) {
        g.reset();
        lawn.board().draw(g);
        benchmark::DoNotOptimize(frame);
    }
    report(state, lawn);
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond);

// Each lawn benchmark's time per iteration as a share of the tick budget beside its goal.
class BudgetReporter : public hixbench::SummaryReporter {
protected:
    void Summarize(const std::string& name, double ms) override {
        const double share = ms / kTickBudgetMs;
        const double goal = name.find("Tick") != std::string::npos ? kTickGoal : kFrameGoal;
        std::printf("%-16s %6.2f %% of the %g ms tick budget (goal <= %g %%)%s\n", name.c_str(), share * 100,
                    kTickBudgetMs, goal * 100, share <= goal ? "" : "  ABOVE GOAL");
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
