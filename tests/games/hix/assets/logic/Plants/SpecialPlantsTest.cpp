/*
 * Runs plants with special behaviour through their timed states, calling Update on one plant at a
 * time so that a tick number is a count of calls. Planting takes the column, the row and random
 * draws; level and background are set before it, since a nut planted on level 5 is already rolling
 * when the call returns. Several checks run to the tick before a change and then one further,
 * which pins the change to that tick.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Zombies/Zombie.h"

#include "LawnFixture.h"

namespace hix::test {
namespace {

using B = BoardConstants;

using SpecialPlantsTest = LawnTest;

std::string TrackOf(const CPlant& plant) {
    return plant.mBodyReanimation->currentTrack().value_or("");
}

TEST_F(SpecialPlantsTest, ASunflowerMakesItsFirstSunAtItsDrawnTimeThenOneEveryLongPeriod) {
    // A first counter of 300 + trunc(0.5 x 951) = 775.
    CPlant& flower = Plant(B::SEED_SUNFLOWER, 2, 2, {0.5, 0.5});
    std::vector<int> suns;
    for (int tick = 1; tick <= 775 + 2500 + 2500; ++tick) {
        flower.Update();
        // With 50 ticks left the glow has climbed to 100 - 50 = 50, and the fade of 1 leaves 49.
        if (tick == 775 - 50) {
            // Glowing up over its last 100 ticks, less the tick's own fade.
            EXPECT_EQ(flower.mEatenFlashCountdown, 49);
        }
        if (mBoard->mCoins.size() > suns.size()) {
            suns.push_back(tick);
            EXPECT_EQ(mBoard->mCoins.back()->mType, "sun");
        }
    }
    ASSERT_GE(suns.size(), 2u);
    EXPECT_EQ(suns[0], 775);
    for (size_t i = 1; i < suns.size(); ++i) {
        // The draws after planting are not scripted here, so the gap is held to a range instead of
        // one number.
        EXPECT_GE(suns[i] - suns[i - 1], 2350);
        EXPECT_LE(suns[i] - suns[i - 1], 2500);
    }
}

TEST_F(SpecialPlantsTest, NoSunOnceTheLevelAwardHasDropped) {
    // A draw of 0 gives a first counter of 300. The 400 ticks below would run it out, but it still
    // reads 300 at the end: the award stops the counting itself, not just the sun.
    CPlant& flower = Plant(B::SEED_SUNFLOWER, 2, 2, {0, 0.5});
    mBoard->mLevelAwardSpawned = true;
    for (int tick = 0; tick < 400; ++tick) {
        flower.Update();
    }
    EXPECT_TRUE(mBoard->mCoins.empty());
    EXPECT_EQ(flower.mLaunchCounter, 300);
}

TEST_F(SpecialPlantsTest, ASunShroomMakesSmallSunsThenGrowsAndMakesFullOnes) {
    mBoard->mBackground = B::BACKGROUND_2_NIGHT;
    // A first counter of 0: a sun on its first tick.
    CPlant& shroom = Plant(B::SEED_SUNSHROOM, 2, 2, {0, 0.5, 0.5, 0.5});
    EXPECT_EQ(shroom.mState, CPlant::STATE_SUNSHROOM_SMALL);
    EXPECT_EQ(shroom.mStateCountdown, 12000);
    shroom.Update();
    ASSERT_EQ(mBoard->mCoins.size(), 1u);
    EXPECT_EQ(mBoard->mCoins.back()->mType, "small sun");
    // Growth begins with a sun due in the same tick: that sun is a full one.
    shroom.mStateCountdown = 1;
    // With both counters at 1 the size change has to be handled before the sun is made, or this
    // one would be small.
    shroom.mLaunchCounter = 1;
    shroom.Update();
    EXPECT_EQ(shroom.mState, CPlant::STATE_SUNSHROOM_GROWING);
    ASSERT_EQ(mBoard->mCoins.size(), 2u);
    EXPECT_EQ(mBoard->mCoins.back()->mType, "sun");
    // A sun is due on the next tick, but it is held back through the growth, including the tick
    // that turns the shroom big, and comes on the first Update after that.
    shroom.mLaunchCounter = 1;
    int ticks = 0;
    while (shroom.mState == CPlant::STATE_SUNSHROOM_GROWING && ticks < 2000) {
        shroom.Update();
        ++ticks;
    }
    EXPECT_EQ(shroom.mState, CPlant::STATE_SUNSHROOM_BIG);
    EXPECT_EQ(TrackOf(shroom), "anim_bigidle");
    EXPECT_EQ(mBoard->mCoins.size(), 2u) << "no sun while it grows";
    shroom.Update();
    ASSERT_EQ(mBoard->mCoins.size(), 3u);
    EXPECT_EQ(mBoard->mCoins.back()->mType, "sun");
}

TEST_F(SpecialPlantsTest, ACherryBombBurnsEveryZombieNearItInItsRowAndTheTwoBeside) {
    CPlant& bomb = Plant(B::SEED_CHERRYBOMB, 4, 2, {0.5});
    // Distances are taken from the middle of the bomb's 54 pixel wide cell.
    const int32_t cx = bomb.mX + 27;
    Zombie& same = AddZombie(B::ZOMBIE_NORMAL, 2, cx + 100);
    Zombie& above = AddZombie(B::ZOMBIE_PAIL, 1, cx + 90);
    // This one is in a neighbouring row but too far off; the next stands at the right x but two
    // rows away, so each checks one limit.
    Zombie& beyond = AddZombie(B::ZOMBIE_NORMAL, 3, cx + 200);
    Zombie& twoAway = AddZombie(B::ZOMBIE_NORMAL, 4, cx);
    for (int tick = 1; tick < 100; ++tick) {
        bomb.Update();
    }
    EXPECT_FALSE(bomb.getDead());
    bomb.Update();
    EXPECT_TRUE(bomb.getDead());
    EXPECT_TRUE(same.mDead);
    EXPECT_TRUE(above.mDead);
    EXPECT_FALSE(beyond.mDead);
    EXPECT_FALSE(twoAway.mDead);
    EXPECT_EQ(mBoard->mShakeCounter, B::BOARD_SHAKE_TIME);
    EXPECT_EQ(mBoard->mRenderManager.entries().front()->toString(), "Particle@0");
}

TEST_F(SpecialPlantsTest, ACherryBombsFuseStandsStillWhileTheLawnIsFrozen) {
    CPlant& bomb = Plant(B::SEED_CHERRYBOMB, 4, 2, {0.5});
    // The 200 ticks are twice the fuse of 100, so a fuse that still ran would have set it off.
    mBoard->mGameScene = B::SCENE_ZOMBIES_WON;
    for (int tick = 0; tick < 200; ++tick) {
        bomb.Update();
    }
    EXPECT_FALSE(bomb.getDead());
    EXPECT_EQ(bomb.mDoSpecialCountdown, 100);
}

TEST_F(SpecialPlantsTest, AWallnutCracksAtTwoThirdsAndOneThirdAndNeverHeals) {
    // Of 4000 health two thirds is 2666.67 and one third 1333.33, so 2667 and 1334 are the last
    // values before each crack. One nut goes through the rows in order, and the final 4000 shows
    // that the worst track stays.
    struct Case {
        int32_t health;
        const char* track;
    } const cases[] = {
        {2667, "anim_idle1"}, {2666, "anim_idle2"}, {1334, "anim_idle2"},
        {1333, "anim_idle3"}, {4000, "anim_idle3"},
    };
    CPlant& nut = Plant(B::SEED_WALLNUT, 1, 1, {0.5});
    for (const Case& c : cases) {
        nut.mPlantHealth = c.health;
        nut.Update();
        EXPECT_EQ(TrackOf(nut), c.track) << c.health;
    }
    // Being bitten it nearly stops.
    nut.mRecentlyEatenCountdown = 50;
    nut.Update();
    EXPECT_DOUBLE_EQ(nut.mBodyReanimation->animRate(), 0.1);
    nut.mRecentlyEatenCountdown = 0;
    nut.Update();
    EXPECT_GE(nut.mBodyReanimation->animRate(), 10);
}

// A rolling nut's first hit: a plain zombie takes 1800, a cone loses at most 900 and shields the
// body; the nut then heads down from row 0, up from row 4 and either way from the rows between.
TEST_F(SpecialPlantsTest, BowlingNutsHitOnceAtARowAndBounceOffTheLawnsEdges) {
    mBoard->mLevel = 5;
    // The edge rows get the draw that would send a middle row the other way: 0.9 means up in row
    // 2, yet row 0 goes down; 0.1 means down there, yet row 4 goes up.
    struct Case {
        int32_t row;
        double draw;
        int32_t kind;
        int32_t state;
        int32_t nextRow;
    } const cases[] = {
        {0, 0.9, B::ZOMBIE_NORMAL, CPlant::STATE_BOWLING_DOWN, 1},
        {4, 0.1, B::ZOMBIE_NORMAL, CPlant::STATE_BOWLING_UP, 3},
        {2, 0.1, B::ZOMBIE_TRAFFIC_CONE, CPlant::STATE_BOWLING_DOWN, 3},
        {2, 0.9, B::ZOMBIE_NORMAL, CPlant::STATE_BOWLING_UP, 1},
    };
    for (const Case& c : cases) {
        // Zombies of the previous case must be gone, since two cases share row 2 and the nut could
        // hit a leftover one.
        mBoard->RemoveAllZombies();
        mBoard->ProcessDeleteQueue();
        CPlant& nut = Plant(B::SEED_WALLNUT, 0, c.row, {0.5});
        EXPECT_EQ(TrackOf(nut), "_ground");
        Zombie& zombie = AddZombie(c.kind, c.row, nut.mX + 30);
        {
            // All eight draws are alike, so the result does not depend on which of them picks the
            // direction.
            platform::ScriptedRandom draws(std::vector<double>(8, c.draw));
            nut.Update();
        }
        EXPECT_EQ(nut.mState, c.state) << c.row;
        EXPECT_EQ(nut.mRow, c.nextRow) << c.row;
        if (c.kind == B::ZOMBIE_TRAFFIC_CONE) {
            EXPECT_LE(zombie.mHelmHealth, 0);
            EXPECT_EQ(zombie.mBodyHealth, zombie.mBodyMaxHealth);
        } else {
            EXPECT_LE(zombie.mBodyHealth, 0) << c.row;
        }
        // Between rows it hits nothing: a zombie right in front of it in the row it left is safe.
        Zombie& passed = AddZombie(B::ZOMBIE_NORMAL, c.row, nut.mX + 30);
        nut.Update();
        EXPECT_EQ(passed.mBodyHealth, passed.mBodyMaxHealth);
    }
}

TEST_F(SpecialPlantsTest, ARollingNutPastTheRightEdgeDies) {
    mBoard->mLevel = 5;
    CPlant& nut = Plant(B::SEED_WALLNUT, 8, 2, {0.5});
    int32_t x = nut.mX;
    for (int tick = 0; tick < 30; ++tick) {
        nut.Update();
    }
    EXPECT_GT(nut.mX, x) << "it rolls right";
    while (!nut.getDead() && nut.mX < 600) {
        nut.Update();
    }
    EXPECT_TRUE(nut.getDead());
    EXPECT_GT(nut.mX, 540);
    EXPECT_LE(nut.mX, 545);
}

TEST_F(SpecialPlantsTest, AnExplodoNutBlowsUpAtItsFirstHitAndRollsOnWhileTheLawnIsFrozen) {
    mBoard->mLevel = 5;
    CPlant& nut = Plant(B::SEED_EXPLODE_O_NUT, 0, 2, {0.5});
    EXPECT_TRUE(nut.mBodyReanimation->useColor);
    mBoard->mGameScene = B::SCENE_AWARD;
    int32_t x = nut.mX;
    for (int tick = 0; tick < 10; ++tick) {
        nut.Update();
    }
    EXPECT_GT(nut.mX, x);
    // The scene is still the frozen one, so the hit and the blast work there too. The zombies are
    // placed from where the nut has rolled to by now.
    Zombie& hit = AddZombie(B::ZOMBIE_NORMAL, 2, nut.mX + 30);
    Zombie& below = AddZombie(B::ZOMBIE_NORMAL, 3, nut.mX + 80);
    Zombie& farBelow = AddZombie(B::ZOMBIE_NORMAL, 4, nut.mX + 30);
    nut.Update();
    EXPECT_TRUE(nut.getDead());
    EXPECT_TRUE(hit.mDead);
    EXPECT_TRUE(below.mDead);
    EXPECT_FALSE(farBelow.mDead);
}

TEST_F(SpecialPlantsTest, ASquashReachesAnEaterTwoCellsAwayAndCrushesIt180TicksLater) {
    CPlant& squash = Plant(B::SEED_SQUASH, 2, 1, {0.5});
    // Its reach ends at x + 45; a zombie two cells on stands 88 px beyond that.
    Zombie& zombie = AddZombie(B::ZOMBIE_NORMAL, 1, squash.mX + 108 + 25);
    squash.Update();
    EXPECT_EQ(squash.mState, CPlant::STATE_NOTREADY);
    // Only the eating flag changes; the zombie has not moved, so it is the flag that stretches the
    // reach over the 88 pixels.
    zombie.mIsEating = true;
    squash.Update();
    ASSERT_EQ(squash.mState, CPlant::STATE_SQUASH_LOOK);
    EXPECT_EQ(TrackOf(squash), "anim_lookright");
    const int32_t targetX = squash.mTargetX;
    // The landing x is fixed as soon as it looks: 133 + 14 - 27 puts it 120 to the right of the
    // squash's own x.
    EXPECT_EQ(targetX, squash.mX + 108 + 25 + 14 - 27);
    for (int tick = 1; tick < 180; ++tick) {
        squash.Update();
    }
    EXPECT_FALSE(zombie.IsDeadOrDying());
    squash.Update();
    EXPECT_TRUE(zombie.mDead);
    EXPECT_EQ(squash.mX, targetX);
    for (int tick = 0; tick < 5; ++tick) {
        squash.Update();
    }
    EXPECT_EQ(squash.mState, CPlant::STATE_SQUASH_DONE_FALLING);
    // Row 1 starts at 77 + 67 = 144, and the fallen squash rests 8 lower.
    EXPECT_EQ(squash.mY, 77 + 67 + 8);
    for (int tick = 1; tick < 100; ++tick) {
        squash.Update();
    }
    EXPECT_FALSE(squash.getDead());
    squash.Update();
    EXPECT_TRUE(squash.getDead());
    EXPECT_EQ(squash.getCol(), 2) << "it keeps its cell";
}

TEST_F(SpecialPlantsTest, ASquashWhoseZombieDiedStillJumpsToWhereItAimed) {
    CPlant& squash = Plant(B::SEED_SQUASH, 2, 1, {0.5});
    Zombie& zombie = AddZombie(B::ZOMBIE_NORMAL, 1, squash.mX + 60);
    squash.Update();
    ASSERT_EQ(squash.mState, CPlant::STATE_SQUASH_LOOK);
    const int32_t targetX = squash.mTargetX;
    zombie.mDead = true;
    // The target dies and the queue is cleared during the look, so the jump must rest on the
    // stored mTargetX and not on the zombie.
    mBoard->ProcessDeleteQueue();
    for (int tick = 0; tick < 175; ++tick) {
        squash.Update();
    }
    EXPECT_EQ(squash.mState, CPlant::STATE_SQUASH_FALLING);
    EXPECT_EQ(squash.mX, targetX);
}

TEST_F(SpecialPlantsTest, AChomperDigestsForFourThousandTicksAndMissesAVaulter) {
    CPlant& chomper = Plant(B::SEED_CHOMPER, 1, 3, {0.5});
    Zombie& zombie = AddZombie(B::ZOMBIE_NORMAL, 3, chomper.mX + 60);
    // Ticks count from the first Update: 70 for the bite to land, 40 more until it chews, 4000 of
    // digesting and 230 of swallowing.
    struct Step {
        int tick;
        int32_t state;
        const char* track;
    } const steps[] = {
        {1, CPlant::STATE_CHOMPER_BITING, "anim_bite"},
        {71, CPlant::STATE_CHOMPER_BITING_GOT_ONE, "anim_bite"},
        {111, CPlant::STATE_CHOMPER_DIGESTING, "anim_chew"},
        {4111, CPlant::STATE_CHOMPER_SWALLOWING, "anim_swallow"},
        {4341, CPlant::STATE_READY, "anim_idle"},
    };
    int tick = 0;
    for (const Step& step : steps) {
        while (tick < step.tick - 1) {
            chomper.Update();
            ++tick;
        }
        EXPECT_NE(chomper.mState, step.state) << step.tick;
        chomper.Update();
        ++tick;
        EXPECT_EQ(chomper.mState, step.state) << step.tick;
        EXPECT_EQ(TrackOf(chomper), step.track) << step.tick;
    }
    EXPECT_TRUE(zombie.mDead);

    Zombie& vaulter = AddZombie(B::ZOMBIE_POLEVAULTER, 3, chomper.mX + 60);
    ASSERT_EQ(vaulter.mZombiePhase, Zombie::PHASE_POLEVAULTER_PRE_VAULT);
    chomper.Update();
    EXPECT_EQ(chomper.mState, CPlant::STATE_CHOMPER_BITING);
    for (int t = 0; t < 70; ++t) {
        chomper.Update();
    }
    EXPECT_EQ(chomper.mState, CPlant::STATE_CHOMPER_BITING_MISSED);
    EXPECT_FALSE(vaulter.mDead);
    // A miss takes the same 40 ticks as a catch to finish the bite, then goes straight to ready
    // with nothing to digest.
    for (int t = 0; t < 40; ++t) {
        chomper.Update();
    }
    EXPECT_EQ(chomper.mState, CPlant::STATE_READY);
}

TEST_F(SpecialPlantsTest, AGraveBusterLandsEatsItsGraveForFourHundredTicksSinkingAndGoes) {
    for (bool graveGone : {false, true}) {
        auto grave = std::make_shared<GridItem>(&mApp, mBoard.get());
        grave->mGridItemType = B::GRIDITEM_GRAVESTONE;
        // Each round has its own column, so the second buster does not land in the first one's
        // cell.
        grave->mGridX = graveGone ? 6 : 5;
        grave->mGridY = 2;
        mBoard->mGridItems.push_back(grave);
        CPlant& buster = Plant(B::SEED_GRAVEBUSTER, grave->mGridX, 2, {0.5});
        const int32_t top = 77 + 67 * 2;
        EXPECT_EQ(buster.mY, top - 20);
        int landing = 0;
        while (buster.mState == CPlant::STATE_GRAVEBUSTER_LANDING && landing < 1000) {
            buster.Update();
            ++landing;
        }
        ASSERT_EQ(buster.mState, CPlant::STATE_GRAVEBUSTER_EATING);
        EXPECT_EQ(TrackOf(buster), "anim_idle");
        if (graveGone) {
            // The grave goes once eating has begun; the buster still works through the full 400
            // ticks but earns no count.
            grave->GridItemDie();
        }
        for (int tick = 1; tick < 400; ++tick) {
            buster.Update();
            EXPECT_FALSE(buster.getDead()) << tick;
        }
        // Sinking 20 pixels over 400 ticks is one per 20 ticks: after 399 it is 399 / 20, cut down
        // to 19, and the last tick brings the twentieth.
        EXPECT_EQ(buster.mY, top - 20 + 19);
        const int32_t cleared = mBoard->mGravesCleared;
        buster.Update();
        EXPECT_TRUE(buster.getDead());
        EXPECT_TRUE(grave->mDead);
        EXPECT_EQ(buster.mY, top);
        EXPECT_EQ(mBoard->mGravesCleared, cleared + (graveGone ? 0 : 1)) << "only a grave it ate counts";
    }
}

} // namespace
} // namespace hix::test
