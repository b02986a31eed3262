/*
 * Runs one-emitter systems update by update and compares emission, motion, fields and lifetimes
 * with values worked out by hand. A definition goes through systemOf(), which seeds the random
 * stream and initialises the system; creation already performs the first update, so expected
 * values start one step in. Rates and speeds are per second while an update covers a hundredth of
 * one, so a speed of 100 moves a particle by 1 per update. Time values run from 0 to 1 as age
 * divided by duration minus one. New particles go to the front of the list.
 */
#include "framework/resources/particles/ParticleSystem.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

#include "framework/TestSupport.h"

#include "ParticleTestSupport.h"

using namespace framework;
using framework::test::constant;
using framework::test::emitterDef;
using framework::test::errorOf;
using framework::test::keys;
using framework::test::systemOf;

namespace {

constexpr double kPi = std::numbers::pi;

// Uses at() so that a system left without emitters throws instead of reading past the list. The
// reference is good only while the system keeps that emitter, which die() ends.
ParticleEmitter& emitterOf(ParticleSystem& system) {
    return *system.mEmitterList.at(0);
}

std::deque<Particle>& particlesOf(ParticleSystem& system) {
    return emitterOf(system).mParticleList;
}

// An emitter that spawns exactly one resting particle at creation, which lives long.
std::unique_ptr<ParticleEmitterDefinition> oneParticle() {
    auto def = emitterDef(1000);
    def->mSpawnMinActive = constant(1);
    // The launch cap keeps an expired particle from being replaced to satisfy the minimum, so
    // tests can hold a reference to it or expect an empty list afterwards.
    def->mSpawnMaxLaunched = constant(1);
    return def;
}

// Only the address of the type is kept, so it must outlive the field. A null type cannot be passed
// here; tests that need one overwrite mFieldType afterwards.
ParticleField fieldOf(const ParticleFieldType& type, FloatParameterTrack x, FloatParameterTrack y) {
    ParticleField field;
    field.mFieldType = &type;
    field.mX = std::move(x);
    field.mY = std::move(y);
    return field;
}

} // namespace

// A rate of 150 is 1.5 particles per update, and the fraction carries over: the running totals
// 1.5, 3, 4.5 and 6 give 1, 3, 4 and 6 whole particles, hence batches of 1, 2, 1, 2. The first
// batch belongs to the update made at creation.
TEST(ParticleSystem, EmissionFollowsTheRate) {
    auto def = emitterDef();
    def->mSpawnRate = constant(150);
    auto system = systemOf(std::move(def));
    ParticleEmitter& e = emitterOf(*system);
    std::vector<double> batches{e.mParticlesSpawned};
    for (int i = 0; i < 5; ++i) {
        double before = e.mParticlesSpawned;
        system->update();
        batches.push_back(e.mParticlesSpawned - before);
    }
    EXPECT_EQ(batches, (std::vector<double>{1, 2, 1, 2, 1, 2}));
}

// The maximum wins over the minimum, and -1 lifts it. A track without nodes is not the same as -1:
// it evaluates to 0 and lets nothing spawn.
TEST(ParticleSystem, SpawnBounds) {
    struct Case {
        const char* what;
        FloatParameterTrack minActive, maxActive;
        size_t live;
    } cases[] = {
        {"minimum above maximum", constant(10), constant(5), 5},
        {"no maximum", constant(10), constant(-1), 10},
        {"maximum track without nodes", constant(10), {}, 0},
        {"negative minimum", constant(-4), constant(-1), 0},
    };
    for (Case& c : cases) {
        auto def = emitterDef();
        def->mSpawnMinActive = c.minActive;
        def->mSpawnMaxActive = c.maxActive;
        auto system = systemOf(std::move(def));
        EXPECT_EQ(particlesOf(*system).size(), c.live) << c.what;
    }

    auto capped = emitterDef();
    // This asks for ten billion particles per update, so only the hard limit on live particles can
    // stop it.
    capped->mSpawnRate = constant(1e12);
    auto flood = systemOf(std::move(capped));
    flood->update();
    EXPECT_EQ(particlesOf(*flood).size(), ParticleEmitter::MAX_LIVE_PARTICLES);
}

// Seven particles per update reach the cap of 20 in the third update, as 7, 14, 20. The system
// then loops every 5 updates, and a launch count reset by the loop would let more out. Particles
// live 3 updates, so the list is empty long before the 40 updates end, yet a looping system stays
// alive without any.
TEST(ParticleSystem, MaximumLaunchedCountsAcrossLoops) {
    auto def = emitterDef(5);
    def->mParticleFlags.setFlags(ParticleFlags::SYSTEM_LOOPS);
    def->mParticleDuration = constant(3);
    def->mSpawnRate = constant(700);
    def->mSpawnMaxLaunched = constant(20);
    auto system = systemOf(std::move(def));
    for (int i = 0; i < 40; ++i) {
        system->update();
    }
    EXPECT_EQ(emitterOf(*system).mParticlesSpawned, 20);
    EXPECT_TRUE(particlesOf(*system).empty());
    EXPECT_FALSE(system->mDead);
}

TEST(ParticleSystem, FirstParticlesFollowTheFirstMoveUnlessTheyDontFollow) {
    for (bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "following" : "not following");
        auto def = emitterDef();
        def->mSpawnMinActive = constant(10);
        def->mLaunchSpeed = constant(100);
        if (!follow) {
            def->mParticleFlags.setFlags(ParticleFlags::PARTICLES_DONT_FOLLOW);
            // One new particle per update, needed for the last check. The one due at creation
            // counts towards the minimum of 10, so the list still starts with 10.
            def->mSpawnRate = constant(100);
        }
        auto system = systemOf(std::move(def));
        auto& particles = particlesOf(*system);
        ASSERT_EQ(particles.size(), 10u);
        std::vector<platform::Point> before;
        for (const Particle& p : particles) {
            EXPECT_NEAR(std::hypot(p.mPosition.x, p.mPosition.y), 1, 1e-12) << "moved once by its velocity";
            before.push_back(p.mPosition);
        }
        system->setPosition(100, 200);
        for (size_t i = 0; i < particles.size(); ++i) {
            EXPECT_EQ(particles[i].mPosition.x, before[i].x + (follow ? 100 : 0));
            EXPECT_EQ(particles[i].mPosition.y, before[i].y + (follow ? 200 : 0));
        }
        // Setting the same position again must not shift anything; the next call then adds only
        // the difference of 5, giving 105 in total.
        system->setPosition(100, 200);
        system->setPosition(105, 200);
        EXPECT_EQ(particles[3].mPosition.x, before[3].x + (follow ? 105 : 0));
        EXPECT_EQ(particles[3].mPosition.y, before[3].y + (follow ? 200 : 0));
        // Particles that don't follow keep their places, but one spawned after the move starts at
        // the new centre. It is one unit away because its first update has already moved it.
        if (!follow) {
            system->update();
            const Particle& newest = particles.front();
            EXPECT_NEAR(std::hypot(newest.mPosition.x - 105, newest.mPosition.y - 200), 1, 1e-9);
        }
    }
}

// Angles are measured from the positive y axis: the sine gives x and the cosine gives y. A
// particle starts on the radius of 10 and has moved once by 1, hence the 11.
TEST(ParticleSystem, LaunchShapes) {
    auto even = emitterDef();
    even->mEmitterType = &ParticleEmitterType::CIRCLE_EVEN_SPACING;
    even->mSpawnMinActive = constant(4);
    even->mEmitterRadius = constant(10);
    even->mLaunchSpeed = constant(100);
    auto system = systemOf(std::move(even));
    // Newest first: the last of the batch, launched at three quarter turns, leads the list.
    const double expected[4][4] = {{-11, 0, -1, 0}, {0, -11, 0, -1}, {11, 0, 1, 0}, {0, 11, 0, 1}};
    auto& particles = particlesOf(*system);
    ASSERT_EQ(particles.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(particles[i].mPosition.x, expected[i][0], 1e-12);
        EXPECT_NEAR(particles[i].mPosition.y, expected[i][1], 1e-12);
        EXPECT_NEAR(particles[i].mVelocity.x, expected[i][2], 1e-12);
        EXPECT_NEAR(particles[i].mVelocity.y, expected[i][3], 1e-12);
    }

    auto up = emitterDef();
    up->mEmitterType = &ParticleEmitterType::CIRCLE;
    up->mSpawnMinActive = constant(5);
    up->mLaunchSpeed = constant(100);
    // Half a turn points to negative y, which gives a velocity of (0, -1).
    up->mLaunchAngle = constant(kPi);
    auto straight = systemOf(std::move(up));
    for (const Particle& p : particlesOf(*straight)) {
        EXPECT_NEAR(p.mVelocity.x, 0, 1e-12);
        EXPECT_NEAR(p.mVelocity.y, -1, 1e-12);
    }

    // The launch angle is left unset here, which makes the circle emitter pick a random direction
    // for each particle. An angle set by a track, as above, applies to the whole batch.
    auto any = emitterDef();
    any->mEmitterType = &ParticleEmitterType::CIRCLE;
    any->mSpawnMinActive = constant(5);
    any->mLaunchSpeed = constant(100);
    auto random = systemOf(std::move(any));
    std::set<double> directions;
    for (const Particle& p : particlesOf(*random)) {
        // The arguments are x then y, since angles count from the y axis.
        directions.insert(std::atan2(p.mVelocity.x, p.mVelocity.y));
    }
    EXPECT_EQ(directions.size(), 5u) << "each particle its own direction";

    auto box = emitterDef();
    box->mSpawnMinActive = constant(1);
    box->mEmitterBoxX = constant(4);
    box->mEmitterBoxY = constant(2);
    // Each skew multiplies the box coordinate of the other axis. With box (4, 2) and offset (-10,
    // 20), x is 4 + 2 * 0.5 - 10 = -5 and y is 2 + 4 * 3 + 20 = 34.
    box->mEmitterSkewX = constant(0.5);
    box->mEmitterSkewY = constant(3);
    box->mEmitterOffsetX = constant(-10);
    box->mEmitterOffsetY = constant(20);
    auto skewed = systemOf(std::move(box));
    EXPECT_EQ(particlesOf(*skewed).front().mPosition.x, 4 + 2 * 0.5 - 10);
    EXPECT_EQ(particlesOf(*skewed).front().mPosition.y, 2 + 4 * 3 + 20);
}

TEST(ParticleSystem, SpinFramesAndStartTimes) {
    auto def = emitterDef();
    def->mSpawnMinActive = constant(1);
    def->mSpawnMaxLaunched = constant(1);
    def->mParticleFlags.setFlags(ParticleFlags::ALIGN_LAUNCH_SPIN);
    def->mLaunchAngle = constant(1);
    def->mParticleSpinAngle = constant(0.5);
    def->mParticleSpinSpeed = constant(100);
    auto aligned = systemOf(std::move(def));
    // The reference survives the next update because the launch cap and the long life leave this
    // particle alone in the list.
    Particle& p = particlesOf(*aligned).front();
    EXPECT_DOUBLE_EQ(p.mSpinPosition, 2.5) << "launch angle, whole spin angle, one step of spin speed";
    aligned->update();
    EXPECT_DOUBLE_EQ(p.mSpinPosition, 3.5);

    auto scattered = emitterDef();
    scattered->mSpawnMinActive = constant(40);
    scattered->mParticleDuration = constant(10);
    scattered->mImageFrames = 3;
    // The random start is below the duration of 10 and one update has been added since, so ages
    // lie from 1 up to but not including 11. The fixed seed makes it repeatable that 40 particles
    // cover all three frames.
    scattered->mParticleFlags.setFlags(ParticleFlags::RANDOM_START_TIME | ParticleFlags::RANDOM_LAUNCH_SPIN);
    auto system = systemOf(std::move(scattered));
    std::set<int> frames;
    std::set<double> ages;
    for (const Particle& q : particlesOf(*system)) {
        frames.insert(q.mImageFrame);
        ages.insert(q.mParticleAge);
        EXPECT_GE(q.mParticleAge, 1);
        EXPECT_LT(q.mParticleAge, 11);
        EXPECT_GE(q.mSpinPosition, 0);
        EXPECT_LT(q.mSpinPosition, 2 * kPi);
    }
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
    EXPECT_GT(ages.size(), 30u);
}

TEST(ParticleSystem, AOneShotEffectEndsByItself) {
    auto def = emitterDef(100);
    def->mSpawnMinActive = constant(2);
    def->mParticleDuration = constant(1000);
    auto system = systemOf(std::move(def));
    // Creation was the first update, so 99 more bring the age to 99 and the time value to 99 / 99
    // = 1. The system still lives at that point and ends with the next update.
    for (int i = 0; i < 99; ++i) {
        system->update();
    }
    EXPECT_FALSE(system->mDead);
    EXPECT_EQ(particlesOf(*system).size(), 2u);
    EXPECT_EQ(emitterOf(*system).mSystemTimeValue, 1);
    system->update();
    EXPECT_TRUE(system->mDead);
    EXPECT_TRUE(emitterOf(*system).mDead);
    EXPECT_TRUE(particlesOf(*system).empty()) << "particles with life left go too";
    system->update();
    EXPECT_TRUE(system->mDead);
}

// With the system duration track empty, the duration comes from the upper end of the particle
// duration range, not from a value picked within it.
TEST(ParticleSystem, AnEmitterWithoutItsOwnDurationLivesAsLongAsItsLongestParticle) {
    auto def = emitterDef();
    def->mSystemDuration = {};
    def->mParticleDuration = test::range(10, 30);
    auto system = systemOf(std::move(def));
    EXPECT_EQ(emitterOf(*system).mSystemDuration, 30);
}

TEST(ParticleSystem, ALoopingEffectRunsUntilKilled) {
    auto def = emitterDef(10);
    def->mParticleFlags.setFlags(ParticleFlags::SYSTEM_LOOPS);
    // One particle every second update, each living 30, so some are present at whatever point of a
    // loop the 500 updates stop.
    def->mSpawnRate = constant(50);
    def->mParticleDuration = constant(30);
    auto system = systemOf(std::move(def));
    for (int i = 0; i < 500; ++i) {
        system->update();
        ASSERT_FALSE(system->mDead) << "update " << i;
    }
    EXPECT_FALSE(particlesOf(*system).empty());
    // Killing takes effect at once and drops the emitters; the later update must not bring the
    // system back.
    system->die();
    EXPECT_TRUE(system->mDead);
    EXPECT_TRUE(system->mEmitterList.empty());
    system->update();
    EXPECT_TRUE(system->mDead);
}

// Both emitters have a cross-fade duration, so none is created. An empty system is not dead
// straight after initialisation: it is marked dead by its next update, and mDontUpdate holds that
// off.
TEST(ParticleSystem, CrossFadingEmittersAreLeftOutAndUpdatesCanBeHeld) {
    auto fading = emitterDef();
    fading->mCrossFadeDuration = constant(20);
    auto def = test::definitionOf(std::move(fading));
    def->mEmitterDefs.push_back(emitterDef());
    def->mEmitterDefs[1]->mSpawnMinActive = constant(1);
    def->mEmitterDefs[1]->mCrossFadeDuration = constant(5);
    ParticleSystem system;
    system.initFromDef(def);
    EXPECT_TRUE(system.mEmitterList.empty());
    EXPECT_FALSE(system.mDead);
    system.mDontUpdate = true;
    system.update();
    EXPECT_FALSE(system.mDead);
    system.mDontUpdate = false;
    system.update();
    EXPECT_TRUE(system.mDead);
}

// Five updates of life give ages 0 to 4 and time values of age / 4. The sixth update, counting the
// one at creation, removes the particle or, when it loops, sets its time back to 0.
TEST(ParticleSystem, AParticlesLife) {
    for (bool loops : {false, true}) {
        auto def = oneParticle();
        def->mParticleDuration = constant(5);
        if (loops) {
            def->mParticleFlags.setFlags(ParticleFlags::PARTICLE_LOOPS);
        }
        auto system = systemOf(std::move(def));
        std::vector<double> times{particlesOf(*system).front().mParticleTimeValue};
        for (int i = 0; i < 5 && !particlesOf(*system).empty(); ++i) {
            system->update();
            if (!particlesOf(*system).empty()) {
                times.push_back(particlesOf(*system).front().mParticleTimeValue);
            }
        }
        if (loops) {
            EXPECT_EQ(times, (std::vector<double>{0, 0.25, 0.5, 0.75, 1, 0}));
        } else {
            EXPECT_EQ(times, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
            EXPECT_TRUE(particlesOf(*system).empty()) << "removed in its sixth update";
        }
    }
}

// With a duration of 1 the divisor, duration minus one, is 0, so time has to stay at 0 instead of
// being divided. The spin angle is then read at its first key, 1, while the position path leaves x
// at 0 although its first key is 3.
TEST(ParticleSystem, LivesOfOneUpdateStayAtTimeZero) {
    auto def = oneParticle();
    def->mSystemDuration = constant(1);
    def->mParticleDuration = constant(1);
    def->mParticleFields.push_back(fieldOf(ParticleFieldType::POSITION, keys({{0, 3}, {1, 9}}), {}));
    def->mParticleSpinAngle = keys({{0, 1}, {1, 2}});
    auto system = systemOf(std::move(def));
    ParticleEmitter& e = emitterOf(*system);
    EXPECT_EQ(e.mSystemTimeValue, 0);
    const Particle& p = particlesOf(*system).front();
    EXPECT_EQ(p.mParticleTimeValue, 0);
    EXPECT_EQ(p.mPosition.x, 0);
    EXPECT_EQ(p.mSpinPosition, 1);
    system->update();
    EXPECT_TRUE(system->mDead);
}

// Velocity is per update, and most fields change it before the particle moves. Acceleration of 100
// adds 1 to vy, so y becomes 1 in the same update. Friction scales 10 by 0.9 to 9. The attractor
// pulls by a hundredth of the distance, so x = 100 gives -1. The VELOCITY field moves the position
// alone and leaves mVelocity at 0.
TEST(ParticleSystem, FieldsMoveParticles) {
    struct Case {
        const ParticleFieldType& type;
        double fx, fy;
        platform::Point p0, v0, p1, v1;
    } cases[] = {
        {ParticleFieldType::ACCELERATION, 0, 100, {0, 0}, {1, 0}, {1, 1}, {1, 1}},
        {ParticleFieldType::FRICTION, 0.1, 0.5, {0, 0}, {10, 4}, {9, 2}, {9, 2}},
        {ParticleFieldType::ATTRACTOR, 0, 0, {100, -50}, {0, 0}, {99, -49.5}, {-1, 0.5}},
        {ParticleFieldType::MAX_VELOCITY, 2, 2, {0, 0}, {5, -7}, {2, -2}, {2, -2}},
        {ParticleFieldType::VELOCITY, 100, -200, {0, 0}, {0, 0}, {1, -2}, {0, 0}},
        {ParticleFieldType::GROUND_CONSTRAINT, 0, 50, {0, 52}, {2, 3}, {1, 48.5}, {1, -1.5}},
        {ParticleFieldType::GROUND_CONSTRAINT, 0, 50, {0, 40}, {2, 3}, {2, 43}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name);
        auto def = oneParticle();
        def->mCollisionReflect = constant(0.5);
        def->mCollisionSpin = constant(2000);
        def->mParticleFields.push_back(fieldOf(c.type, constant(c.fx), constant(c.fy)));
        auto system = systemOf(std::move(def));
        Particle& p = particlesOf(*system).front();
        // The update at creation has already applied the field once, so position and velocity are
        // overwritten to start from the values of the case.
        p.mPosition = c.p0;
        p.mVelocity = c.v0;
        system->update();
        EXPECT_NEAR(p.mPosition.x, c.p1.x, 1e-12);
        EXPECT_NEAR(p.mPosition.y, c.p1.y, 1e-12);
        EXPECT_NEAR(p.mVelocity.x, c.v1.x, 1e-12);
        EXPECT_NEAR(p.mVelocity.y, c.v1.y, 1e-12);
        // Types are told apart by address. Of the two ground cases only the one starting beyond 50
        // bounces and so gets a spin velocity.
        if (&c.type == &ParticleFieldType::GROUND_CONSTRAINT && c.p0.y > 50) {
            EXPECT_EQ(p.mSpinVelocity, 6) << "the vertical speed before the bounce times 2000 / 1000";
        }
    }
}

TEST(ParticleSystem, PositionAndShakeFields) {
    auto path = oneParticle();
    path->mParticleDuration = constant(5);
    // Over 5 updates the time value rises by a quarter each time, so the path from 0 to 40
    // advances by 10 per update.
    path->mParticleFields.push_back(fieldOf(ParticleFieldType::POSITION, keys({{0, 0}, {1, 40}}), {}));
    auto moving = systemOf(std::move(path));
    Particle& p = particlesOf(*moving).front();
    std::vector<double> xs{p.mPosition.x};
    for (int i = 0; i < 4; ++i) {
        moving->update();
        xs.push_back(p.mPosition.x);
    }
    EXPECT_EQ(xs, (std::vector<double>{0, 10, 20, 30, 40}));

    auto shaking = oneParticle();
    shaking->mParticleFields.push_back(fieldOf(ParticleFieldType::SHAKE, constant(4), constant(0)));
    auto system = systemOf(std::move(shaking));
    Particle& q = particlesOf(*system).front();
    double widest = 0;
    // Two hundred updates would drift past 4 if the offsets added up, so the bound shows that each
    // one replaces the last. With a strength of 0, y must not move at all.
    for (int i = 0; i < 200; ++i) {
        system->update();
        ASSERT_LE(std::abs(q.mPosition.x), 4);
        ASSERT_EQ(q.mPosition.y, 0);
        widest = std::max(widest, std::abs(q.mPosition.x));
    }
    EXPECT_GT(widest, 3) << "it does tremble";
}

// The centre advances by 10 per update and returns to 0 when the 5-update loop starts over.
TEST(ParticleSystem, ASystemPathMovesTheCentreAndStartsAgainWithALoop) {
    auto def = emitterDef(5);
    def->mParticleFlags.setFlags(ParticleFlags::SYSTEM_LOOPS);
    def->mSpawnMinActive = constant(1);
    // A quarter particle per update becomes a whole one in the fourth, when the centre is at 30.
    // The particle spawned for the minimum at creation does not use up that fraction, and the cap
    // of 2 stops further ones.
    def->mSpawnRate = constant(25);
    def->mSpawnMaxLaunched = constant(2);
    def->mParticleDuration = constant(1000);
    def->mSystemFields.push_back(fieldOf(ParticleFieldType::SYSTEM_POSITION, keys({{0, 0}, {1, 40}}), {}));
    auto system = systemOf(std::move(def));
    ParticleEmitter& e = emitterOf(*system);
    std::vector<double> centres{e.mSystemCenter.x};
    for (int i = 0; i < 6; ++i) {
        system->update();
        centres.push_back(e.mSystemCenter.x);
    }
    EXPECT_EQ(centres, (std::vector<double>{0, 10, 20, 30, 40, 0, 10}));
    auto& particles = particlesOf(*system);
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].mPosition.x, 30) << "spawned from the moved centre";
    EXPECT_EQ(particles[1].mPosition.x, 0) << "spawned particles stay where they are";
}

// Types are held as pointers, so null is a case of its own and is reported as 'null'. The errors
// come out of systemOf() itself because creating a system already runs an update.
TEST(ParticleSystem, UnsupportedCasesFailWhereTheyAreMet) {
    auto withType = [](const ParticleEmitterType* type) {
        auto def = oneParticle();
        def->mEmitterType = type;
        return def;
    };
    auto withParticleField = [](const ParticleFieldType* type) {
        auto def = oneParticle();
        def->mParticleFields.push_back(fieldOf(ParticleFieldType::INVALID, {}, {}));
        def->mParticleFields.back().mFieldType = type;
        return def;
    };
    auto withSystemField = [](const ParticleFieldType* type) {
        auto def = oneParticle();
        def->mSystemFields.push_back(fieldOf(ParticleFieldType::INVALID, {}, {}));
        def->mSystemFields.back().mFieldType = type;
        return def;
    };
    auto animated = oneParticle();
    animated->mAnimationRate = constant(12);
    struct Case {
        std::unique_ptr<ParticleEmitterDefinition> def;
        std::string message;
    };
    // Filled by push_back because the definitions are unique pointers, which an initializer list
    // could not copy in.
    std::vector<Case> cases;
    cases.push_back({withType(&ParticleEmitterType::BOX_PATH), "Not implemented yet!"});
    cases.push_back({withType(nullptr), "Unsupported emitter type 'null'"});
    cases.push_back({std::move(animated), "Not implemented!"});
    cases.push_back({withParticleField(&ParticleFieldType::CIRCLE), "Unsupported field type 'CIRCLE'"});
    cases.push_back(
        {withParticleField(&ParticleFieldType::SYSTEM_POSITION), "Unsupported field type 'SYSTEM_POSITION'"});
    cases.push_back({withParticleField(nullptr), "Unsupported field type 'null'"});
    cases.push_back({withSystemField(&ParticleFieldType::FRICTION), "Bad system field type: FRICTION"});
    cases.push_back({withSystemField(nullptr), "Bad system field type: null"});
    for (Case& c : cases) {
        EXPECT_EQ(errorOf([&] { systemOf(std::move(c.def)); }), c.message);
    }

    // Nothing spawned, nothing failed: a BOX_PATH emitter fails only at its first spawn.
    auto idle = withType(&ParticleEmitterType::BOX_PATH);
    idle->mSpawnMinActive = {};
    idle->mSystemDuration = constant(100);
    // Two keys at 0.5 make a step: the rate is 0 for the first half of the 100 updates and then
    // 10000. Creation, outside errorOf, must therefore succeed, and the error has to come from a
    // later update.
    idle->mSpawnRate = keys({{0, 0}, {0.5, 0}, {0.5, 10000}});
    auto later = systemOf(std::move(idle));
    EXPECT_EQ(errorOf([&] {
                  for (int i = 0; i < 100; ++i) {
                      later->update();
                  }
              }),
              "Not implemented yet!");
    // INVALID is the one type tried here that a system field accepts without an error, unlike
    // FRICTION or null.
    EXPECT_NO_THROW(systemOf(withSystemField(&ParticleFieldType::INVALID)));
}
