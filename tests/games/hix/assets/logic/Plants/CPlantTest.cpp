/*
 * Checks single plants on the day lawn that LawnTest sets up, mostly by calling one method and
 * reading the fields or rectangle it leaves. Plants are made under scripted random draws, so their
 * positions and counters are exact, and kKinds tells how many draws each kind takes. Zombies are
 * placed by the left edge of their hit rectangle, which lets the targeting tests probe a reach to
 * the pixel. Only a few tests run Update. Those that depend on the level or background change it
 * on the board directly.
 */
#include "games/hix/logic/Plants/CPlant.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Random.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/logic/Zombies/Zombie.h"

#include "LawnFixture.h"

namespace hix::test {
namespace {

using B = BoardConstants;

// Each kind's set-up draws: the launch counter where it has one, the body's rate, and the
// mushrooms' and sun-shroom's nudges off the cell.
struct Kind {
    int32_t seed;
    // Must match the set-up exactly, since LawnTest::Plant fails the test when scripted draws are
    // left over. A change in how many random numbers a plant's set-up takes has to be followed
    // here.
    int draws;
};
const Kind kKinds[] = {
    {B::SEED_PEASHOOTER, 2}, {B::SEED_SUNFLOWER, 2},     {B::SEED_CHERRYBOMB, 1}, {B::SEED_WALLNUT, 1},
    {B::SEED_SQUASH, 1},     {B::SEED_SNOWPEA, 2},       {B::SEED_CHOMPER, 1},    {B::SEED_REPEATER, 2},
    {B::SEED_PUFFSHROOM, 4}, {B::SEED_SUNSHROOM, 4},     {B::SEED_FUMESHROOM, 2}, {B::SEED_GRAVEBUSTER, 1},
    {B::SEED_LEFTPEATER, 2}, {B::SEED_EXPLODE_O_NUT, 1},
};

// A seed missing from the table yields 0, and so an empty script. Seeds outside it need their
// draws spelled out, as the unknown seed 20 does with Half(2).
int DrawsOf(int32_t seed) {
    for (const Kind& k : kKinds) {
        if (k.seed == seed) {
            return k.draws;
        }
    }
    return 0;
}

// 0.5 is the middle of the random range, so a nudge spread evenly around the cell comes out as
// zero and positions can be compared exactly.
std::vector<double> Half(int n) {
    return std::vector<double>(static_cast<size_t>(n), 0.5);
}

using CPlantTest = LawnTest;

TEST_F(CPlantTest, AttackRectanglesByKindAndOnTheBowlingLevel) {
    struct Case {
        int32_t seed;
        double dx;
        double width;
    } const cases[] = {
        {B::SEED_PEASHOOTER, 41, 540}, {B::SEED_SQUASH, 14, 31},      {B::SEED_CHOMPER, 54, 28},
        {B::SEED_PUFFSHROOM, 40, 155}, {B::SEED_FUMESHROOM, 40, 230}, {B::SEED_SUNFLOWER, 41, 540},
        {B::SEED_WALLNUT, 41, 540},    {B::SEED_REPEATER, 41, 540},
    };
    // The plants are kept for a second look once the level has changed. The pointers own nothing
    // and hold only as long as the board keeps the plants.
    std::vector<CPlant*> plants;
    for (const Case& c : cases) {
        CPlant& plant = Plant(c.seed, 3, 2, Half(DrawsOf(c.seed)));
        plants.push_back(&plant);
        platform::Rectangle rect = plant.GetPlantAttackRect(CPlant::WEAPON_PRIMARY);
        EXPECT_EQ(rect.x, plant.mX + c.dx) << c.seed;
        EXPECT_EQ(rect.width, c.width) << c.seed;
        EXPECT_EQ(rect.y, plant.mY) << c.seed;
        EXPECT_EQ(rect.height, 54) << c.seed;
    }
    // The left peater reaches from the lawn's left edge to its own x.
    CPlant& left = Plant(B::SEED_LEFTPEATER, 3, 2, Half(2));
    // In column 3 the left peater stands at 25 + 54 * 3 - 20 = 167, so its rectangle runs from 0
    // with width 167.
    EXPECT_EQ(left.GetPlantAttackRect(0), (platform::Rectangle{0, double(left.mY), double(left.mX), 54}));
    // On the bowling level every kind reaches just its own box, less 14.
    mBoard->mLevel = 5;
    plants.push_back(&left);
    for (CPlant* plant : plants) {
        platform::Rectangle rect = plant->GetPlantAttackRect(0);
        EXPECT_EQ(rect.x, plant->mX) << plant->mSeedType;
        EXPECT_EQ(rect.width, 40) << plant->mSeedType;
    }
}

TEST_F(CPlantTest, EveryKindStandsAndMeasuresAsItsRowSays) {
    for (const Kind& k : kKinds) {
        CPlant& plant = Plant(k.seed, 4, 3, Half(k.draws));
        // Offsets from the cell's corner. Column 4 and row 3 start at x 241 and y 278, which puts
        // the left peater at x 221, the chomper at 246 and the grave buster at 244, 258.
        int32_t dx = k.seed == B::SEED_LEFTPEATER    ? -20
                     : k.seed == B::SEED_CHOMPER     ? 5
                     : k.seed == B::SEED_GRAVEBUSTER ? 3
                                                     : 0;
        int32_t dy = k.seed == B::SEED_GRAVEBUSTER ? -20 : 0;
        // Draws of 0.5 nudge the mushrooms by nothing.
        EXPECT_EQ(plant.mX, 25 + 54 * 4 + dx) << k.seed;
        EXPECT_EQ(plant.mY, 77 + 67 * 3 + dy) << k.seed;
        bool nut = k.seed == B::SEED_WALLNUT || k.seed == B::SEED_EXPLODE_O_NUT;
        EXPECT_EQ(plant.mPlantHealth, nut ? 4000 : 300) << k.seed;
        EXPECT_EQ(plant.mPlantMaxHealth, plant.mPlantHealth) << k.seed;
        // The left peater, standing 20 px left, is bitten where a plant of its cell would be.
        double biteX = k.seed == B::SEED_LEFTPEATER ? 25 + 54 * 4 + 10 : plant.mX + 10;
        EXPECT_EQ(plant.GetPlantRect(), (platform::Rectangle{biteX, double(plant.mY), 46, 54})) << k.seed;
    }
    // An unknown seed is a peashooter that keeps its seed.
    CPlant& odd = Plant(20, 0, 0, Half(2));
    EXPECT_EQ(odd.mSeedType, 20);
    EXPECT_EQ(odd.mLaunchRate, 150);
}

TEST_F(CPlantTest, TargetIsTheLeftmostQualifyingZombieAndTheFirstOnTies) {
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 1, 2, Half(2));
    // The pea in column 1 stands at 79, so its reach starts at 120.
    const double reach = pea.mX + 41;
    Zombie& far = AddZombie(B::ZOMBIE_NORMAL, 2, 400);
    EXPECT_EQ(pea.FindTargetZombie(2, 0), &far);
    Zombie& near = AddZombie(B::ZOMBIE_NORMAL, 2, 300);
    // Same x as the zombie before it. The search must replace its pick only for a strictly smaller
    // x, or the later one would win.
    Zombie& tie = AddZombie(B::ZOMBIE_NORMAL, 2, 300);
    EXPECT_EQ(pea.FindTargetZombie(2, 0), &near);
    // A zombie behind the reach's start is no target, one whose rectangle just touches it is.
    Zombie& behind = AddZombie(B::ZOMBIE_NORMAL, 2, reach - 28 - 1);
    EXPECT_EQ(pea.FindTargetZombie(2, 0), &near);
    behind.mDead = true;
    Zombie& touching = AddZombie(B::ZOMBIE_NORMAL, 2, reach - 28);
    EXPECT_EQ(pea.FindTargetZombie(2, 0), &touching);
    // Street zombies, dead ones and those of other rows are skipped.
    touching.mFromWave = B::ZOMBIE_WAVE_CUTSCENE;
    near.mDead = true;
    // Stands further left than the remaining zombie at 300, so only the row keeps it from being
    // picked. The row searched is the argument, not the plant's own, as the call with row 3 shows.
    Zombie& other = AddZombie(B::ZOMBIE_NORMAL, 3, 200);
    EXPECT_EQ(pea.FindTargetZombie(2, 0), &tie);
    EXPECT_EQ(pea.FindTargetZombie(3, 0), &other);
}

TEST_F(CPlantTest, TheChomperReachesFurtherForAnEaterOrWhileItBites) {
    struct Case {
        double gap;
        bool eating;
        bool biting;
        bool hasHead;
        bool target;
    } const cases[] = {
        {0, false, false, true, true},  {1, false, false, true, false}, {60, true, false, true, true},
        {61, true, false, true, false}, {60, false, true, true, true},  {0, false, false, false, false},
        {60, true, true, false, false},
    };
    CPlant& chomper = Plant(B::SEED_CHOMPER, 1, 0, Half(1));
    // The chomper stands at 84 and its bite covers 54 to 82 from there, so it ends at 166. Eating
    // or biting stretches that by 60: a zombie at 226 is hit and one at 227 is not. Without a head
    // a zombie is no target at any gap.
    const double biteEnd = chomper.mX + 54 + 28;
    for (const Case& c : cases) {
        Zombie& zombie = AddZombie(B::ZOMBIE_NORMAL, 0, biteEnd + c.gap);
        zombie.mIsEating = c.eating;
        zombie.mHasHead = c.hasHead;
        chomper.mState = c.biting ? CPlant::STATE_CHOMPER_BITING : CPlant::STATE_READY;
        EXPECT_EQ(chomper.FindTargetZombie(0, 0), c.target ? &zombie : nullptr)
            << "gap " << c.gap << " eating " << c.eating << " biting " << c.biting << " head " << c.hasHead;
        // A living zombie from an earlier case would stay in the row and could be picked as the
        // leftmost in the next.
        zombie.mDead = true;
    }
}

TEST_F(CPlantTest, APlantDiesOnlyBelowZeroHealth) {
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 1, 0, {0.5, 0.5});
    // Health of exactly 0 is still alive. Only the update that sees -1 kills the plant.
    pea.mPlantHealth = 0;
    pea.Update();
    EXPECT_FALSE(pea.getDead());
    pea.mPlantHealth = -1;
    pea.Update();
    EXPECT_TRUE(pea.getDead());
}

TEST_F(CPlantTest, TheShovelHighlightWinsOverTheEatenFlash) {
    CPlant& nut = Plant(B::SEED_WALLNUT, 1, 0, Half(1));
    framework::Reanimation& body = *nut.mBodyReanimation;
    nut.mEatenFlashCountdown = 30;
    nut.UpdateReanimColor();
    EXPECT_TRUE(body.useColor);
    EXPECT_DOUBLE_EQ(body.additiveColor.red, 90 / 255.0);
    EXPECT_DOUBLE_EQ(body.additiveColor.alpha, 0);
    // The flash countdown is still 30 here, so both colours compete and the highlight's values
    // must replace the flash's: additive alpha goes from 0 to 50/255.
    nut.mHighlighted = true;
    nut.UpdateReanimColor();
    EXPECT_DOUBLE_EQ(body.additiveColor.alpha, 50 / 255.0);
    EXPECT_DOUBLE_EQ(body.additiveColor.red, 0.25);
    EXPECT_DOUBLE_EQ(body.overrideColor.blue, 1);
    nut.mHighlighted = false;
    nut.mEatenFlashCountdown = 0;
    nut.UpdateReanimColor();
    EXPECT_FALSE(body.useColor);
}

// The bowling level draws its plants interpolated, which adds the additive colour whether or not
// the colour is in use: once the shovel and the eating have left a plant, it looks as it did.
TEST_F(CPlantTest, APlantLooksAsBeforeOnceTheShovelAndTheFlashHaveLeftIt) {
    mBoard->mLevel = 5;
    ASSERT_TRUE(mBoard->IsWallnutBowlingLevel());
    CPlant& pea = Plant(B::SEED_PEASHOOTER, 2, 2, Half(2));
    // The colour is refreshed by hand before each drawing because Update is never called here.
    // That also keeps the animation on the same frame, so two pictures can differ only by colour.
    auto picture = [&] {
        pea.UpdateReanimColor();
        platform::Bitmap pixels(540, 405, false, 0xFF000000);
        framework::Graphics2D g(pixels);
        pea.Draw(g);
        return pixels;
    };
    const platform::Bitmap before = picture();
    pea.mHighlighted = true;
    EXPECT_FALSE(picture() == before) << "the highlight shows";
    pea.mHighlighted = false;
    EXPECT_TRUE(picture() == before) << "after the shovel";
    pea.mEatenFlashCountdown = 1;
    // The result is dropped on purpose. This call applies the flash to the body while the
    // countdown is 1, so that the next picture has something to undo.
    picture();
    pea.mEatenFlashCountdown = 0;
    EXPECT_TRUE(picture() == before) << "after the flash";
}

TEST_F(CPlantTest, MushroomsSleepOnADayLawnAndStillAct) {
    CPlant& puff = Plant(B::SEED_PUFFSHROOM, 1, 0, {0, 0.5, 0.5, 0.5});
    EXPECT_TRUE(puff.mIsAsleep);
    EXPECT_EQ(*puff.mBodyReanimation->currentTrack(), "anim_sleep");
    // 100 px from the plant lies within the puff-shroom's reach, which runs from 40 to 195.
    AddZombie(B::ZOMBIE_NORMAL, 0, puff.mX + 100);
    {
        // The script covers only this one Update and ends with the block, so the sun-shroom
        // planted below gets its own draws.
        platform::ScriptedRandom draws({0, 0.5});
        puff.Update();
    }
    EXPECT_EQ(puff.mShootingCounter, 29);
    // Changed before planting, because the sun-shroom is checked straight after its set-up,
    // without an update.
    mBoard->mBackground = B::BACKGROUND_2_NIGHT;
    CPlant& awake = Plant(B::SEED_SUNSHROOM, 2, 0, Half(4));
    EXPECT_FALSE(awake.mIsAsleep);
    EXPECT_EQ(*awake.mBodyReanimation->currentTrack(), "anim_idle");
}

} // namespace
} // namespace hix::test
