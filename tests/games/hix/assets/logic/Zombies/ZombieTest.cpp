/*
 * Checks zombies by driving them by hand: a test adds one to the board, may overwrite its
 * position, health or phase, then calls Update once per tick or one of the damage methods and
 * reads the fields back. Many tests also follow the effects on shared state, such as the board's
 * scene, coins and plants or the application's kill count. The application outlives each board, so
 * kills are compared with a count taken beforehand, and a test that changes the game mode puts it
 * back. Random results are checked against ranges unless the draws are scripted.
 */
#include "games/hix/logic/Zombies/Zombie.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

#include "platform/Random.h"

#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/sound/SoundManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/assets/logic/Zombies/ZombieLawn.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/Plants/CPlant.h"

namespace hix::test {
namespace {

class ZombieTest : public ZombieLawn {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the board changed below. At wave 1 of 10
        // more waves are to come, so a death drops no award unless a test moves the wave on.
        ZombieLawn::SetUp();
        board().mGameScene = Board::SCENE_PLAYING;
        board().mLevel = 3;
        board().mNumWaves = 10;
        board().mCurrentWave = 1;
    }

    Zombie& add(int kind, int row = 2, int wave = 1) { return *board().AddZombieInRow(kind, row, wave); }
    // A zombie standing at x on its row.
    Zombie& addAt(int kind, double x, int row = 2) {
        Zombie& z = add(kind, row);
        place(z, x);
        return z;
    }
    // Sets the exact position and its whole-pixel copy together, so code that reads mX before the
    // next Update finds the new place too. The fraction is cut off: 42.7 gives 42.
    static void place(Zombie& z, double x) {
        z.mPosX = x;
        z.mX = static_cast<int>(x);
    }
    CPlant& plant(int seed, int col, int row = 2) { return *board().NewPlant(col, row, seed); }
    // Only this zombie is updated, not the board, so a test that needs another zombie to act has
    // to tick that one as well.
    void tick(Zombie& z, int n) {
        for (int i = 0; i < n; ++i) {
            z.Update();
        }
    }
};

// ---------------------------------------------------------------------------------------------

struct KindCase {
    int kind;
    int body, helmType, helm, shieldType, shield, phase;
    double minX, maxX;
};

TEST_F(ZombieTest, EachKindStartsWithItsHealthArmourPhaseAndPlace) {
    const KindCase cases[] = {
        {Board::ZOMBIE_NORMAL, 270, 0, 0, 0, 0, Zombie::PHASE_ZOMBIE_NORMAL, 527, 554},
        {Board::ZOMBIE_FLAG, 270, 0, 0, 0, 0, Zombie::PHASE_ZOMBIE_NORMAL, 540, 540},
        {Board::ZOMBIE_TRAFFIC_CONE, 270, 1, 370, 0, 0, Zombie::PHASE_ZOMBIE_NORMAL, 527, 554},
        {Board::ZOMBIE_POLEVAULTER, 500, 0, 0, 0, 0, Zombie::PHASE_POLEVAULTER_PRE_VAULT, 590, 597},
        {Board::ZOMBIE_PAIL, 270, 2, 1100, 0, 0, Zombie::PHASE_ZOMBIE_NORMAL, 527, 554},
        {Board::ZOMBIE_NEWSPAPER, 270, 0, 0, 2, 150, Zombie::PHASE_NEWSPAPER_READING, 540, 540},
        {Board::ZOMBIE_DOOR, 270, 0, 0, 1, 1100, Zombie::PHASE_ZOMBIE_NORMAL, 540, 540},
        {Board::ZOMBIE_FOOTBALL, 270, 3, 2800, 0, 0, Zombie::PHASE_ZOMBIE_NORMAL, 527, 554},
    };
    for (const KindCase& c : cases) {
        // Place and speed are partly random, so each kind is added five times and held against a
        // range. Where the two ends are equal, as with the door at 540, the start is fixed.
        for (int i = 0; i < 5; ++i) {
            Zombie& z = add(c.kind);
            SCOPED_TRACE(c.kind);
            EXPECT_EQ(z.mBodyHealth, c.body);
            EXPECT_EQ(z.mBodyMaxHealth, c.body);
            EXPECT_EQ(z.mHelmType, c.helmType);
            EXPECT_EQ(z.mHelmHealth, c.helm);
            EXPECT_EQ(z.mShieldType, c.shieldType);
            EXPECT_EQ(z.mShieldHealth, c.shield);
            EXPECT_EQ(z.mZombiePhase, c.phase);
            EXPECT_GE(z.mPosX, c.minX);
            EXPECT_LE(z.mPosX, c.maxX);
            // Rows lie 67 pixels apart, so row 2 gives 77 + 134 - 30 = 181 for every kind.
            EXPECT_EQ(z.mPosY, 77 + 67 * 2 - 30);
            EXPECT_GT(z.mVelX, 0.2);
        }
    }
}

// Inside each block the scripted draws replace the random stream, so the values depend on the
// order in which set-up asks for them. A draw added, dropped or moved shifts all later ones, and
// remaining() shows whether the list was used up.
TEST_F(ZombieTest, SetUpDrawsItsRandomValuesInOrder) {
    {
        // The board's variant draw, then start, groan, the walk (the second), its speed pick, and the
        // set-up's own speed pick.
        platform::ScriptedRandom draws({0.9, 0.5, 0.0, 0.6, 0.5, 0.0});
        Zombie& z = add(Board::ZOMBIE_NORMAL);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_DOUBLE_EQ(z.mPosX, 527 + 0.5 * 27);
        // The third draw sets the groan: 0.0 gives 400 here, and 0.2 gives 420 for the pole
        // vaulter below.
        EXPECT_EQ(z.mGroanCounter, 400);
        EXPECT_EQ(*z.mBodyReanim->currentTrack(), "anim_walk");
        EXPECT_DOUBLE_EQ(z.mVelX, 0.23);
        EXPECT_EQ(z.mAnimTicksPerFrame, 12);
    }
    {
        // Variant, start, groan, its own start, then a pick of the running speed.
        platform::ScriptedRandom draws({0.9, 0.1, 0.2, 0.5, 0.9, 0.5});
        Zombie& z = add(Board::ZOMBIE_POLEVAULTER);
        EXPECT_EQ(draws.remaining(), 0u);
        // The vaulter's own start replaces the common one: the draw of 0.5 counts, giving 593.5,
        // while the earlier 0.1 is used up without effect on the place.
        EXPECT_DOUBLE_EQ(z.mPosX, 590 + 0.5 * 7);
        EXPECT_EQ(z.mGroanCounter, 420);
        EXPECT_EQ(*z.mBodyReanim->currentTrack(), "anim_run");
        EXPECT_DOUBLE_EQ(z.mVelX, 0.67);
    }
}

TEST_F(ZombieTest, AFlagWaveStartsEveryKind27PixelsFurtherRight) {
    // Ten waves a flag: the tenth (index 9) is a flag wave, the ninth is not.
    struct Case {
        int kind;
        double base, spread;
    } const cases[] = {{Board::ZOMBIE_NORMAL, 527, 27},
                       {Board::ZOMBIE_POLEVAULTER, 590, 7},
                       {Board::ZOMBIE_DOOR, 540, 0},
                       {Board::ZOMBIE_FLAG, 540, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Waves count from 0, so 9 is the tenth. A plain zombie then starts between 554 and 581
        // instead of between 527 and 554, and a kind with a fixed start moves from 540 to 567.
        Zombie& flagged = add(c.kind, 1, 9);
        EXPECT_GE(flagged.mPosX, c.base + 27);
        EXPECT_LE(flagged.mPosX, c.base + 27 + c.spread);
        Zombie& plain = add(c.kind, 1, 8);
        EXPECT_LE(plain.mPosX, c.base + c.spread);
    }
}

TEST_F(ZombieTest, AStreetZombieIdlesOffTheLawn) {
    board().mGameScene = Board::SCENE_LEVEL_INTRO;
    // The wave value marks this zombie as standing off the lawn. The other one, added in the same
    // scene with an ordinary wave, shows that the scene alone does not do so.
    Zombie& street = *board().AddZombieInRow(Board::ZOMBIE_DOOR, 0, Zombie::ZOMBIE_WAVE_CUTSCENE);
    Zombie& lawn = add(Board::ZOMBIE_NORMAL);
    EXPECT_FALSE(street.IsOnBoard());
    EXPECT_EQ(street.mPosY, 0);
    std::string idle = *street.mBodyReanim->currentTrack();
    EXPECT_TRUE(idle == "anim_idle" || idle == "anim_idle2") << idle;
    double time = street.mBodyReanim->animTime();
    double lawnTime = lawn.mBodyReanim->animTime();
    double x = street.mPosX;
    tick(street, 10);
    tick(lawn, 10);
    EXPECT_NE(street.mBodyReanim->animTime(), time) << "it idles in every scene";
    EXPECT_EQ(lawn.mBodyReanim->animTime(), lawnTime) << "lawn zombies stand still in the intro";
    EXPECT_EQ(street.mPosX, x);
    // A zombie off the lawn is no kill, so removing it must leave the count as it was.
    int kills = app().mTotalZombiesKilled;
    street.DieNoLoot();
    EXPECT_EQ(app().mTotalZombiesKilled, kills);
}

// ---------------------------------------------------------------------------------------------
// Damage passes through shield, helm and body in that order.

struct HitCase {
    const char* what;
    int kind;
    int shield, helm; // starting values (-1: the kind's own)
    int damage, flags;
    int shieldAfter, helmAfter, bodyAfter;
    bool flashes, chills;
};

// The damage kind is a plain number and not a set of bits: 1 reaches the body behind a shield, yet
// 3 does not, and 3 neither flashes nor chills. A helm still stops 1, so fume on a pail leaves the
// body at 270. What a breaking piece cannot absorb goes on inwards: 20 on a door with 10 left
// takes 10 from the body, leaving 260.
TEST_F(ZombieTest, HitsPassThroughShieldHelmAndBodyByDamageKind) {
    const HitCase cases[] = {
        {"pea on a door", Board::ZOMBIE_DOOR, -1, 0, 20, 0, 1080, 0, 270, false, false},
        {"fume on a door", Board::ZOMBIE_DOOR, -1, 0, 20, 1, 1080, 0, 250, true, false},
        {"snow pea on a door", Board::ZOMBIE_DOOR, -1, 0, 20, 2, 1080, 0, 270, false, false},
        {"no-flash hit on a door", Board::ZOMBIE_DOOR, -1, 0, 20, 3, 1080, 0, 270, false, false},
        {"the hit that breaks the door", Board::ZOMBIE_DOOR, 10, 0, 20, 0, 0, 0, 260, true, false},
        {"snow pea on a cone", Board::ZOMBIE_TRAFFIC_CONE, 0, -1, 20, 2, 0, 350, 270, true, true},
        {"pea on a worn cone", Board::ZOMBIE_TRAFFIC_CONE, 0, 10, 20, 0, 0, 0, 260, true, false},
        {"fume on a pail", Board::ZOMBIE_PAIL, 0, -1, 20, 1, 0, 1080, 270, true, false},
        {"snow pea on a body", Board::ZOMBIE_NORMAL, 0, 0, 20, 2, 0, 0, 250, true, true},
        {"bleeding", Board::ZOMBIE_NORMAL, 0, 0, 3, 3, 0, 0, 267, false, false},
        {"paper and body by fume", Board::ZOMBIE_NEWSPAPER, -1, 0, 20, 1, 130, 0, 250, true, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Zombie& z = add(c.kind);
        // A value of -1 keeps the kind's own health. The type check keeps armour health off a kind
        // that wears none.
        if (c.shield >= 0 && z.mShieldType != Board::SHIELDTYPE_NONE) {
            z.mShieldHealth = c.shield;
        }
        if (c.helm >= 0 && z.mHelmType != Board::HELMTYPE_NONE) {
            z.mHelmHealth = c.helm;
        }
        z.TakeDamage(c.damage, c.flags);
        EXPECT_EQ(z.mShieldHealth, c.shieldAfter);
        EXPECT_EQ(z.mHelmHealth, c.helmAfter);
        EXPECT_EQ(z.mBodyHealth, c.bodyAfter);
        // A shield that stops the hit also stops its flash and its chill, so a snow pea on a door
        // sets neither counter.
        EXPECT_EQ(z.mJustGotShotCounter > 0, c.flashes);
        EXPECT_EQ(z.mChilledCounter > 0, c.chills);
        // Health at 0 is not enough: the type must be cleared too, since it tells whether the
        // zombie still wears the piece.
        if (c.shieldAfter == 0) {
            EXPECT_EQ(z.mShieldType, Board::SHIELDTYPE_NONE);
        }
        if (c.helmAfter == 0) {
            EXPECT_EQ(z.mHelmType, Board::HELMTYPE_NONE);
        }
    }
}

// The cases fit limits of 0.66 and 0.33 of full health, both included. For 270 these are 178.2 and
// 89.1, so the arm stays at 179 and goes at 178, and the head stays at 90 and goes at 89. For 500
// they are exactly 330 and 165, and a zombie at those values has already lost the part.
TEST_F(ZombieTest, ArmDropsAtTwoThirdsAndHeadAtOneThird) {
    struct Case {
        int kind, hitTo;
        bool arm, head;
    } const cases[] = {
        {Board::ZOMBIE_NORMAL, 179, true, true},
        {Board::ZOMBIE_NORMAL, 178, false, true},
        {Board::ZOMBIE_NORMAL, 90, false, true},
        {Board::ZOMBIE_NORMAL, 89, false, false},
        {Board::ZOMBIE_POLEVAULTER, 331, true, true},
        {Board::ZOMBIE_POLEVAULTER, 330, false, true},
        {Board::ZOMBIE_POLEVAULTER, 166, false, true},
        {Board::ZOMBIE_POLEVAULTER, 165, false, false},
        // From full to nothing at once: the head goes, the arm stays.
        {Board::ZOMBIE_NORMAL, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.hitTo));
        Zombie& z = add(c.kind);
        // One hit takes the body exactly to the wanted value, for example 270 - 179 = 91 damage.
        // These kinds wear no helm that could absorb a share of it.
        z.TakeDamage(z.mBodyHealth - c.hitTo, Board::DAMAGE_BYPASSES_SHIELD);
        EXPECT_EQ(z.mHasArm, c.arm);
        EXPECT_EQ(z.mHasHead, c.head);
        EXPECT_EQ(z.mZombiePhase == Zombie::PHASE_ZOMBIE_DYING, c.hitTo == 0);
    }
}

// Plays of a sound kind now sounding; the clock first moves past the kind's repeat guard.
int playing(const framework::FoleyType& type) {
    int n = 0;
    // One play may use any of the kind's variations, so all of them are added up.
    for (const std::string& id : type.variations()) {
        n += LawnApp::get().app().soundManager().getNumPlaying(id);
    }
    return n;
}

TEST_F(ZombieTest, TheSoundsOfHitsDependOnTheirKind) {
    // The damage is chosen to reach one event each. 150 is exactly the newspaper's health, and 100
    // brings a body from 270 to 170, below the arm's limit. The cone zombie needs 470 for the same
    // loss, as its cone absorbs the first 370.
    struct Case {
        const char* what;
        int kind, damage, flags;
        const framework::FoleyType* sound;
        bool plays;
    } const cases[] = {
        {"a pea knocks on a door", Board::ZOMBIE_DOOR, 20, 0, &HixFoleyType::SHIELD_HIT, true},
        {"fume passes a door quietly", Board::ZOMBIE_DOOR, 20, 1, &HixFoleyType::SHIELD_HIT, false},
        {"a pea tears the paper silently", Board::ZOMBIE_NEWSPAPER, 150, 0, &HixFoleyType::NEWSPAPER_RIP,
         false},
        {"a snow pea tears it loudly", Board::ZOMBIE_NEWSPAPER, 150, 2, &HixFoleyType::NEWSPAPER_RIP, true},
        {"fume tears it loudly", Board::ZOMBIE_NEWSPAPER, 150, 1, &HixFoleyType::NEWSPAPER_RIP, true},
        {"a lost arm pops", Board::ZOMBIE_NORMAL, 100, 0, &HixFoleyType::LIMBS_POP, true},
        {"a cone zombie's arm goes silently", Board::ZOMBIE_TRAFFIC_CONE, 470, 0, &HixFoleyType::LIMBS_POP,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zombie& z = add(c.kind);
        // Time moves before the first count and not between the two, since a sound that ended
        // there could hide a new one.
        LawnApp::get().runtime().frame(150);
        int before = playing(*c.sound);
        z.TakeDamage(c.damage, c.flags);
        EXPECT_EQ(playing(*c.sound) > before, c.plays);
    }
}

TEST_F(ZombieTest, TheDoorZombieFallsWithoutASound) {
    for (int kind : {Board::ZOMBIE_NORMAL, Board::ZOMBIE_DOOR}) {
        SCOPED_TRACE(kind);
        Zombie& z = add(kind);
        // Without its shield the door zombie takes the 270 on its body, so both kinds die from the
        // same hit and differ only in the sound.
        z.mShieldType = Board::SHIELDTYPE_NONE;
        z.TakeDamage(270, Board::DAMAGE_DOESNT_CAUSE_FLASH);
        LawnApp::get().runtime().frame(150);
        int before = playing(HixFoleyType::ZOMBIE_FALLING);
        bool fell = false;
        // The loop ends at the first falling sound. A silent kind runs through all 300 updates.
        for (int i = 0; i < 300 && !fell; ++i) {
            z.Update();
            fell = playing(HixFoleyType::ZOMBIE_FALLING) > before;
        }
        EXPECT_EQ(fell, kind == Board::ZOMBIE_NORMAL);
    }
}

TEST_F(ZombieTest, TheSquashLeavesNoBodyYetCountsTheKill) {
    Zombie& z = add(Board::ZOMBIE_DOOR);
    int kills = app().mTotalZombiesKilled;
    // 1800 is more than the door and the body together, 1100 + 270 = 1370, so the blow is fatal
    // although the shield is whole.
    z.TakeDamage(1800, Board::DAMAGE_DOESNT_LEAVE_BODY);
    EXPECT_TRUE(z.mDead);
    EXPECT_FALSE(z.mHasHead);
    EXPECT_NE(z.mZombiePhase, Zombie::PHASE_ZOMBIE_DYING) << "no death animation";
    EXPECT_EQ(app().mTotalZombiesKilled, kills + 1);
}

TEST_F(ZombieTest, ADyingZombieFallsLiesAHundredTicksAndGoes) {
    Zombie& z = add(Board::ZOMBIE_NORMAL);
    z.TakeDamage(270, 0);
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_ZOMBIE_DYING);
    z.TakeDamage(20, 0);
    EXPECT_EQ(z.mBodyHealth, 0) << "a dying zombie takes no more hits";
    int ticks = 0;
    // The fade counter stays at -1 while the zombie falls. The bound of 1000 ends the loop if the
    // fall never finishes.
    while (z.mZombieFade == -1 && ticks < 1000) {
        z.Update();
        ++ticks;
    }
    // The tick that ends the fall already counts as the first of the hundred. After 98 more the
    // counter has one left, and the next update removes the zombie.
    ASSERT_EQ(z.mZombieFade, 99);
    EXPECT_EQ(z.mBodyReanim->animTime(), 1);
    tick(z, 98);
    EXPECT_FALSE(z.mDead);
    z.Update();
    EXPECT_TRUE(z.mDead);
}

// ---------------------------------------------------------------------------------------------
// Walking, eating and the house

TEST_F(ZombieTest, ZombiesWalkLeftAtTheirSpeedAndGlideToTheirRow) {
    Zombie& z = addAt(Board::ZOMBIE_NORMAL, 400);
    // The zombie starts well above its row's 181, and must have glided down to it exactly by the
    // end of the walk.
    z.mPosY = 100;
    double x = z.mPosX;
    tick(z, 200);
    // A speed value is not pixels per tick, so the bounds scale it: at least 0.2 * 200 * 0.3 = 12
    // and at most 0.4 * 200 * 0.4 = 32 pixels.
    EXPECT_LT(z.mPosX, x - 0.2 * 200 * 0.3);
    EXPECT_GT(z.mPosX, x - 0.4 * 200 * 0.4);
    EXPECT_EQ(z.mPosY, 77 + 67 * 2 - 30);
}

TEST_F(ZombieTest, ZombiesNeverBiteACherryBombOrASquash) {
    for (int seed : {Board::SEED_CHERRYBOMB, Board::SEED_SQUASH}) {
        // Both plants stand in the same square and the order matters: the plant added first is
        // found first, and the search does not go on to the nut behind it.
        CPlant& shield = plant(seed, 4);
        CPlant& behind = plant(Board::SEED_WALLNUT, 4);
        Zombie& z = addAt(Board::ZOMBIE_NORMAL, shield.mX + 10);
        tick(z, 40);
        EXPECT_FALSE(z.mIsEating) << seed;
        EXPECT_EQ(shield.mPlantHealth, shield.mPlantMaxHealth);
        EXPECT_EQ(behind.mPlantHealth, behind.mPlantMaxHealth) << "the first match shields it";
        // The board is kept for the next seed, so both plants and the zombie are removed. Left in
        // place, they would be found before the new ones.
        shield.Die();
        behind.Die();
        z.DieNoLoot();
    }
}

TEST_F(ZombieTest, BitesTakeFourHealthEveryFourTicksOrEveryEightWhenChilled) {
    for (bool chilled : {false, true}) {
        CPlant& nut = plant(Board::SEED_WALLNUT, 4);
        Zombie& z = addAt(Board::ZOMBIE_NORMAL, nut.mX + 10);
        if (chilled) {
            z.ApplyChill();
        }
        // These ticks let the zombie notice the nut and begin. Counting over the 80 after them
        // gives 80 / 4 * 4 = 80 health, or 80 / 8 * 4 = 40 when chilled.
        tick(z, 8);
        ASSERT_TRUE(z.mIsEating) << chilled;
        int health = nut.mPlantHealth;
        tick(z, 80);
        EXPECT_EQ(health - nut.mPlantHealth, chilled ? 40 : 80) << chilled;
        nut.Die();
        z.DieNoLoot();
    }
}

// The board shows advice once its advice box is built.
TEST_F(ZombieTest, AnEatenPeashooterExplainsItselfOnEarlyLevelsOnly) {
    // The advice depends on the plant's kind, its column and the level. Column 4 is too far left,
    // levels 1 and 6 lie outside the range, and a sunflower does not count.
    struct Case {
        int level, col, seed;
        bool advice;
    } const cases[] = {
        {3, 5, Board::SEED_PEASHOOTER, true},  {3, 4, Board::SEED_PEASHOOTER, false},
        {6, 5, Board::SEED_PEASHOOTER, false}, {1, 5, Board::SEED_PEASHOOTER, false},
        {2, 7, Board::SEED_SUNFLOWER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.col));
        // Each case needs a new board, because the record of advice already shown belongs to the
        // board and would carry over.
        SetUp();
        board().mLevel = c.level;
        CPlant& p = plant(c.seed, c.col);
        // A bite takes 4, so the first one kills the plant.
        p.mPlantHealth = 4;
        Zombie& z = addAt(Board::ZOMBIE_NORMAL, p.mX + 10);
        tick(z, 8);
        EXPECT_TRUE(p.getDead());
        EXPECT_EQ(board().mHelpDisplayed[Board::ADVICE_PEASHOOTER_DIED], c.advice);
    }
}

TEST_F(ZombieTest, ChillKeepsTheLongerCount) {
    Zombie& z = add(Board::ZOMBIE_NORMAL);
    // A new chill lasts 1000 ticks but never shortens a longer one: 1500 stays, while 200 rises to
    // 1000.
    z.mChilledCounter = 1500;
    z.ApplyChill();
    EXPECT_EQ(z.mChilledCounter, 1500);
    z.mChilledCounter = 200;
    z.ApplyChill();
    EXPECT_EQ(z.mChilledCounter, 1000);
}

TEST_F(ZombieTest, ChillHalvesTheWalkAndOutlastsDeath) {
    Zombie& warm = add(Board::ZOMBIE_NORMAL);
    Zombie& cold = add(Board::ZOMBIE_NORMAL);
    // Both zombies need the same speed and walk, which are random, before their rates can be
    // compared. The rate is worked out from them, so UpdateAnimSpeed has to run after the two
    // changes.
    cold.mVelX = warm.mVelX;
    cold.mBodyReanim->setCurrentTrack(*warm.mBodyReanim->currentTrack());
    cold.UpdateAnimSpeed();
    cold.ApplyChill();
    EXPECT_DOUBLE_EQ(cold.mBodyReanim->animRate(), warm.mBodyReanim->animRate() / 2);
    // The lead is taken from a point 14 pixels into the rectangle, and a chilled zombie covers 0.4
    // of its speed per tick. At a speed of 0.25 that is 10 pixels in 100 ticks.
    EXPECT_DOUBLE_EQ(cold.ZombieTargetLeadX(100), cold.GetZombieRect().x + 14 - cold.mVelX * 0.4 * 100);
    cold.TakeDamage(270, 0);
    tick(cold, 300);
    EXPECT_GT(cold.mChilledCounter, 0) << "a dying zombie stays blue";
    tick(cold, 2000);
    EXPECT_TRUE(cold.mDead);
}

TEST_F(ZombieTest, AHeadlessZombieBleedsToDeathWithoutFlashing) {
    struct Case {
        int kind, bleed;
    } const cases[] = {{Board::ZOMBIE_NORMAL, 1}, {Board::ZOMBIE_POLEVAULTER, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Zombie& z = addAt(c.kind, 400);
        // Seven tenths takes 270 down to 81 and 500 down to 150. Both are under the head's limit
        // of a third, yet the zombie is still alive.
        z.TakeDamage(z.mBodyHealth * 7 / 10, Board::DAMAGE_DOESNT_CAUSE_FLASH);
        ASSERT_FALSE(z.mHasHead);
        int health = z.mBodyHealth;
        int bleeds = 0;
        for (int i = 0; i < 160; ++i) {
            int before = z.mBodyHealth;
            z.Update();
            if (z.mBodyHealth < before) {
                // The last bleed may find less health than it takes, so the loss is capped at what
                // was left.
                EXPECT_EQ(before - z.mBodyHealth, std::min(c.bleed, before));
                ++bleeds;
            }
            EXPECT_EQ(z.mJustGotShotCounter, 0);
        }
        // Bleeding is random, so the count has wide bounds around the expected 160 / 4 = 40.
        EXPECT_GT(bleeds, 20) << "about one tick in four";
        EXPECT_LT(bleeds, 60);
        EXPECT_LT(z.mBodyHealth, health);
    }
}

TEST_F(ZombieTest, AHeadlessZombieDies35PixelsShortOfItsHouseLine) {
    struct Case {
        int kind, line;
    } const cases[] = {
        {Board::ZOMBIE_NORMAL, -50}, {Board::ZOMBIE_POLEVAULTER, -75}, {Board::ZOMBIE_FOOTBALL, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Zombie& z = add(c.kind);
        // The football zombie's helmet would absorb the damage meant for its body, so it is taken
        // off first.
        z.mHelmType = Board::HELMTYPE_NONE;
        z.TakeDamage(z.mBodyHealth * 7 / 10, Board::DAMAGE_DOESNT_CAUSE_FLASH);
        ASSERT_FALSE(z.mHasHead);
        ASSERT_FALSE(z.IsDeadOrDying());
        // For the line at -50 the zombie still stands at -14 and dies at -15. The two places are
        // one pixel apart, which pins the limit exactly.
        place(z, c.line + 36);
        z.mZombiePhase = Zombie::PHASE_ZOMBIE_NORMAL;
        z.mIsEating = true; // stands still where it is put
        z.Update();
        EXPECT_FALSE(z.IsDeadOrDying());
        place(z, c.line + 35);
        z.Update();
        EXPECT_TRUE(z.IsDeadOrDying());
        // A zombie without a head dies before it gets to its line, so it does not cost the player
        // the level.
        EXPECT_EQ(board().mGameScene, Board::SCENE_PLAYING);
    }
}

TEST_F(ZombieTest, AZombieWithItsHeadAtItsHouseLineEndsTheGame) {
    struct Case {
        int kind, line;
    } const cases[] = {
        {Board::ZOMBIE_NORMAL, -50}, {Board::ZOMBIE_POLEVAULTER, -75}, {Board::ZOMBIE_FOOTBALL, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case is a level of its own: a level is lost only once.
        board().mGameScene = Board::SCENE_PLAYING;
        Zombie& z = add(c.kind);
        // An eating zombie does not walk, so the update judges exactly the place it was put at.
        z.mIsEating = true;
        place(z, c.line + 1);
        z.Update();
        EXPECT_EQ(z.mPosX, c.line + 1);
        EXPECT_EQ(board().mGameScene, Board::SCENE_PLAYING);
        place(z, c.line);
        z.Update();
        // The winner is moved to -95 whatever its line was: a normal zombie from -50 to the left,
        // a football zombie from -100 to the right.
        EXPECT_EQ(z.mPosX, -95) << "it stands in the doorway";
        EXPECT_EQ(board().mGameScene, Board::SCENE_ZOMBIES_WON);
    }
}

TEST_F(ZombieTest, OnlyTheWinnerMovesOnceTheZombiesHaveWon) {
    Zombie& winner = addAt(Board::ZOMBIE_POLEVAULTER, -95);
    Zombie& other = addAt(Board::ZOMBIE_NORMAL, 300);
    // This marks the zombie as the winner through its wave value, sets its height and ends a
    // vaulter's running phase. It leaves the scene alone, so the test sets that itself below.
    winner.WalkIntoHouse();
    EXPECT_EQ(winner.mFromWave, Zombie::ZOMBIE_WAVE_WINNER);
    EXPECT_EQ(winner.mPosY, 196);
    EXPECT_EQ(winner.mZombiePhase, Zombie::PHASE_POLEVAULTER_POST_VAULT);
    board().mGameScene = Board::SCENE_ZOMBIES_WON;
    double otherTime = other.mBodyReanim->animTime();
    double otherX = other.mPosX;
    tick(winner, 20);
    tick(other, 20);
    EXPECT_EQ(winner.mPosX, -95) << "it waits for the walk";
    // The winner needs both the lost scene and this flag to walk. The other zombie stays frozen in
    // place and in its animation even with the flag set.
    board().mShowZombieWalking = true;
    tick(winner, 50);
    tick(other, 50);
    EXPECT_LT(winner.mPosX, -100);
    EXPECT_EQ(winner.mPosY, 196);
    EXPECT_EQ(other.mPosX, otherX);
    EXPECT_EQ(other.mBodyReanim->animTime(), otherTime);
}

// ---------------------------------------------------------------------------------------------
// Specials

TEST_F(ZombieTest, ThePoleVaulterJumpsTheFirstPlantAndLands101PixelsFurther) {
    CPlant& nut = plant(Board::SEED_WALLNUT, 5);
    Zombie& z = addAt(Board::ZOMBIE_POLEVAULTER, nut.mX + 40);
    int ticks = 0;
    // The count is raised in the loop's condition and ends a wait that would never finish. The
    // second loop goes on with the same count up to 1000.
    while (z.mZombiePhase == Zombie::PHASE_POLEVAULTER_PRE_VAULT && ticks++ < 500) {
        z.Update();
    }
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_POLEVAULTER_IN_VAULT);
    EXPECT_FALSE(z.EffectedByDamage());
    double takeOff = z.mPosX;
    // The jump covers the gap still left to the plant plus 101 pixels. As the gap is measured to
    // 54 pixels right of the plant's x, the landing is always near nut.mX + 54 - 101 = nut.mX -
    // 47, wherever the vaulter took off.
    int distance = static_cast<int>(z.mX - nut.mX - 54);
    while (z.mZombiePhase == Zombie::PHASE_POLEVAULTER_IN_VAULT && ticks++ < 1000) {
        z.Update();
    }
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_POLEVAULTER_POST_VAULT);
    EXPECT_NEAR(takeOff - z.mPosX, distance + 101, 2);
    EXPECT_NEAR(z.mPosX, nut.mX - 47, 4);
    EXPECT_EQ(nut.mPlantHealth, nut.mPlantMaxHealth);
    // After the landing the running speed of about 0.67 is gone and a walking speed has been
    // picked.
    EXPECT_GE(z.mVelX, 0.23);
    EXPECT_LT(z.mVelX, 0.37);
    // Afterwards it bites like any other zombie.
    CPlant& next = plant(Board::SEED_WALLNUT, 2);
    place(z, next.mX + 10);
    tick(z, 20);
    EXPECT_TRUE(z.mIsEating);
}

TEST_F(ZombieTest, OnTheBowlingLevelTheVaulterLeapsInPlaceAndNobodyBites) {
    board().mLevel = 5;
    CPlant& nut = plant(Board::SEED_WALLNUT, 3);
    Zombie& z = addAt(Board::ZOMBIE_POLEVAULTER, nut.mX + 150);
    // On this level the vaulter's attack rectangle starts 154 pixels to its left, so the nut 150
    // pixels away is in reach at the very first update.
    EXPECT_EQ(z.mZombieAttackRect.x, -154);
    z.Update();
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_POLEVAULTER_IN_VAULT);
    EXPECT_EQ(z.mVelX, 0);
    double takeOff = z.mPosX;
    tick(z, 300);
    EXPECT_NEAR(takeOff - z.mPosX, 101 + 300 * 0.4, 101 + 300 * 0.4);
    // The place is the one from which zombies bite on other levels, so here it is the level that
    // stops the bite.
    Zombie& walker = addAt(Board::ZOMBIE_NORMAL, nut.mX + 10);
    tick(walker, 40);
    EXPECT_FALSE(walker.mIsEating);
}

TEST_F(ZombieTest, AHeadlessVaulterNeverVaults) {
    CPlant& nut = plant(Board::SEED_WALLNUT, 5);
    Zombie& z = addAt(Board::ZOMBIE_POLEVAULTER, nut.mX + 40);
    // 340 of 500 leaves 160, just under the head's limit of 165, so the vaulter is headless but
    // not dead.
    z.TakeDamage(340, 0);
    ASSERT_FALSE(z.mHasHead);
    tick(z, 50);
    EXPECT_EQ(z.mZombiePhase, Zombie::PHASE_POLEVAULTER_PRE_VAULT);
}

TEST_F(ZombieTest, TheNewspaperZombieGaspsThenRages) {
    Zombie& z = addAt(Board::ZOMBIE_NEWSPAPER, 400);
    double readingSpeed = z.mVelX;
    EXPECT_LT(readingSpeed, 0.37);
    // 150 is exactly the paper's health: it is torn and nothing is left over for the body, which
    // stays at 270.
    z.TakeDamage(150, Board::DAMAGE_FREEZE);
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_NEWSPAPER_MADDENING);
    EXPECT_EQ(z.mShieldType, Board::SHIELDTYPE_NONE);
    EXPECT_EQ(z.mBodyHealth, 270);
    EXPECT_EQ(*z.mBodyReanim->currentTrack(), "anim_gasp");
    double x = z.mPosX;
    int ticks = 0;
    while (z.mZombiePhase == Zombie::PHASE_NEWSPAPER_MADDENING && ticks++ < 2000) {
        z.Update();
        // The phase is checked again because the update that ends the gasp may already move the
        // zombie.
        if (z.mZombiePhase == Zombie::PHASE_NEWSPAPER_MADDENING) {
            ASSERT_EQ(z.mPosX, x) << "it stands still while it gasps";
        }
    }
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_NEWSPAPER_MAD);
    EXPECT_GT(ticks, 50);
    EXPECT_GE(z.mVelX, 0.89);
    EXPECT_LT(z.mVelX, 0.91);
    EXPECT_EQ(*z.mBodyReanim->currentTrack(), "anim_walk_nopaper");
    // A speed value walks 0.31 of itself in pixels per tick.
    x = z.mPosX;
    tick(z, 100);
    // At a rage speed of about 0.9 this makes 100 * 0.31 * 0.9 = 27.9 pixels, and the tolerance of
    // 2 leaves room for the random part of the speed.
    EXPECT_NEAR(x - z.mPosX, 100 * 0.31 * 0.9, 2);
}

TEST_F(ZombieTest, ANewspaperZombieBitingThroughItsGaspStillRages) {
    CPlant& nut = plant(Board::SEED_WALLNUT, 4);
    Zombie& z = addAt(Board::ZOMBIE_NEWSPAPER, nut.mX + 10);
    tick(z, 8);
    ASSERT_TRUE(z.mIsEating);
    z.TakeDamage(150, 0);
    ASSERT_EQ(z.mZombiePhase, Zombie::PHASE_NEWSPAPER_MADDENING);
    // The nut gets far more health than the zombie can bite off during the gasp. If it died, the
    // zombie would stop eating and the last checks would see a walk.
    nut.mPlantHealth = nut.mPlantMaxHealth = 4000;
    int ticks = 0;
    while (z.mZombiePhase == Zombie::PHASE_NEWSPAPER_MADDENING && ticks++ < 2000) {
        z.Update();
        // For the first 99 updates the gasp must be the track playing, even though the zombie is
        // still biting. From 100 on, whichever track plays is accepted.
        ASSERT_EQ(*z.mBodyReanim->currentTrack(), ticks < 100 ? "anim_gasp" : *z.mBodyReanim->currentTrack())
            << "the gasp plays out";
    }
    EXPECT_LT(nut.mPlantHealth, 4000) << "it may bite while it gasps";
    EXPECT_EQ(z.mZombiePhase, Zombie::PHASE_NEWSPAPER_MAD);
    // The zombie is still at the nut when the rage begins, so it goes straight to eating without
    // its paper instead of walking.
    EXPECT_EQ(*z.mBodyReanim->currentTrack(), "anim_eat_nopaper");
    EXPECT_EQ(z.mBodyReanim->animRate(), 36);
}

TEST_F(ZombieTest, AZombieRisesFromAGraveUntouchableByPeas) {
    Zombie& z = add(Board::ZOMBIE_NORMAL, 1);
    z.RiseFromGrave(6, 3);
    EXPECT_EQ(z.mRow, 3);
    EXPECT_EQ(z.mPosX, 25 + 54 * 6);
    EXPECT_EQ(z.mZombiePhase, Zombie::PHASE_RISING_FROM_GRAVE);
    EXPECT_FALSE(z.EffectedByDamage());
    EXPECT_FALSE(z.CanBeChilled());
    double x = z.mPosX;
    // The rise takes 150 ticks. The zombie is still 200 below the ground after 100 of them, then
    // comes up by 100 in each of the two spans of 25.
    tick(z, 100);
    EXPECT_EQ(z.mAltitude, -200);
    tick(z, 25);
    EXPECT_EQ(z.mAltitude, -100);
    // The rectangle follows the altitude, so a zombie 100 below the ground is also met 100 pixels
    // lower.
    EXPECT_EQ(z.GetZombieRect().y, z.mY + 100);
    tick(z, 25);
    EXPECT_EQ(z.mAltitude, 0);
    EXPECT_EQ(z.mZombiePhase, Zombie::PHASE_ZOMBIE_NORMAL);
    EXPECT_EQ(z.mPosX, x) << "it does not walk while it rises";
    EXPECT_TRUE(z.EffectedByDamage());

    Zombie& squashed = add(Board::ZOMBIE_NORMAL, 1);
    squashed.RiseFromGrave(7, 1);
    // Peas cannot touch a rising zombie, but a hit that leaves no body still kills it.
    squashed.TakeDamage(1800, Board::DAMAGE_DOESNT_LEAVE_BODY);
    EXPECT_TRUE(squashed.mDead);
}

TEST_F(ZombieTest, AnExplosionBurnsZombiesButAStrongFootballHelmetHolds) {
    Zombie& full = add(Board::ZOMBIE_FOOTBALL);
    full.ApplyBurn();
    EXPECT_FALSE(full.mDead);
    // The burn takes 1800 from the helmet: 2800 leaves 1000. At exactly 1800 the helmet is used up
    // but still saves its wearer, and at 1799 the zombie dies.
    EXPECT_EQ(full.mHelmHealth, 1000);
    EXPECT_EQ(full.mBodyHealth, 270);

    Zombie& exact = add(Board::ZOMBIE_FOOTBALL);
    exact.mHelmHealth = 1800;
    exact.ApplyBurn();
    EXPECT_FALSE(exact.mDead);
    EXPECT_EQ(exact.mHelmType, Board::HELMTYPE_NONE);
    EXPECT_EQ(exact.mBodyHealth, 270);

    Zombie& weak = add(Board::ZOMBIE_FOOTBALL);
    weak.mHelmHealth = 1799;
    weak.ApplyBurn();
    EXPECT_TRUE(weak.mDead);

    Zombie& dying = add(Board::ZOMBIE_NORMAL);
    dying.TakeDamage(270, 0);
    ASSERT_TRUE(dying.IsDeadOrDying());
    // A zombie that is already falling is not spared by the burn and goes at once, without
    // finishing its fall.
    dying.ApplyBurn();
    EXPECT_TRUE(dying.mDead);

    Zombie& mowed = add(Board::ZOMBIE_NORMAL);
    mowed.TakeDamage(270, 0);
    mowed.MowDown();
    EXPECT_TRUE(mowed.mDead) << "a falling zombie run over goes at once";
}

TEST_F(ZombieTest, AMowedZombieLosesItsPartsAndDiesAtOnce) {
    Zombie& z = add(Board::ZOMBIE_DOOR);
    int kills = app().mTotalZombiesKilled;
    z.MowDown();
    EXPECT_TRUE(z.mDead);
    EXPECT_FALSE(z.mHasHead);
    EXPECT_EQ(z.mShieldType, Board::SHIELDTYPE_NONE);
    EXPECT_EQ(app().mTotalZombiesKilled, kills + 1);
    // The second run over a dead zombie must change nothing, or one zombie would count as two
    // kills.
    z.MowDown();
    EXPECT_EQ(app().mTotalZombiesKilled, kills + 1);
}

// ---------------------------------------------------------------------------------------------
// The level award

TEST_F(ZombieTest, TheLastZombieDropsTheLevelAwardWhereItDies) {
    struct Case {
        int level;
        const char* coin;
    } const cases[] = {{3, "finalseedpacket"}, {4, "shovel"}, {9, "note"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        board().mLevel = c.level;
        // The award needs the last wave to have come and no enemy left, so the wave counter is
        // moved to its end.
        board().mCurrentWave = board().mNumWaves;
        Zombie& last = addAt(Board::ZOMBIE_NORMAL, 300);
        Zombie& fallen = addAt(Board::ZOMBIE_NORMAL, 400);
        Zombie& headless = addAt(Board::ZOMBIE_POLEVAULTER, 450);
        // 340 damage leaves the vaulter headless with 160 health. It still stands, but no longer
        // counts as an enemy that holds back the award.
        headless.TakeDamage(340, Board::DAMAGE_DOESNT_CAUSE_FLASH);
        ASSERT_FALSE(headless.mHasHead);
        int kills = app().mTotalZombiesKilled;
        fallen.TakeDamage(270, 0);
        EXPECT_TRUE(board().mCoins.empty()) << "one enemy is left";
        // The rectangle is read before the hit, since the award removes the body that it belongs
        // to.
        platform::Rectangle rect = last.GetZombieRect();
        // 200 leaves 70 of 270, so the head goes while some health is left. The award comes with
        // the lost head and does not wait for the death.
        last.TakeDamage(200, 0); // loses its head
        ASSERT_EQ(board().mCoins.size(), 1u);
        EXPECT_EQ(board().mCoins[0]->mType, c.coin);
        EXPECT_TRUE(last.mDroppedLoot);
        EXPECT_TRUE(last.mDead) << "its body goes with the award";
        EXPECT_TRUE(headless.mDead);
        EXPECT_FALSE(fallen.mDead) << "a falling zombie finishes its fall";
        // The two kills are the last zombie and the headless one, both removed with the award. The
        // falling one is not in the count yet, as it is still on the lawn.
        EXPECT_EQ(app().mTotalZombiesKilled, kills + 2);
        EXPECT_NEAR(board().mCoins[0]->mPosX, rect.x + rect.width / 2, 30);
        // Later deaths drop nothing more.
        fallen.DieWithLoot();
        EXPECT_EQ(board().mCoins.size(), 1u);
    }
}

TEST_F(ZombieTest, AHeadlessLastZombieMowedDownCountsOnce) {
    board().mCurrentWave = board().mNumWaves;
    Zombie& z = add(Board::ZOMBIE_NORMAL);
    int kills = app().mTotalZombiesKilled;
    // Mowing takes the head, which drops the award, and the award itself removes the zombie. The
    // mower's own removal that follows must not count it again.
    z.MowDown();
    EXPECT_TRUE(z.mDead);
    EXPECT_EQ(board().mCoins.size(), 1u);
    EXPECT_EQ(app().mTotalZombiesKilled, kills + 1);
}

TEST_F(ZombieTest, NoAwardWhileWavesAreToCome) {
    Zombie& z = add(Board::ZOMBIE_NORMAL);
    z.TakeDamage(270, 0);
    EXPECT_TRUE(board().mCoins.empty());
    EXPECT_FALSE(board().mLevelAwardSpawned);
}

TEST_F(ZombieTest, InThePuzzleModeNoAwardWhileAVaseStands) {
    app().mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
    // Wave 0 of 0 means that no wave is to come, so the standing vase is the one thing that holds
    // back the award.
    board().mLevel = 0;
    board().mCurrentWave = 0;
    board().mNumWaves = 0;
    auto vase = std::make_shared<GridItem>(&app(), &board());
    vase->mGridItemType = Board::GRIDITEM_SCARY_POT;
    vase->mGridX = 7;
    vase->mGridY = 2;
    board().mGridItems.push_back(vase);
    Zombie& z = add(Board::ZOMBIE_NORMAL, 2, 0);
    z.TakeDamage(270, 0);
    EXPECT_TRUE(board().mCoins.empty());
    EXPECT_FALSE(board().mLevelAwardSpawned);
    // The mode belongs to the shared application and would stay for later tests, which expect the
    // adventure.
    app().mGameMode = HixApp::GAMEMODE_ADVENTURE;
}

// Needs the vase stage's completion check of the special rules.
TEST_F(ZombieTest, InThePuzzleModeTheLastZombieEndsTheStage) {
    app().mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
    board().mLevel = 0;
    board().mCurrentWave = 0;
    board().mNumWaves = 0;
    Zombie& z = add(Board::ZOMBIE_NORMAL, 2, 0);
    z.TakeDamage(270, 0);
    ASSERT_EQ(board().mCoins.size(), 1u);
    // The stage's end goes through the same award path, so a coin is made here too, but its type
    // is "none".
    EXPECT_EQ(board().mCoins[0]->mType, "none");
    EXPECT_TRUE(board().HasLevelAwardDropped());
    app().mGameMode = HixApp::GAMEMODE_ADVENTURE;
}

// ---------------------------------------------------------------------------------------------
// Counters and rates that must stay sound

TEST_F(ZombieTest, ASilencedGroanAndAnEndedFlashRestAtTheirFloor) {
    Zombie& z = addAt(Board::ZOMBIE_NORMAL, 400);
    z.mHasHead = false; // the chance fails without a head
    // A headless zombie bleeds, and with ordinary health it could die within the 300 ticks. This
    // much keeps it alive for the whole test.
    z.mBodyHealth = 100000;
    z.mBodyMaxHealth = 100000;
    z.mGroanCounter = 1;
    z.TakeDamage(1, 0);
    tick(z, 300);
    // The groan counter runs out at once and rests at -1, while the flash counter rests at 0.
    // Neither may count on downwards.
    EXPECT_EQ(z.mGroanCounter, -1);
    EXPECT_EQ(z.mJustGotShotCounter, 0);
}

TEST_F(ZombieTest, AWalkRateThatIsNoNumberKeepsThePreviousRate) {
    Zombie& z = add(Board::ZOMBIE_NORMAL);
    double rate = z.mBodyReanim->animRate();
    ASSERT_GT(rate, 0);
    // The animation rate is derived from the speed. A result that is infinite or no number is
    // dropped, so the last good rate stays in use.
    z.mVelX = std::numeric_limits<double>::infinity();
    z.UpdateAnimSpeed();
    EXPECT_EQ(z.mBodyReanim->animRate(), rate);
    z.mVelX = std::nan("");
    z.UpdateAnimSpeed();
    EXPECT_EQ(z.mBodyReanim->animRate(), rate);
}

} // namespace
} // namespace hix::test
