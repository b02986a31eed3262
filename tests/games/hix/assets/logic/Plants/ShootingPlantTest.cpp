#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "platform/Random.h"

#include "framework/resources/foley/FoleyType.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/sound/SoundManager.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"

#include "LawnFixture.h"

namespace hix::test {
namespace {

using B = BoardConstants;

using ShootingPlantTest = LawnTest;

// Draws of 0 everywhere: a first launch counter of 0 and every period exactly 150 ticks.
std::vector<double> Zeros(size_t n) {
    return std::vector<double>(n, 0);
}

// The ticks at which a shooter with a zombie in reach sends its shots, over 400 ticks, from the
// trigger on its first tick: a shot leaves its fixed delay after each trigger, the repeaters
// trigger again when the launch counter reads 25.
TEST_F(ShootingPlantTest, FiringCadenceOfThePeaShooters) {
    struct Case {
        int32_t seed;
        int delay;
        bool twice;
        int32_t projectileType;
    } const cases[] = {
        {B::SEED_PEASHOOTER, 34, false, B::PROJECTILE_PEA},
        {B::SEED_SNOWPEA, 34, false, B::PROJECTILE_SNOWPEA},
        {B::SEED_REPEATER, 25, true, B::PROJECTILE_PEA},
        {B::SEED_LEFTPEATER, 25, true, B::PROJECTILE_PEA},
        {B::SEED_PUFFSHROOM, 28, false, B::PROJECTILE_PUFF},
    };
    for (const Case& c : cases) {
        SetUp();
        CPlant& plant = Plant(c.seed, 4, 2, Zeros(c.seed == B::SEED_PUFFSHROOM ? 4 : 2));
        AddZombie(B::ZOMBIE_NORMAL, 2, c.seed == B::SEED_LEFTPEATER ? 60 : plant.mX + 100);
        std::set<int> expected;
        for (int trigger = 1; trigger <= 400; trigger += 150) {
            expected.insert(trigger + c.delay);
            if (c.twice && trigger + 125 <= 400) {
                expected.insert(trigger + 125 + c.delay);
            }
        }
        std::set<int> shots;
        platform::ScriptedRandom draws(Zeros(20));
        for (int tick = 1; tick <= 400; ++tick) {
            size_t before = Flying().size();
            plant.Update();
            if (Flying().size() > before) {
                shots.insert(tick);
                Projectile& shot = *Flying().back();
                EXPECT_EQ(shot.mProjectileType, c.projectileType);
                EXPECT_EQ(shot.mMotionType, c.seed == B::SEED_LEFTPEATER   ? Projectile::MOTION_BACKWARDS
                                            : c.seed == B::SEED_PUFFSHROOM ? Projectile::MOTION_PUFF
                                                                           : Projectile::MOTION_STRAIGHT);
                EXPECT_EQ(shot.mRow, 2);
            }
        }
        std::set<int> inRange;
        for (int t : expected) {
            if (t <= 400) {
                inRange.insert(t);
            }
        }
        EXPECT_EQ(shots, inRange) << "seed " << c.seed;
    }
}

TEST_F(ShootingPlantTest, ShotsLeaveFromTheKindsOrigin) {
    struct Case {
        int32_t seed;
        int dx;
        int dy;
        int draws;
    } const cases[] = {
        {B::SEED_PEASHOOTER, 30, 5, 2},
        {B::SEED_LEFTPEATER, 20, 5, 2},
        {B::SEED_PUFFSHROOM, 30, 30, 4},
    };
    for (const Case& c : cases) {
        CPlant& plant = Plant(c.seed, 4, c.dx == 20 ? 1 : 3, Zeros(static_cast<size_t>(c.draws)));
        AddZombie(B::ZOMBIE_NORMAL, plant.mRow, c.dx == 20 ? 40 : plant.mX + 100);
        platform::ScriptedRandom draws(Zeros(2));
        size_t before = Flying().size();
        for (int tick = 0; tick < 40 && Flying().size() == before; ++tick) {
            plant.Update();
        }
        ASSERT_EQ(Flying().size(), before + 1) << c.seed;
        EXPECT_EQ(Flying().back()->mX, plant.mX + c.dx) << c.seed;
        EXPECT_EQ(Flying().back()->mY, plant.mY + c.dy) << c.seed;
    }
}

TEST_F(ShootingPlantTest, WithoutATargetTheClockRunsAndATargetWaitsForThePeriodsEnd) {
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 4, 2, {0, 0.5});
    // Behind the peashooter, and in the next row.
    AddZombie(B::ZOMBIE_NORMAL, 2, pea.mX - 40);
    AddZombie(B::ZOMBIE_NORMAL, 3, pea.mX + 100);
    // The counter is reset from a fresh draw at every period's end: 150 - 15 x 0.99 -> 135.
    {
        platform::ScriptedRandom draws({0.99, 0.99});
        for (int tick = 1; tick <= 136; ++tick) {
            pea.Update();
            EXPECT_EQ(pea.mShootingCounter, 0);
        }
        EXPECT_EQ(pea.mLaunchCounter, 135);
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(draws.remaining(), 0u);
    }
    // A zombie coming into reach waits for the period's end.
    AddZombie(B::ZOMBIE_NORMAL, 2, pea.mX + 100);
    for (int tick = 1; tick < 135; ++tick) {
        pea.Update();
    }
    EXPECT_EQ(pea.mShootingCounter, 0);
    platform::ScriptedRandom next({0});
    pea.Update();
    EXPECT_EQ(pea.mShootingCounter, 35);
}

TEST_F(ShootingPlantTest, TheShotLeavesEvenIfItsZombieIsGone) {
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 0, 0, {0, 0.5});
    Zombie& zombie = AddZombie(B::ZOMBIE_NORMAL, 0, 300);
    platform::ScriptedRandom draws({0});
    pea.Update();
    zombie.mDead = true;
    for (int tick = 2; tick <= 35; ++tick) {
        pea.Update();
    }
    EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(ShootingPlantTest, TheLeftPeaterShootsOnlyAtZombiesOnItsLeft) {
    CPlant& left = Plant(B::SEED_LEFTPEATER, 4, 1, {0, 0.5});
    Zombie& right = AddZombie(B::ZOMBIE_NORMAL, 1, left.mX + 60);
    EXPECT_EQ(left.FindTargetZombie(1, 0), nullptr);
    right.mDead = true;
    Zombie& leftOfIt = AddZombie(B::ZOMBIE_NORMAL, 1, left.mX - 28);
    EXPECT_EQ(left.FindTargetZombie(1, 0), &leftOfIt);
}

TEST_F(ShootingPlantTest, FrozenScenesStopTheClockAndTheAnimation) {
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 0, 0, {0.5, 0.5});
    for (int32_t scene : {B::SCENE_LEVEL_INTRO, B::SCENE_ZOMBIES_WON, B::SCENE_AWARD}) {
        mBoard->mGameScene = scene;
        int32_t counter = pea.mLaunchCounter;
        double time = pea.mBodyReanimation->animTime();
        pea.Update();
        EXPECT_EQ(pea.mLaunchCounter, counter);
        EXPECT_EQ(pea.mBodyReanimation->animTime(), time);
    }
    mBoard->mGameScene = B::SCENE_PLAYING;
    pea.Update();
    EXPECT_EQ(pea.mLaunchCounter, 74);
}

// A snow pea's muzzle puff goes in at the bottom of the render list while the list's walk is at
// the snow pea, so the walk meets the snow pea again at the next position and updates it twice in
// that tick; a peashooter, whose shot leaves no effect, is updated once.
TEST_F(ShootingPlantTest, AMuzzleEffectMakesTheListWalkUpdateTheShooterTwice) {
    CPlant& snow = Plant(B::SEED_SNOWPEA, 0, 0, {0, 0.5});
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 0, 1, {0, 0.5});
    AddZombie(B::ZOMBIE_NORMAL, 0, 480);
    AddZombie(B::ZOMBIE_NORMAL, 1, 480);
    platform::ScriptedRandom draws(Zeros(2));
    for (int tick = 1; tick <= 34; ++tick) {
        mBoard->mRenderManager.update();
        EXPECT_EQ(snow.mLaunchCounter, pea.mLaunchCounter) << tick;
    }
    EXPECT_TRUE(Flying().empty());
    mBoard->mRenderManager.update();
    EXPECT_EQ(Flying().size(), 2u);
    EXPECT_EQ(snow.mLaunchCounter, pea.mLaunchCounter - 1);
}

int32_t Playing(HixApp& app, const framework::FoleyType& type) {
    int32_t playing = 0;
    for (const std::string& id : type.variations()) {
        playing += app.soundManager().getNumPlaying(id);
    }
    return playing;
}

TEST_F(ShootingPlantTest, ThePeaIsThrownWithItsSoundWhenItLeavesNotAtTheTrigger) {
    // Past the sound's repeat guard of any earlier test.
    LawnApp::get().runtime().frame(200);
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 0, 0, {0, 0.5});
    AddZombie(B::ZOMBIE_NORMAL, 0, 300);
    const int32_t before = Playing(mApp, HixFoleyType::THROW);
    platform::ScriptedRandom draws({0});
    for (int tick = 1; tick < 35; ++tick) {
        pea.Update();
    }
    EXPECT_EQ(Playing(mApp, HixFoleyType::THROW), before);
    pea.Update();
    EXPECT_EQ(Playing(mApp, HixFoleyType::THROW), before + 1);
}

// The fume reaches from x + 40 to x + 270: every zombie overlapping that stretch takes 20 once a
// shot, 49 ticks after the trigger, a screen door and the zombie behind it alike; a zombie whose
// rectangle only touches the stretch starts a fume but takes nothing.
TEST_F(ShootingPlantTest, AFumeHurtsEveryZombieInItsStretchOnceAndGoesThroughDoors) {
    mBoard->mBackground = B::BACKGROUND_2_NIGHT;
    CPlant& fume = Plant(B::SEED_FUMESHROOM, 1, 2, {0, 0.5});
    const double start = fume.mX + 40;
    Zombie& touching = AddZombie(B::ZOMBIE_NORMAL, 2, start + 230);
    {
        platform::ScriptedRandom draws(Zeros(2));
        fume.Update();
    }
    EXPECT_EQ(fume.mShootingCounter, 50) << "a touching zombie is a target";
    Zombie& first = AddZombie(B::ZOMBIE_NORMAL, 2, start - 27);
    Zombie& door = AddZombie(B::ZOMBIE_DOOR, 2, start + 100);
    Zombie& otherRow = AddZombie(B::ZOMBIE_NORMAL, 1, start + 100);
    for (int tick = 2; tick < 50; ++tick) {
        fume.Update();
    }
    EXPECT_EQ(first.mBodyHealth, first.mBodyMaxHealth);
    fume.Update();
    EXPECT_EQ(first.mBodyHealth, first.mBodyMaxHealth - 20);
    EXPECT_EQ(door.mShieldHealth, door.mShieldMaxHealth - 20);
    EXPECT_EQ(door.mBodyHealth, door.mBodyMaxHealth - 20);
    EXPECT_EQ(touching.mBodyHealth, touching.mBodyMaxHealth);
    EXPECT_EQ(otherRow.mBodyHealth, otherRow.mBodyMaxHealth);
    EXPECT_TRUE(Flying().empty());
}

} // namespace
} // namespace hix::test
