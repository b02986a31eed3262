/*
 * Plays whole lawns through the board's own update, with plants and zombies acting on each other,
 * and checks the outcome only roughly: zombies lost health, single-use plants are gone, nuts
 * bounced. Two of the tests also draw the board at chosen ticks, stack the screens into one tall
 * strip and write it as a PNG for a person to look at. The last draws nothing and checks that a
 * crowded lawn keeps running. Exact values per plant are left to the tests of single plants.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"

#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"

#include "LawnFixture.h"

namespace hix::test {
namespace {

using B = BoardConstants;

using PlantSceneTest = LawnTest;

void WritePng(const std::string& name, const platform::Bitmap& picture) {
    std::vector<uint8_t> png = platform::encodePng(picture);
    // The stream is a temporary, so the file is written out and closed by the end of the
    // statement. A picture from an earlier run is overwritten.
    std::ofstream(std::filesystem::path(HIX_BINARY_DIR) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

int LivingPlants(const Board& board, int32_t seed) {
    int living = 0;
    for (const auto& plant : board.mPlants) {
        // Dead plants may still be in the list, so they are filtered out here.
        living += !plant->mDead && plant->mSeedType == seed ? 1 : 0;
    }
    return living;
}

// What the zombies on the lawn have left of body, helm and shield.
int ZombieHealth(const Board& board) {
    int health = 0;
    for (const auto& zombie : board.mZombies) {
        // A dying zombie drops out with whatever health it has left, so the sum falls both by
        // damage and by deaths.
        if (!zombie->IsDeadOrDying()) {
            health += zombie->mBodyHealth + zombie->mHelmHealth + zombie->mShieldHealth;
        }
    }
    return health;
}

// Every kind on a lawn that plays by the board's own tick, zombies walking in on every row. The
// lawn is drawn at chosen ticks into build/<preset>/plants-day.png and plants-night.png, one
// picture under the other, for a person to look at: peas in flight, the cherry bomb's blast.
TEST_F(PlantSceneTest, EveryKindActsOnALawnOfWalkingZombies) {
    struct Placed {
        int32_t seed;
        int32_t col;
        int32_t row;
    };
    struct Scene {
        const char* file;
        bool night;
        std::vector<Placed> plants;
        // Ticks at which the lawn is drawn. They must rise, since the loop waits for one after the
        // other, and the last one is also the length of the run.
        std::vector<int> shots;
    } const scenes[] = {
        {"plants-day.png",
         false,
         {{B::SEED_PEASHOOTER, 0, 0},
          {B::SEED_SUNFLOWER, 1, 0},
          {B::SEED_REPEATER, 0, 1},
          {B::SEED_WALLNUT, 4, 1},
          {B::SEED_SNOWPEA, 0, 2},
          {B::SEED_CHOMPER, 5, 2},
          {B::SEED_SQUASH, 6, 3},
          {B::SEED_LEFTPEATER, 8, 3},
          {B::SEED_PEASHOOTER, 0, 3},
          {B::SEED_CHERRYBOMB, 7, 4},
          {B::SEED_PEASHOOTER, 0, 4}},
         {60, 101, 400, 1300}},
        {"plants-night.png",
         true,
         {{B::SEED_PUFFSHROOM, 3, 0},
          {B::SEED_SUNSHROOM, 0, 0},
          {B::SEED_FUMESHROOM, 2, 1},
          {B::SEED_GRAVEBUSTER, 6, 2},
          {B::SEED_PUFFSHROOM, 4, 3},
          {B::SEED_FUMESHROOM, 1, 4}},
         {60, 300, 900}},
    };
    for (const Scene& scene : scenes) {
        mBoard = LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, scene.night ? 11 : 3);
        mBoard->mGameScene = B::SCENE_PLAYING;
        if (scene.night) {
            mBoard->mBackground = B::BACKGROUND_2_NIGHT;
            // The grave goes on the lawn before the plants, in column 6 and row 2, the cell where
            // the night scene puts its grave buster.
            auto grave = std::make_shared<GridItem>(&mApp, mBoard.get());
            grave->mGridItemType = B::GRIDITEM_GRAVESTONE;
            grave->mGridX = 6;
            grave->mGridY = 2;
            mBoard->mGridItems.push_back(grave);
        }
        for (const Placed& p : scene.plants) {
            mBoard->NewPlant(p.col, p.row, p.seed);
        }
        // Two zombies a row: a normal one at 400 and another at 470, which wears a cone in rows 0,
        // 2 and 4.
        for (int32_t row = 0; row < B::GRIDSIZEY; ++row) {
            mBoard->AddZombieInRow(B::ZOMBIE_NORMAL, row, 1)->mPosX = 400;
            mBoard->AddZombieInRow(row % 2 == 0 ? B::ZOMBIE_TRAFFIC_CONE : B::ZOMBIE_NORMAL, row, 1)->mPosX =
                470;
        }
        const int health = ZombieHealth(*mBoard);
        platform::Bitmap strip(540, 405 * static_cast<int>(scene.shots.size()), false, 0xFF000000);
        size_t shot = 0;
        bool peasFlew = false;
        // Ends at the last shot, so the index is never read once it has moved past the list. By
        // day the shots at 60, 101, 400 and 1300 land in the strip at y 0, 405, 810 and 1215.
        for (int tick = 1; tick <= scene.shots.back(); ++tick) {
            mBoard->update();
            // Collected on every tick, because no projectile need be in the air on the last one.
            peasFlew = peasFlew || !Flying().empty();
            if (tick == scene.shots[shot]) {
                platform::Bitmap screen(540, 405, false, 0xFF000000);
                framework::Graphics2D g(screen);
                mBoard->draw(g);
                strip.copyPixels(screen, {0, 0, 540, 405}, 0, 405 * static_cast<int>(shot));
                ++shot;
            }
        }
        WritePng(scene.file, strip);
        EXPECT_TRUE(peasFlew) << scene.file;
        EXPECT_LT(ZombieHealth(*mBoard), health) << scene.file;
        if (!scene.night) {
            EXPECT_EQ(LivingPlants(*mBoard, B::SEED_CHERRYBOMB), 0);
            EXPECT_GE(mBoard->mCoins.size(), 1u) << "the sunflower's first sun";
        } else {
            EXPECT_EQ(LivingPlants(*mBoard, B::SEED_GRAVEBUSTER), 0);
            // The eaten grave may be gone from the list or still be there marked dead. The empty
            // check has to come first, as front() on an empty list is undefined.
            EXPECT_TRUE(mBoard->mGridItems.empty() || mBoard->mGridItems.front()->mDead);
        }
    }
}

// The bowling level: nuts roll in from the left, knock into zombies and bounce across the rows, the
// explode-o-nut blows up at its first one; drawn into build/<preset>/plants-bowling.png.
TEST_F(PlantSceneTest, NutsRollAndBounceOnTheBowlingLevel) {
    mBoard = LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, 5);
    mBoard->mGameScene = B::SCENE_PLAYING;
    // Held here: the board lets go of a plant once it is dead.
    std::vector<std::shared_ptr<CPlant>> nuts;
    for (int32_t row : {0, 2, 4}) {
        nuts.push_back(mBoard->NewPlant(0, row, B::SEED_WALLNUT));
    }
    // Held as a shared pointer for the same reason as the nuts: getDead() is asked long after the
    // blast. It rolls in row 1, between the nuts in rows 0 and 2.
    std::shared_ptr<CPlant> boom = mBoard->NewPlant(0, 1, B::SEED_EXPLODE_O_NUT);
    for (int32_t row = 0; row < B::GRIDSIZEY; ++row) {
        // The middle row gets the pail zombie, so one nut meets a target with a helm.
        mBoard->AddZombieInRow(row == 2 ? B::ZOMBIE_PAIL : B::ZOMBIE_NORMAL, row, 1)->mPosX = 300;
    }
    const int health = ZombieHealth(*mBoard);
    const int shots[] = {40, 120, 200};
    platform::Bitmap strip(540, 405 * 3, false, 0xFF000000);
    int shot = 0;
    // Stops at tick 200, the last shot. The index becomes 3 there and is not used to read the
    // array again.
    for (int tick = 1; tick <= shots[2]; ++tick) {
        mBoard->update();
        if (tick == shots[shot]) {
            platform::Bitmap screen(540, 405, false, 0xFF000000);
            framework::Graphics2D g(screen);
            mBoard->draw(g);
            strip.copyPixels(screen, {0, 0, 540, 405}, 0, 405 * shot);
            ++shot;
        }
    }
    WritePng("plants-bowling.png", strip);
    EXPECT_TRUE(boom->getDead());
    EXPECT_LT(ZombieHealth(*mBoard), health);
    int bounced = 0;
    for (const auto& nut : nuts) {
        // A nut still rolling straight is in neither state, so 3 means that each nut hit something
        // and was turned up or down.
        bounced +=
            nut->mState == CPlant::STATE_BOWLING_UP || nut->mState == CPlant::STATE_BOWLING_DOWN ? 1 : 0;
    }
    EXPECT_EQ(bounced, 3);
}

// The benchmark's lawn: every cell planted, 50 zombies in play, the board's tick for 40 s of
// play: nothing may fail, and the projectile pool stays bounded by what is in flight.
TEST_F(PlantSceneTest, ABusyLawnOfFortyFivePlantsAndFiftyZombiesRuns) {
    const int32_t kinds[] = {B::SEED_PEASHOOTER, B::SEED_REPEATER,  B::SEED_SNOWPEA,    B::SEED_SUNFLOWER,
                             B::SEED_WALLNUT,    B::SEED_CHOMPER,   B::SEED_PUFFSHROOM, B::SEED_FUMESHROOM,
                             B::SEED_SQUASH,     B::SEED_SUNSHROOM, B::SEED_LEFTPEATER, B::SEED_CHERRYBOMB};
    int k = 0;
    for (int32_t row = 0; row < B::GRIDSIZEY; ++row) {
        for (int32_t col = 0; col < B::GRIDSIZEX; ++col) {
            // The twelve kinds repeat over the 45 cells: each is planted three times, and the
            // first nine a fourth time.
            mBoard->NewPlant(col, row, kinds[k++ % std::size(kinds)]);
        }
    }
    for (int i = 0; i < 50; ++i) {
        // The integer division gives five zombies in a row of the loop, one for each lawn row, the
        // same shift. Ten such groups stand 20 px apart, from 0 to 180, on top of the position the
        // board chose.
        mBoard->AddZombieInRow(i % B::NUM_ZOMBIE_TYPES, i % B::GRIDSIZEY, 1)->mPosX += (i / 5) * 20;
    }
    for (int tick = 0; tick < 4000; ++tick) {
        // The fatal form ends the test at the first tick that throws and prints its number.
        ASSERT_NO_THROW(mBoard->update()) << tick;
    }
    // Counts the whole pool, dead projectiles included, so it fails if spent ones pile up over the
    // 4000 ticks.
    EXPECT_LT(mBoard->mProjectiles.size(), 200u);
}

} // namespace
} // namespace hix::test
