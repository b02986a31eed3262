/*
 * Checks how a Board creates, orders, updates, looks up and deletes the objects on it, and how it
 * shakes and pauses. The tests build a board through the fixture, set some fields directly, call
 * Board methods and read the state left behind. Plants, zombies, mowers and projectiles are
 * tracked twice, in a typed list such as mPlants and as entries of mRenderManager in depth order,
 * so the tests look at both. Die only marks an object, and ProcessDeleteQueue has to run before it
 * leaves its list. Where random numbers matter, a ScriptedRandom in scope supplies them in a fixed
 * order.
 */
#include "games/hix/logic/Board.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Random.h"

#include "framework/render/Renderable.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/CursorPreview.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Plants/ExplodoNut.h"
#include "games/hix/logic/Plants/LeftPeater.h"
#include "games/hix/logic/Plants/PeaShooter.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/LawnMowerRenderable.h"
#include "games/hix/renderables/ZombieRenderable.h"

namespace hix {
namespace {

// The fixture keeps no state: a test gets its own fresh board, so indices such as mPlants[0] count
// only the objects that the test added itself.
class BoardTest : public ::testing::Test {
protected:
    // The defaults suit tests that do not depend on the level. Others must pass one, since the
    // level changes behaviour: on level 5, for example, plant lookups normally find nothing.
    std::shared_ptr<Board> makeBoard(int32_t mode = HixApp::GAMEMODE_ADVENTURE, int32_t level = 1) {
        return test::LawnApp::get().newBoard(mode, level);
    }

    // The tags of the render list's entries of depths from low up to (not including) high.
    static std::vector<std::string> tagsFrom(const Board& board, double low, double high) {
        std::vector<std::string> tags;
        // The entries are walked as they stand and not sorted here, so the tags show the order the
        // render list itself keeps. Leaving out the upper bound lets the next layer's constant
        // serve as high: 302000 up to 303000 gives the plants alone.
        for (const auto& entry : board.mRenderManager.entries()) {
            if (entry->getDepth() >= low && entry->getDepth() < high) {
                tags.push_back(entry->toString());
            }
        }
        return tags;
    }

    // A mower with its entry, as the level set-up adds one.
    static std::shared_ptr<LawnMower> addMower(Board& board, int32_t row) {
        auto mower = std::make_shared<LawnMower>(&board.app(), &board, row);
        // Both lists are needed: FindLawnMowerInRow and the delete pass work with mLawnMowers,
        // while the draw order comes from the render entry. The extra 1 in its depth puts a mower
        // above the zombies of its own row and level with those of the next: row 0 gives 303001.
        board.mLawnMowers.push_back(mower);
        board.mRenderManager.add(
            std::make_shared<LawnMowerRenderable>(mower, Board::RENDER_LAYER_ZOMBIE + row + 1));
        return mower;
    }
};

TEST_F(BoardTest, ANewBoardHoldsNoLevelYet) {
    std::shared_ptr<Board> board = makeBoard(HixApp::GAMEMODE_ADVENTURE, 7);
    EXPECT_EQ(board->mLevel, 7);
    EXPECT_EQ(board->mGameScene, Board::SCENE_LOADING);
    EXPECT_EQ(board->mSunMoney, 0);
    EXPECT_EQ(board->mBoardFadeOutCounter, -1);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_OFF);
    EXPECT_EQ(board->mTutorialTimer, -1);
    // Other tests rely on these lists starting empty, as they compare whole sizes and index from
    // 0.
    EXPECT_TRUE(board->mPlants.empty() && board->mZombies.empty() && board->mProjectiles.empty() &&
                board->mCoins.empty() && board->mLawnMowers.empty() && board->mGridItems.empty());
    EXPECT_EQ(board->x, 0);
    EXPECT_EQ(board->width, 540);
    EXPECT_EQ(board->height, 405);
    ASSERT_TRUE(board->mMenuButton);
    EXPECT_EQ(board->mShovelButtonRect.x, 402);
}

TEST_F(BoardTest, NewPlantMakesTheKindsClassAtItsCell) {
    std::shared_ptr<Board> board = makeBoard();
    struct Case {
        int32_t seed;
        // The lambdas capture nothing, so they convert to plain function pointers. The cast yields
        // null for the wrong class, which tests the object's real type and not just its stored
        // seed.
        bool (*isKind)(const CPlant*);
    };
    const Case cases[] = {
        {Board::SEED_PEASHOOTER,
         [](const CPlant* p) { return dynamic_cast<const PeaShooter*>(p) != nullptr; }},
        {12, [](const CPlant* p) { return dynamic_cast<const PeaShooter*>(p) != nullptr; }},
        {Board::SEED_LEFTPEATER,
         [](const CPlant* p) { return dynamic_cast<const LeftPeater*>(p) != nullptr; }},
        {Board::SEED_EXPLODE_O_NUT,
         [](const CPlant* p) { return dynamic_cast<const ExplodoNut*>(p) != nullptr; }},
    };
    // The column advances with each case, so the plants never share a cell. The left peater lands
    // in column 2 at 25 + 108 - 20 = 113, and row 3 puts all four at y 278.
    int32_t col = 0;
    for (const Case& c : cases) {
        std::shared_ptr<CPlant> plant = board->NewPlant(col, 3, c.seed);
        EXPECT_TRUE(c.isKind(plant.get())) << c.seed;
        EXPECT_EQ(plant->mSeedType, c.seed);
        // The left peater stands 20 px left of its cell.
        EXPECT_EQ(plant->mX, 25 + 54 * col - (c.seed == Board::SEED_LEFTPEATER ? 20 : 0)) << c.seed;
        EXPECT_EQ(plant->mY, 77 + 67 * 3);
        EXPECT_EQ(board->mPlants.back(), plant);
        ++col;
    }
    // All four plants have a depth of exactly 302000, so neither the column nor standing in row 3
    // shifts a plant within its layer.
    EXPECT_EQ(tagsFrom(*board, Board::RENDER_LAYER_PLANT, Board::RENDER_LAYER_ZOMBIE),
              std::vector<std::string>(4, "Plant@302000"));
}

TEST_F(BoardTest, RowZombiesComeAfterTheMowerAboveAndBeforeTheirOwnStreetZombiesLast) {
    std::shared_ptr<Board> board = makeBoard();
    // The mowers go in before the zombies on purpose. The mower of row 0 and the zombies of row 1
    // share depth 303001, and among equal depths the entry added first stays first.
    for (int32_t row = 0; row < Board::GRIDSIZEY; ++row) {
        addMower(*board, row);
    }
    // A street zombie is placed straight into the list at its height on screen.
    auto street = std::make_shared<Zombie>();
    // This zombie bypasses AddZombieInRow and gets only a render entry, which is why mZombies
    // counts three at the end although four zombies are in the render list.
    street->ZombieInitialize(0, Board::ZOMBIE_NORMAL, false, nullptr, Board::ZOMBIE_WAVE_CUTSCENE,
                             &board->app(), board.get());
    board->mRenderManager.add(std::make_shared<ZombieRenderable>(street, Board::RENDER_LAYER_ZOMBIE + 127));
    // The rows are added as 1, 0, 1, so row 0 can come first only if depth, not call order, places
    // the entry.
    board->AddZombieInRow(Board::ZOMBIE_NORMAL, 1, 0);
    board->AddZombieInRow(Board::ZOMBIE_NORMAL, 0, 0);
    board->AddZombieInRow(Board::ZOMBIE_NORMAL, 1, 0);
    board->AddProjectile(100, 100, 0, 1, Board::PROJECTILE_PEA);
    EXPECT_EQ(tagsFrom(*board, Board::RENDER_LAYER_ZOMBIE, Board::RENDER_LAYER_PARTICLE),
              (std::vector<std::string>{"Zombie@303000", "LawnMower@303001", "Zombie@303001", "Zombie@303001",
                                        "LawnMower@303002", "LawnMower@303003", "LawnMower@303004",
                                        "LawnMower@303005", "Zombie@303127", "Projectile@305000"}));
    EXPECT_EQ(board->mZombies.size(), 3u);
}

TEST_F(BoardTest, AZombieIsAVariantWhenOneDrawTimesFiveCutsToZero) {
    // The board is made before the script takes over, so numbers drawn while building it cannot
    // use up the scripted ones.
    std::shared_ptr<Board> board = makeBoard();
    // Each draw for the variant is followed by the zombie's own four: start, groan, walk and speed.
    platform::ScriptedRandom draws({0.19, 0.3, 0.3, 0.3, 0.3, 0.2, 0.3, 0.3, 0.3, 0.3});
    // 0.19 * 5 = 0.95 cuts to 0 and makes a variant; for the second zombie 0.2 * 5 = 1 does not.
    EXPECT_TRUE(board->AddZombieInRow(Board::ZOMBIE_NORMAL, 2, 0)->mVariant);
    EXPECT_FALSE(board->AddZombieInRow(Board::ZOMBIE_NORMAL, 2, 0)->mVariant);
    // Two zombies take five draws each. A leftover would mean the number or order of draws had
    // changed, and the values above would no longer line up.
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(board->mZombies[0]->mRow, 2);
}

TEST_F(BoardTest, TheProjectilePoolReusesTheFirstDeadOneAndOtherwiseGrows) {
    std::shared_ptr<Board> board = makeBoard();
    for (int i = 0; i < 3; ++i) {
        board->AddProjectile(100, 100, 0, 0, Board::PROJECTILE_PEA);
    }
    // With both 0 and 2 dead, getting object 0 back shows that the search starts at the front.
    // Reuse must also clear mDead and overwrite the row and type.
    board->mProjectiles[0]->mDead = true;
    board->mProjectiles[2]->mDead = true;
    std::shared_ptr<Projectile> reused = board->AddProjectile(200, 150, 0, 2, Board::PROJECTILE_SNOWPEA);
    EXPECT_EQ(reused, board->mProjectiles[0]);
    EXPECT_FALSE(reused->mDead);
    EXPECT_EQ(reused->mRow, 2);
    EXPECT_EQ(reused->mProjectileType, Board::PROJECTILE_SNOWPEA);
    EXPECT_EQ(board->mProjectiles.size(), 3u);

    // Reviving the last dead projectile leaves nothing to reuse, so the next launch has to grow
    // the list to four.
    board->mProjectiles[2]->mDead = false;
    board->AddProjectile(100, 100, 0, 0, Board::PROJECTILE_PEA);
    EXPECT_EQ(board->mProjectiles.size(), 4u);
    // Every launch has an entry of its own; the delete pass never drops a projectile.
    EXPECT_EQ(tagsFrom(*board, Board::RENDER_LAYER_PROJECTILE, Board::RENDER_LAYER_PARTICLE).size(), 5u);
    board->mProjectiles[1]->mDead = true;
    board->ProcessDeleteQueue();
    EXPECT_EQ(board->mProjectiles.size(), 4u);
}

TEST_F(BoardTest, ADeletePassDropsOnlyDeadObjectsKeepingTheOrder) {
    std::shared_ptr<Board> board = makeBoard();
    for (int32_t col = 0; col < 4; ++col) {
        board->NewPlant(col, 0, Board::SEED_PEASHOOTER);
    }
    auto coin =
        board->AddCoin(10, 10, std::string(Board::COIN_SUN), std::string(Board::COIN_MOTION_FROM_SKY));
    auto zombie = board->AddZombieInRow(Board::ZOMBIE_NORMAL, 0, 0);
    auto mower = addMower(*board, 0);
    // One dead plant is in the middle and one at the end, so a removal that skips an element or
    // swaps in the last one would show. Columns 0 and 2 must remain, in that order.
    board->mPlants[1]->Die();
    board->mPlants[3]->Die();
    coin->Die();
    mower->Die();
    board->ProcessDeleteQueue();
    // An assertion that ends the test, because the next lines index the list and would read past
    // its end if it were shorter.
    ASSERT_EQ(board->mPlants.size(), 2u);
    EXPECT_EQ(board->mPlants[0]->mPlantCol, 0);
    EXPECT_EQ(board->mPlants[1]->mPlantCol, 2);
    EXPECT_TRUE(board->mCoins.empty());
    EXPECT_TRUE(board->mLawnMowers.empty());
    EXPECT_EQ(board->mZombies.size(), 1u);
    EXPECT_EQ(board->FindLawnMowerInRow(0), nullptr);
}

TEST_F(BoardTest, AShakeBouncesOutAndBackOverTwelveTicks) {
    std::shared_ptr<Board> board = makeBoard();
    // One draw a tick decides whether the horizontal amount changes sign: below 0.5 it does.
    platform::ScriptedRandom draws({0.7, 0.1, 0.7, 0.7, 0.2, 0.9, 0.7, 0.3, 0.7, 0.7, 0.7});
    board->ShakeBoard(10, -15);
    std::vector<double> xs;
    std::vector<double> ys;
    for (int tick = 0; tick < 12; ++tick) {
        board->UpdateShake();
        xs.push_back(board->x);
        ys.push_back(board->y);
    }
    // The offset grows by a sixth of the amount each tick up to tick 6, then shrinks the same way.
    // Tick 1 gives -15 / 6 = -2.5, which rounds up to -2; tick 6 gives the full -15.
    EXPECT_EQ(ys, (std::vector<double>{-2, -5, -7, -10, -12, -15, -12, -10, -7, -5, -2, 0}));
    // The sizes follow 10 * t / 6, and the sign carries over until a draw flips it: 0.1 turns tick
    // 2 to -3, 0.2 turns tick 5 back to 8, and 0.3 turns tick 8 to -7. The last offset is 0, so
    // eleven draws cover twelve ticks.
    EXPECT_EQ(xs, (std::vector<double>{2, -3, -5, -7, 8, 10, 8, -7, -5, -3, -2, 0}));
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(board->mShakeCounter, 0);
}

TEST_F(BoardTest, AShakeDuringAShakeStartsAgainWithTheNewAmounts) {
    std::shared_ptr<Board> board = makeBoard();
    // Five draws serve the four ticks before the restart and the one after it; at 0.9 none flips
    // the sign.
    platform::ScriptedRandom draws(std::vector<double>(5, 0.9));
    board->ShakeBoard(10, -15);
    for (int tick = 0; tick < 4; ++tick) {
        board->UpdateShake();
    }
    board->ShakeBoard(2, -4);
    EXPECT_EQ(board->mShakeCounter, Board::BOARD_SHAKE_TIME);
    board->UpdateShake();
    EXPECT_EQ(board->x, 0);  // 2 / 6 rounds to 0
    EXPECT_EQ(board->y, -1); // -4 / 6 rounds to -1 (halves go up)
}

TEST_F(BoardTest, APausedTickOnlyFollowsThePointerDeletesAndHidesTheCursors) {
    std::shared_ptr<Board> board = makeBoard();
    board->mGameScene = Board::SCENE_PLAYING;
    board->mPaused = true;
    // The cursors are shown and the counter is set to a non-zero value first, so that hiding the
    // former and leaving the latter alone can both be observed.
    board->mCursorObject->mVisible = true;
    board->mCursorPreview->mVisible = true;
    board->mOutOfMoneyCounter = 70;
    board->ShakeBoard(10, -15);
    board->NewPlant(0, 0, Board::SEED_PEASHOOTER)->Die();
    board->update();
    EXPECT_TRUE(board->mPlants.empty());
    EXPECT_FALSE(board->mCursorObject->mVisible);
    EXPECT_FALSE(board->mCursorPreview->mVisible);
    EXPECT_EQ(board->mMainCounter, 0);
    EXPECT_EQ(board->mOutOfMoneyCounter, 70);
    EXPECT_EQ(board->mShakeCounter, Board::BOARD_SHAKE_TIME);
}

TEST_F(BoardTest, OnlyThePlayingSceneAdvancesTheMainCounter) {
    std::shared_ptr<Board> board = makeBoard(HixApp::GAMEMODE_ADVENTURE, 3);
    board->mGameScene = Board::SCENE_LEVEL_INTRO;
    board->UpdateGame();
    EXPECT_EQ(board->mMainCounter, 0);
    board->mGameScene = Board::SCENE_PLAYING;
    board->UpdateGame();
    board->UpdateGame();
    EXPECT_EQ(board->mMainCounter, 2);
}

// An entry counting its updates that, on its first update, adds the given entries to the list.
class ProbeEntry : public framework::Renderable {
public:
    ProbeEntry(Board& board, double depth) : mBoard(board), mDepth(depth) {}
    // The probe never asks to be disposed of, so the size check after the pass can count all four.
    bool getIsDisposable() const override { return false; }
    bool getIsVisible() const override { return true; }
    void draw(framework::Graphics2D&) override {}
    void update() override {
        ++updates;
        for (auto& entry : toAdd) {
            mBoard.mRenderManager.add(entry);
        }
        // Cleared because one pass can update the same entry twice; otherwise the repeat would add
        // the same entries again.
        toAdd.clear();
    }
    double getDepth() const override { return mDepth; }

    int updates = 0;
    std::vector<std::shared_ptr<framework::Renderable>> toAdd;

private:
    // A plain reference, because the board's render list shares ownership of the probe; a shared
    // pointer back would keep both alive forever.
    Board& mBoard;
    double mDepth;
};

TEST_F(BoardTest, AnEntryAddedBeforeThePassPositionRepeatsOneAndDefersTheLast) {
    std::shared_ptr<Board> board = makeBoard();
    // Counted first, since a new board may already have entries of its own.
    const size_t before = board->mRenderManager.entries().size();
    auto first = std::make_shared<ProbeEntry>(*board, Board::RENDER_LAYER_PLANT);
    auto second = std::make_shared<ProbeEntry>(*board, Board::RENDER_LAYER_ZOMBIE);
    auto last = std::make_shared<ProbeEntry>(*board, Board::RENDER_LAYER_SCREEN_FADE + 1);
    // Made during the pass below every entry, as a blast at depth 0 is.
    auto early = std::make_shared<ProbeEntry>(*board, 0);
    board->mRenderManager.add(first);
    board->mRenderManager.add(second);
    board->mRenderManager.add(last);
    first->toAdd = {early};
    // The pass goes by position, up to the count it had at the start. Adding early at the front
    // shifts the rest by one, so the next position holds first again, second follows once, and
    // last now lies beyond the count.
    board->UpdateGameObjects();
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(early->updates, 0);
    EXPECT_EQ(last->updates, 0);
    EXPECT_EQ(board->mRenderManager.entries().size(), before + 4);
    // Nothing is added this time, so each probe gets exactly one update.
    board->UpdateGameObjects();
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(early->updates, 1);
    EXPECT_EQ(last->updates, 1);
}

TEST_F(BoardTest, LookupsFindTheFirstMatchAndNothingOffTheLawn) {
    std::shared_ptr<Board> board = makeBoard(HixApp::GAMEMODE_ADVENTURE, 3);
    std::shared_ptr<CPlant> plant = board->NewPlant(8, 4, Board::SEED_PEASHOOTER);
    board->NewPlant(8, 4, Board::SEED_SUNFLOWER);
    // Die leaves the plant in the list until a delete pass, and the lookup does not skip dead
    // plants, so it still returns this one rather than the sunflower in the same cell.
    plant->Die();
    EXPECT_EQ(board->GetPlantsOnLawn(8, 4), plant.get());
    // Columns run from 0 to 8 and rows from 0 to 4; positions outside them give null.
    EXPECT_EQ(board->GetPlantsOnLawn(9, 0), nullptr);
    EXPECT_EQ(board->GetPlantsOnLawn(-1, 0), nullptr);
    EXPECT_EQ(board->GetPlantsOnLawn(0, 5), nullptr);
    EXPECT_EQ(board->GetPlantsOnLawn(7, 4), nullptr);

    auto grave = std::make_shared<GridItem>(&board->app(), board.get());
    grave->mGridItemType = Board::GRIDITEM_GRAVESTONE;
    grave->mGridX = 6;
    grave->mGridY = 1;
    board->mGridItems.push_back(grave);
    EXPECT_EQ(board->GetGridItemAt(Board::GRIDITEM_GRAVESTONE, 6, 1), grave.get());
    EXPECT_EQ(board->GetGridItemAt(Board::GRIDITEM_SCARY_POT, 6, 1), nullptr);
    EXPECT_EQ(board->GetScaryPotAt(6, 1), nullptr);
    // Column and row swapped: a lookup that mixed up the two would find the gravestone here.
    EXPECT_EQ(board->GetGridItemAt(Board::GRIDITEM_GRAVESTONE, 1, 6), nullptr);
    auto mower = addMower(*board, 3);
    EXPECT_EQ(board->FindLawnMowerInRow(3), mower.get());
    EXPECT_EQ(board->FindLawnMowerInRow(2), nullptr);
}

TEST_F(BoardTest, TheBowlingLevelHidesItsPlantsExceptDuringTheShovelLesson) {
    std::shared_ptr<Board> board = makeBoard(HixApp::GAMEMODE_ADVENTURE, 5);
    std::shared_ptr<CPlant> plant = board->NewPlant(1, 2, Board::SEED_PEASHOOTER);
    EXPECT_EQ(board->GetPlantsOnLawn(1, 2), nullptr);
    for (int32_t step :
         {Board::TUTORIAL_SHOVEL_PICKUP, Board::TUTORIAL_SHOVEL_DIG, Board::TUTORIAL_SHOVEL_KEEP_DIGGING}) {
        board->mTutorialState = step;
        EXPECT_EQ(board->GetPlantsOnLawn(1, 2), plant.get()) << step;
    }
    board->mTutorialState = Board::TUTORIAL_SHOVEL_COMPLETED;
    EXPECT_EQ(board->GetPlantsOnLawn(1, 2), nullptr);
}

TEST_F(BoardTest, TheModeTestsFollowTheLevelAndMode) {
    struct Case {
        int32_t mode;
        int32_t level;
        bool bowling;
        bool belt;
        bool choose;
    };
    // Levels 7 and 8 sit on either side of the point where seed choosing begins. Level 10 lies
    // past it but has a conveyor belt, so it offers no choice.
    const Case cases[] = {
        {HixApp::GAMEMODE_ADVENTURE, 5, true, true, false},
        {HixApp::GAMEMODE_ADVENTURE, 10, false, true, false},
        {HixApp::GAMEMODE_ADVENTURE, 7, false, false, false},
        {HixApp::GAMEMODE_ADVENTURE, 8, false, false, true},
        {HixApp::GAMEMODE_ADVENTURE, 14, false, false, true},
        {HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0, false, false, true},
        {HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 0, false, false, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Board> board = makeBoard(c.mode, c.level);
        EXPECT_EQ(board->IsWallnutBowlingLevel(), c.bowling) << c.mode << "/" << c.level;
        EXPECT_EQ(board->HasConveyorBeltSeedBank(), c.belt) << c.mode << "/" << c.level;
        EXPECT_EQ(board->ChooseSeedsOnCurrentLevel(), c.choose) << c.mode << "/" << c.level;
        EXPECT_FALSE(board->IsSlotMachineLevel());
    }
}

TEST_F(BoardTest, KillingAndRemovingZombiesMarksThemDeadWithoutTheListChanging) {
    std::shared_ptr<Board> board = makeBoard();
    board->AddZombieInRow(Board::ZOMBIE_NORMAL, 0, 0);
    board->AddZombieInRow(Board::ZOMBIE_NORMAL, 1, 0);
    board->RemoveAllZombies();
    EXPECT_EQ(board->mZombies.size(), 2u);
    EXPECT_TRUE(board->mZombies[0]->mDead && board->mZombies[1]->mDead);
    // Clears out the two dead zombies, so that index 0 below is the one added next and not one
    // that was dead already.
    board->ProcessDeleteQueue();
    board->AddZombieInRow(Board::ZOMBIE_NORMAL, 3, 0);
    board->KillAllZombies();
    EXPECT_TRUE(board->mZombies[0]->mDead);
}

TEST_F(BoardTest, ARadiusKillsThePlantsWhoseRectangleItReaches) {
    // Plant rectangles are (x + 10, y, 46, 54): the cell at column 2, row 1 spans x 143..189.
    std::shared_ptr<Board> board = makeBoard();
    std::shared_ptr<CPlant> inside = board->NewPlant(2, 1, Board::SEED_PEASHOOTER);
    std::shared_ptr<CPlant> edge = board->NewPlant(3, 1, Board::SEED_PEASHOOTER);
    std::shared_ptr<CPlant> beyond = board->NewPlant(5, 1, Board::SEED_PEASHOOTER);
    std::shared_ptr<CPlant> otherRow = board->NewPlant(2, 3, Board::SEED_PEASHOOTER);
    // Centre (150, 170); column 3's rectangle starts at x 197, 47 away.
    board->KillAllPlantsInRadius(150, 170, 47);
    EXPECT_TRUE(inside->mDead);
    EXPECT_TRUE(edge->mDead);
    EXPECT_FALSE(beyond->mDead);
    // Row 3 starts at y 278, 108 below the centre.
    EXPECT_FALSE(otherRow->mDead);
}

} // namespace
} // namespace hix
