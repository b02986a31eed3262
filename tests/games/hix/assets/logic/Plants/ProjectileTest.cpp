/*
 * Flies single projectiles over a test lawn and checks their motion, their hits and their reuse. A
 * test takes a projectile from the board, stands zombies in its path if it needs them, and calls
 * Update on the projectile alone, so one call is one tick and nothing else on the board advances.
 * Move and hit happen in that same call, which is why mDead and the zombies' health are read
 * straight afterwards.
 */
#include "games/hix/logic/Projectile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Numbers.h"

#include "games/hix/logic/Zombies/Zombie.h"

#include "LawnFixture.h"

namespace hix::test {
namespace {

using B = BoardConstants;

using ProjectileTest = LawnTest;

TEST_F(ProjectileTest, APeaFliesItsRealSpeedAndStepsTwoOrThreePixels) {
    std::shared_ptr<Projectile> pea = mBoard->AddProjectile(100, 120, 0, 1, B::PROJECTILE_PEA);
    EXPECT_EQ(pea->mWidth, 27);
    EXPECT_EQ(pea->mDamage, 20);
    int32_t last = pea->mX;
    for (int tick = 1; tick <= 150; ++tick) {
        pea->Update();
        // The expected x is worked out from the start at each tick, so a fraction dropped when mX
        // is cut to a whole number would add up and show here.
        EXPECT_EQ(pea->mX, platform::toInt32(100 + tick * Projectile::PROJECTILE_SPEED)) << tick;
        EXPECT_TRUE(pea->mX - last == 2 || pea->mX - last == 3) << tick;
        EXPECT_EQ(pea->mY, 120);
        last = pea->mX;
    }
}

TEST_F(ProjectileTest, PeasDieOnceTheyLeaveTheScreenEitherWay) {
    std::shared_ptr<Projectile> right = mBoard->AddProjectile(530, 100, 0, 0, B::PROJECTILE_PEA);
    while (!right->mDead) {
        right->Update();
        // A live pea may stand at 540 at most; the tick that carries it past must also kill it.
        EXPECT_TRUE(right->mX <= 540 || right->mDead);
    }
    EXPECT_GT(right->mX, 540);
    std::shared_ptr<Projectile> left = mBoard->AddProjectile(10, 100, 0, 0, B::PROJECTILE_PEA);
    left->mMotionType = Projectile::MOTION_BACKWARDS;
    while (!left->mDead) {
        left->Update();
    }
    // The pea is 27 wide and steps at most 3, so dying on the first tick with its right edge off
    // the screen leaves that edge between -3 and -1.
    EXPECT_LT(left->mX + 27, 0);
    EXPECT_GE(left->mX + 27 + 3, 0);
}

TEST_F(ProjectileTest, ItHitsTheLeftmostZombieItMeetsAndOfEqualsTheFirst) {
    // Both rectangles meet the pea's impact area (from x - 10.125 to x + 16.875).
    Zombie& second = AddZombie(B::ZOMBIE_NORMAL, 2, 210);
    // Added after the zombie at 210, so the order of adding alone would pick the other one; it
    // decides only the tie at 200.
    Zombie& first = AddZombie(B::ZOMBIE_NORMAL, 2, 200);
    Zombie& twin = AddZombie(B::ZOMBIE_NORMAL, 2, 200);
    std::shared_ptr<Projectile> pea = mBoard->AddProjectile(198, 150, 0, 2, B::PROJECTILE_PEA);
    const int32_t health = first.mBodyHealth;
    pea->Update();
    EXPECT_TRUE(pea->mDead);
    EXPECT_EQ(first.mBodyHealth, health - 20);
    EXPECT_EQ(twin.mBodyHealth, health);
    EXPECT_EQ(second.mBodyHealth, health);
}

TEST_F(ProjectileTest, ItFliesOnPastZombiesItMayNotHit) {
    Zombie& otherRow = AddZombie(B::ZOMBIE_NORMAL, 3, 220);
    Zombie& dead = AddZombie(B::ZOMBIE_NORMAL, 2, 230);
    dead.mDead = true;
    Zombie& vaulter = AddZombie(B::ZOMBIE_POLEVAULTER, 2, 240);
    vaulter.mZombiePhase = Zombie::PHASE_POLEVAULTER_IN_VAULT;
    // Forty ticks of 2 or 3 pixels take the pea from 200 to somewhere between 280 and 320, past
    // the x of all three.
    std::shared_ptr<Projectile> pea = mBoard->AddProjectile(200, 150, 0, 2, B::PROJECTILE_PEA);
    for (int tick = 0; tick < 40; ++tick) {
        pea->Update();
    }
    EXPECT_FALSE(pea->mDead);
    EXPECT_EQ(otherRow.mBodyHealth, otherRow.mBodyMaxHealth);
}

TEST_F(ProjectileTest, ASnowPeaChillsAndAConeTakesThePlainHit) {
    Zombie& plain = AddZombie(B::ZOMBIE_NORMAL, 0, 210);
    Zombie& cone = AddZombie(B::ZOMBIE_TRAFFIC_CONE, 1, 210);
    std::shared_ptr<Projectile> snow = mBoard->AddProjectile(200, 100, 0, 0, B::PROJECTILE_SNOWPEA);
    std::shared_ptr<Projectile> pea = mBoard->AddProjectile(200, 160, 0, 1, B::PROJECTILE_PEA);
    snow->Update();
    pea->Update();
    ASSERT_TRUE(snow->mDead);
    ASSERT_TRUE(pea->mDead);
    EXPECT_GT(plain.mChilledCounter, 0);
    EXPECT_EQ(plain.mBodyHealth, plain.mBodyMaxHealth - 20);
    EXPECT_EQ(cone.mChilledCounter, 0);
    EXPECT_EQ(cone.mHelmHealth, cone.mHelmMaxHealth - 20);
    EXPECT_EQ(cone.mBodyHealth, cone.mBodyMaxHealth);
}

TEST_F(ProjectileTest, AHitLeavesASplatAndThePoolReusesTheDeadPea) {
    AddZombie(B::ZOMBIE_NORMAL, 0, 210);
    std::shared_ptr<Projectile> pea = mBoard->AddProjectile(200, 100, 0, 0, B::PROJECTILE_PEA);
    pea->Update();
    ASSERT_TRUE(pea->mDead);
    // One splat stands in the list (below the advice's entries, which stand above every effect).
    int32_t splats = 0;
    for (const auto& entry : mBoard->mRenderManager.entries()) {
        splats += entry->toString() == "Particle@307000" ? 1 : 0;
    }
    EXPECT_EQ(splats, 1);
    std::shared_ptr<Projectile> puff = mBoard->AddProjectile(50, 100, 0, 4, B::PROJECTILE_PUFF);
    // The test still holds pea, yet gets the same object back: an old pointer to a dead projectile
    // then sees the new shot, and death, motion and age have to be reset on reuse.
    EXPECT_EQ(puff, pea);
    EXPECT_FALSE(puff->mDead);
    EXPECT_EQ(puff->mMotionType, Projectile::MOTION_PUFF);
    EXPECT_EQ(puff->mProjectileAge, 0);
}

TEST_F(ProjectileTest, APuffHasNoRangeLimitAndEverythingHangsWhileTheLawnIsFrozen) {
    std::shared_ptr<Projectile> puff = mBoard->AddProjectile(40, 100, 0, 0, B::PROJECTILE_PUFF);
    for (int tick = 0; tick < 200; ++tick) {
        puff->Update();
    }
    EXPECT_FALSE(puff->mDead);
    EXPECT_EQ(puff->mProjectileAge, 200);
    mBoard->mGameScene = B::SCENE_LEVEL_INTRO;
    int32_t x = puff->mX;
    puff->Update();
    EXPECT_EQ(puff->mX, x);
    EXPECT_EQ(puff->mProjectileAge, 200);
}

} // namespace
} // namespace hix::test
