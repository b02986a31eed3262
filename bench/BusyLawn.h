#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessRuntime.h"

namespace framework {
class IState;
class ParticleSystem;
} // namespace framework

namespace hix {
class Board;
class HixApp;
} // namespace hix

namespace hixbench {

// The busiest lawn: adventure level 7 set up over a built data folder, then a plant of a mix of kinds
// on each of the 45 cells, 50 zombies spread over the lawn and some 200 live particles, while playing.
// The lawn is driven directly, on the game's application without states. Both the native benchmarks
// and the web build's timing loop build it from here, so the two measure the same crowd.
class BusyLawn {
public:
    // Ticks between top-ups while measuring; topping up is never part of a measurement.
    static constexpr int kTopUpEvery = 10;
    static constexpr double kTickBudgetMs = 10;
    // The crowd a top-up brings back: a plant on each of the 9 x 5 cells, the zombies, the particles.
    static constexpr size_t kPlants = 45;
    static constexpr size_t kZombies = 50;
    static constexpr size_t kParticles = 200;

    // Loads the resource library from dataDir and settles the lawn; exits with a message when the
    // library does not load.
    explicit BusyLawn(const std::filesystem::path& dataDir);
    ~BusyLawn();
    BusyLawn(const BusyLawn&) = delete;
    BusyLawn& operator=(const BusyLawn&) = delete;

    hix::Board& board() { return *mBoard; }

    // Brings the lawn back to its crowd: a plant in every empty cell, zombies up to the count with
    // health that the plants cannot wear down, none near the house, particles up to the count.
    void topUp();

    // Empty while the lawn holds its crowd (as it does right after a top-up), else what it lacks.
    std::string shortfall() const;

    size_t livePlants() const;
    size_t liveZombies() const;
    size_t liveProjectiles() const;
    size_t liveParticles() const;

private:
    platform::HeadlessRuntime mRuntime;
    std::unique_ptr<framework::IState> mZombiesWon;
    std::unique_ptr<hix::HixApp> mApp;
    std::shared_ptr<hix::Board> mBoard;
    std::vector<std::shared_ptr<framework::ParticleSystem>> mEffects;
    size_t mSpawned = 0;
    size_t mEffectsSpawned = 0;
};

} // namespace hixbench
