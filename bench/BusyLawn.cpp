#include "BusyLawn.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Random.h"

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

namespace hixbench {

namespace {

using hix::Board;
using hix::HixApp;

static_assert(BusyLawn::kPlants == static_cast<size_t>(Board::GRIDSIZEX * Board::GRIDSIZEY));

// Effects a top-up may start: a bound, should effects come to start without particles.
constexpr size_t kMaxEffectsPerTopUp = BusyLawn::kParticles;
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

platform::HeadlessOptions options(const std::filesystem::path& dataDir) {
    platform::HeadlessOptions options;
    options.dataDir = dataDir;
    return options;
}

template <typename List>
size_t countLive(const List& list) {
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [](const auto& item) { return !item->mDead; }));
}

// The board's own look-up gives the first plant of the cell, which may be a dead one ahead of a
// live one; the lawn must not get a second plant there.
bool hasLivePlant(Board& board, int32_t x, int32_t y) {
    return std::any_of(board.mPlants.begin(), board.mPlants.end(), [x, y](const auto& plant) {
        return !plant->mDead && plant->getCol() == x && plant->getRow() == y;
    });
}

} // namespace

BusyLawn::BusyLawn(const std::filesystem::path& dataDir)
    : mRuntime(options(dataDir)), mZombiesWon(std::make_unique<IdleState>()) {
    platform::log::setStderr(false);
    platform::seedRandom(7);
    mApp = std::make_unique<StatelessApp>();
    mApp->setAppWidth(540);
    mApp->setAppHeight(405);
    mApp->setScreenWidth(540);
    mApp->setScreenHeight(405);
    mApp->init();
    mApp->bindState(HixApp::STATE_ZOMBIES_WON, mZombiesWon.get());
    framework::ResourceManager& resources = mApp->resourceManager();
    resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<hix::HixResources>(std::move(package));
    });
    resources.loadResourceLibrary("resources.pak");
    for (int i = 0; i < 500 && resources.isLoading(); ++i) {
        mRuntime.frame(10);
    }
    if (resources.library() == nullptr) {
        std::fprintf(stderr, "busiest lawn: the resource library did not load from %s\n",
                     dataDir.string().c_str());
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

BusyLawn::~BusyLawn() = default;

void BusyLawn::topUp() {
    Board& board = *mBoard;
    board.mGameScene = Board::SCENE_PLAYING;
    board.mSunMoney = 9990;
    for (int32_t x = 0; x < Board::GRIDSIZEX; ++x) {
        for (int32_t y = 0; y < Board::GRIDSIZEY; ++y) {
            if (!hasLivePlant(board, x, y)) {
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
    for (size_t started = 0; liveParticles() < kParticles && started < kMaxEffectsPerTopUp; ++started) {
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

std::string BusyLawn::shortfall() const {
    const size_t plants = livePlants();
    const size_t zombies = liveZombies();
    const size_t particles = liveParticles();
    if (plants == kPlants && zombies == kZombies && particles >= kParticles) {
        return "";
    }
    return std::to_string(plants) + " plants, " + std::to_string(zombies) + " zombies and " +
           std::to_string(particles) + " particles where a top-up brings " + std::to_string(kPlants) + ", " +
           std::to_string(kZombies) + " and at least " + std::to_string(kParticles);
}

size_t BusyLawn::livePlants() const {
    return countLive(mBoard->mPlants);
}

size_t BusyLawn::liveZombies() const {
    return countLive(mBoard->mZombies);
}

size_t BusyLawn::liveProjectiles() const {
    return countLive(mBoard->mProjectiles);
}

size_t BusyLawn::liveParticles() const {
    size_t live = 0;
    for (const auto& effect : mEffects) {
        for (const auto& emitter : effect->mEmitterList) {
            live += emitter->mParticleList.size();
        }
    }
    return live;
}

} // namespace hixbench
