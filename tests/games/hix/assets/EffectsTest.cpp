#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Random.h"

#include "framework/AppBase.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/particles/ParticleEmitterDefinition.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixResources.h"

#include "hixassets/Requirements.h"

namespace hix {
namespace {

using framework::ParticleEmitter;
using framework::ParticleFlags;
using framework::ParticleSystem;

// Every effect of the built package, played on the headless runtime as the game plays it.
class BuiltEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sApp = &test::BuiltGame::get().app();
        sParticles = std::make_unique<framework::ParticleManager>(sApp);
        auto& resources = sApp->resourceManager();
        resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
            return std::make_shared<HixResources>(std::move(package));
        });
        resources.loadResourceLibrary("resources.pak");
        for (int i = 0; i < 100 && resources.isLoading(); ++i) {
            test::BuiltGame::get().runtime().frame(10);
        }
    }

    static void TearDownTestSuite() { sParticles.reset(); }

    void SetUp() override {
        ASSERT_FALSE(sApp->resourceManager().isLoading());
        platform::seedRandom(7);
    }

    // Spawned and placed as every spawn site does, away from the corner.
    static std::unique_ptr<ParticleSystem> spawn(const char* id, double x = 200, double y = 200) {
        std::unique_ptr<ParticleSystem> effect = sParticles->spawnParticleSystem(id);
        effect->setPosition(x, y);
        return effect;
    }

    // A transparent screen with the effect, or one emitter of it, drawn on it.
    template <class Drawable>
    static platform::Bitmap drawn(Drawable& effect) {
        platform::Bitmap screen(540, 405, true, 0);
        framework::Graphics2D g(screen);
        effect.draw(g);
        return screen;
    }

    static inline framework::AppBase* sApp = nullptr;
    static inline std::unique_ptr<framework::ParticleManager> sParticles;

    const hixassets::Requirements mNeeds =
        hixassets::Requirements::read(test::assetsDir() / "requirements.txt");
};

// A one-shot effect must end within this many updates; a looping one must outlive it by far.
constexpr int kEndsWithin = 1000;
constexpr int kLoopsFor = 3000;
// Particles are drawn rotated, tinted and smoothed; no effect needs more than this many at once.
constexpr size_t kMostLiveParticles = 40;

// Updates left, after the next one, to the particle closest to its end; 0 with none.
double leastLifeLeft(const ParticleEmitter& emitter) {
    if (emitter.mParticleList.empty()) {
        return 0;
    }
    double least = emitter.mParticleList.front().mParticleDuration;
    for (const auto& p : emitter.mParticleList) {
        least = std::min(least, p.mParticleDuration - 1 - p.mParticleAge);
    }
    return least;
}

TEST_F(BuiltEffects, EveryEffectEndsOrLoopsAsTheCodeNeedsWithoutCuttingParticlesOff) {
    for (const char* id : HixParticles::ALL) {
        SCOPED_TRACE(id);
        const hixassets::EffectNeed* need = mNeeds.effect(id);
        ASSERT_TRUE(need);
        std::unique_ptr<ParticleSystem> effect = spawn(id);
        ASSERT_FALSE(effect->mEmitterList.empty());
        for (const auto& emitter : effect->mEmitterList) {
            SCOPED_TRACE(emitter->mEmitterDef->mName);
            EXPECT_TRUE(emitter->mEmitterDef->mImage) << "an emitter that draws nothing";
            // A trail's particles stay where they were made: any made before the owner placed
            // the effect would sit in the corner of the lawn.
            if (emitter->mEmitterDef->mParticleFlags.hasFlags(ParticleFlags::PARTICLES_DONT_FOLLOW)) {
                EXPECT_TRUE(emitter->mParticleList.empty()) << "particles left at (0, 0)";
            }
        }
        size_t mostLive = 0;
        int ticks = 0;
        for (; ticks < (need->loops ? kLoopsFor : kEndsWithin) && !effect->mDead; ++ticks) {
            std::vector<std::pair<double, double>> before;
            std::vector<bool> wasAlive;
            for (const auto& emitter : effect->mEmitterList) {
                before.emplace_back(leastLifeLeft(*emitter), emitter->mParticlesSpawned);
                wasAlive.push_back(!emitter->mDead);
            }
            effect->update();
            size_t live = 0;
            for (size_t e = 0; e < effect->mEmitterList.size(); ++e) {
                const ParticleEmitter& emitter = *effect->mEmitterList[e];
                live += emitter.mParticleList.size();
                if (wasAlive[e] && emitter.mDead) {
                    SCOPED_TRACE(emitter.mEmitterDef->mName);
                    EXPECT_GE(0, before[e].first) << "a live particle is cut off when its emitter ends";
                    EXPECT_EQ(emitter.mParticlesSpawned, before[e].second)
                        << "particles spawned only to be cut off";
                }
            }
            mostLive = std::max(mostLive, live);
        }
        EXPECT_LE(mostLive, kMostLiveParticles);
        EXPECT_EQ(effect->mDead, !need->loops) << "after " << ticks << " updates";
        if (need->loops) {
            bool showing = std::any_of(effect->mEmitterList.begin(), effect->mEmitterList.end(),
                                       [](const auto& e) { return !e->mParticleList.empty(); });
            EXPECT_TRUE(showing) << "a looping effect that shows nothing";
        }
    }
}

TEST_F(BuiltEffects, FallingPartsAreTheZombiesOwnPicturesInTheFirstEmitter) {
    // The game tints the first emitter of the arm and of the heads while their zombie is chilled:
    // that emitter must be the part itself.
    for (const char* id :
         {HixParticles::PARTICLE_ZOMBIEARM, HixParticles::PARTICLE_ZOMBIEHEAD,
          HixParticles::PARTICLE_ZOMBIEFOOTBALLHEAD, HixParticles::PARTICLE_ZOMBIENEWSPAPERHEAD,
          HixParticles::PARTICLE_ZOMBIEPOLEVALUTHEAD, HixParticles::PARTICLE_ZOMBIETRAFFICCONE,
          HixParticles::PARTICLE_ZOMBIEPAIL, HixParticles::PARTICLE_ZOMBIEHELMET,
          HixParticles::PARTICLE_ZOMBIEDOOR, HixParticles::PARTICLE_ZOMBIENEWSPAPER,
          HixParticles::PARTICLE_ZOMBIEFLAG}) {
        SCOPED_TRACE(id);
        std::unique_ptr<ParticleSystem> effect = spawn(id);
        const auto& first = *effect->mEmitterList.front();
        EXPECT_EQ(first.mEmitterDef->mImageID.rfind("IMAGE_REANIM_ZOMBIE_", 0), 0u)
            << first.mEmitterDef->mImageID;
        ASSERT_EQ(first.mParticleList.size(), 1u);

        platform::Bitmap plain = drawn(*effect->mEmitterList.front());
        effect->mEmitterList.front()->mColorOverride = framework::Color::ARGB(1, 0.29, 0.29, 1);
        platform::Bitmap chilled = drawn(*effect->mEmitterList.front());
        // Wherever the part shows, the tint leaves blue as it was and takes most of the red.
        const platform::Point at = first.mParticleList.front().mPosition;
        uint32_t before = plain.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
        uint32_t after = chilled.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
        ASSERT_GT(before >> 24, 0u) << "the part shows nothing at its centre";
        EXPECT_NEAR(static_cast<int>(after & 0xFF), static_cast<int>(before & 0xFF), 1);
        EXPECT_LE((after >> 16 & 0xFF), (before >> 16 & 0xFF) * 3 / 10 + 1);
    }
}

TEST_F(BuiltEffects, TheScreenFlashCoversTheWholeScreen) {
    std::unique_ptr<ParticleSystem> flash = spawn(HixParticles::PARTICLE_SCREENFLASH, 0, 0);
    platform::Bitmap screen = drawn(*flash);
    int weakest = 255;
    for (int y = 0; y < 405; y += 9) {
        for (int x = 0; x < 540; x += 9) {
            weakest = std::min(weakest, static_cast<int>(screen.getPixel32(x, y) >> 24));
        }
    }
    weakest = std::min({weakest, static_cast<int>(screen.getPixel32(539, 0) >> 24),
                        static_cast<int>(screen.getPixel32(0, 404) >> 24),
                        static_cast<int>(screen.getPixel32(539, 404) >> 24)});
    EXPECT_GE(weakest, 240);
}

// The rows on which the effect draws anything near x, over the given number of updates.
std::pair<int, int> rowsDrawn(ParticleSystem& effect, int x, int updates) {
    int top = 405;
    int bottom = -1;
    for (int i = 0; i < updates; ++i) {
        platform::Bitmap screen(540, 405, true, 0);
        framework::Graphics2D g(screen);
        effect.draw(g);
        for (int y = 0; y < 405; ++y) {
            for (int dx = -30; dx <= 30; ++dx) {
                if (screen.getPixel32(x + dx, y) >> 24) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    break;
                }
            }
        }
        effect.update();
    }
    return {top, bottom};
}

TEST_F(BuiltEffects, PointerArrowsStayOffWhatTheyPointAt) {
    // The tutorial arrow is placed 10 pixels below the bottom edge of a packet, at y 200 here.
    std::unique_ptr<ParticleSystem> tutorial = spawn(HixParticles::PARTICLE_SEEDPACKETPICK, 100, 210);
    auto [tutorialTop, tutorialBottom] = rowsDrawn(*tutorial, 100, 60);
    EXPECT_GE(tutorialTop, 199);
    EXPECT_LE(tutorialBottom, 250);
    // The award's arrow is placed 15 pixels above the award's top edge, at y 200 here.
    std::unique_ptr<ParticleSystem> award = spawn(HixParticles::PARTICLE_SEEDPACKET, 100, 185);
    auto [awardTop, awardBottom] = rowsDrawn(*award, 100, 60);
    EXPECT_LE(awardBottom, 201);
    EXPECT_GE(awardTop, 140);
}

} // namespace
} // namespace hix
