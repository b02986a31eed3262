/*
 * Drives ParticleManager through real spawns against an application fixture, with one descriptor
 * that counts how often it is read and can be made to throw. A spawn by id looks the resource up,
 * reads the descriptor on first use and builds a new system on the definition that results. The
 * tests pin what is shared between spawns, what an id without an effect reports, and how a failed
 * read is remembered until retry() is called.
 */
#include "framework/resources/particles/ParticleManager.h"

#include <gtest/gtest.h>

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleDescriptor.h"

#include "ParticleTestSupport.h"

using namespace framework;
using framework::test::constant;
using framework::test::emitterDef;
using framework::test::errorOf;

namespace {

// A descriptor that counts its reads and can be told to fail.
class CountingDescriptor : public ParticleDescriptor {
public:
    // The count goes up before the throw, so failed reads are counted too; it is mutable because
    // this override is const.
    std::shared_ptr<ParticleDefinition> createData(AppBase&) const override {
        ++reads;
        if (fail) {
            throw platform::Error("damaged effect");
        }
        auto emitter = emitterDef();
        emitter->mSpawnMinActive = constant(3);
        return test::definitionOf(std::move(emitter));
    }
    mutable int reads = 0;
    bool fail = false;
};

// Members are built before the constructor body, so manager takes its application pointer before
// startUp() runs, while descriptor already exists when the body registers it.
struct ManagerFixture : hixtest::AppFixture {
    ManagerFixture() {
        startUp();
        app->resourceManager().setResource("PARTICLE_PUFF", descriptor);
    }
    std::shared_ptr<CountingDescriptor> descriptor = std::make_shared<CountingDescriptor>();
    ParticleManager manager{app.get()};
};

} // namespace

TEST(ParticleManager, ReadsAnEffectOnceAndSharesItsDefinition) {
    ManagerFixture f;
    auto a = f.manager.spawnParticleSystem("PARTICLE_PUFF");
    auto b = f.manager.spawnParticleSystem("PARTICLE_PUFF");
    EXPECT_EQ(f.descriptor->reads, 1);
    EXPECT_EQ(a->mParticleDef, b->mParticleDef);
    // After the first spawn the resource manager hands out the definition under the same id, in
    // place of the descriptor.
    EXPECT_EQ(
        std::dynamic_pointer_cast<ParticleDefinition>(f.app->resourceManager().getResource("PARTICLE_PUFF")),
        a->mParticleDef);
    ASSERT_EQ(a->mEmitterList.size(), 1u);
    // The definition is shared but the emitters are not, so two running effects keep separate
    // particles and ages.
    EXPECT_NE(a->mEmitterList[0].get(), b->mEmitterList[0].get());
    EXPECT_EQ(a->mEmitterList[0]->mParticleList.size(), 3u) << "the first update has run";
    EXPECT_EQ(a->mEmitterList[0]->mSystemAge, 0);
    EXPECT_FALSE(a->mDead);
}

TEST(ParticleManager, IdsWithoutAnEffect) {
    ManagerFixture f;
    // A resource of another kind under a known id must give the same message as an id that nobody
    // registered.
    f.app->imageManager().addDescriptor(
        "IMAGE_PUFF", std::make_shared<ImageDescriptor>([] { return platform::Bitmap(2, 2); }));
    EXPECT_EQ(errorOf([&] { f.manager.spawnParticleSystem("PARTICLE_NONE"); }),
              "Particle type 'PARTICLE_NONE' is not loaded!");
    EXPECT_EQ(errorOf([&] { f.manager.spawnParticleSystem("IMAGE_PUFF"); }),
              "Particle type 'IMAGE_PUFF' is not loaded!");
}

TEST(ParticleManager, AFailedReadKeepsTheDescriptorAndIsReadAgainOnlyWhenRetried) {
    ManagerFixture f;
    f.descriptor->fail = true;
    EXPECT_EQ(errorOf([&] { f.manager.spawnParticleSystem("PARTICLE_PUFF"); }), "damaged effect");
    EXPECT_EQ(f.app->resourceManager().getResource("PARTICLE_PUFF"), f.descriptor);
    f.descriptor->fail = false;
    // Clearing the flag alone changes nothing: the spawn repeats the stored error without calling
    // createData(), so reads stays at 1 until retry() allows a second one.
    EXPECT_EQ(errorOf([&] { f.manager.spawnParticleSystem("PARTICLE_PUFF"); }), "damaged effect");
    EXPECT_EQ(f.descriptor->reads, 1) << "a failed read is not repeated on every spawn";
    f.app->resourceManager().retry("PARTICLE_PUFF");
    EXPECT_NE(f.manager.spawnParticleSystem("PARTICLE_PUFF"), nullptr);
    EXPECT_EQ(f.descriptor->reads, 2);
}
