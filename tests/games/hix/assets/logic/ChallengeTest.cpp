// The special levels on a prepared board: the belt, bowling and level-10 starts, survival kinds and
// graves, and the vase-breaking stages.
#include "games/hix/logic/Challenge.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {
namespace {

using B = Board;

// Helpers that put a board into a known state and read results back. Items, coins and plants stay
// in the board's lists after they die, so the counting helpers skip those marked dead.
class ChallengeTest : public ::testing::Test {
protected:
    // The scene is set after the level set-up because the challenge's belt stands still in any
    // other scene. StartLevel is not called here, so tests that need its timings or first packet
    // call it themselves.
    static std::shared_ptr<Board> playing(int32_t mode, int32_t level) {
        std::shared_ptr<Board> board = test::LawnApp::get().newBoard(mode, level);
        board->initLevel();
        board->mGameScene = B::SCENE_PLAYING;
        return board;
    }
    // The level set-up has already laid out stage 0, so columns 6 to 8 hold 15 vases before a test
    // changes anything.
    static std::shared_ptr<Board> vases() { return playing(HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 1); }

    // One belt pick with the given draw; the packet it adds is taken off again.
    static int32_t beltPick(Board& board, double theDraw, int32_t theLast) {
        SeedBank& bank = *board.mSeedBank;
        // Overwriting the remembered kind makes each pick independent of the one before it, so one
        // board can serve many draws.
        board.mChallenge->mLastConveyorSeedType = theLast;
        // A counter of 1 runs out in the next update, which makes that single call do the pick.
        board.mChallenge->mConveyorBeltCounter = 1;
        const int32_t before = bank.GetNumSeedsOnConveyorBelt();
        platform::ScriptedRandom draws({theDraw});
        board.mChallenge->UpdateConveyorBelt();
        // A full belt takes no packet, so removal depends on the count having grown. The new
        // packet sits at the end, at index before, and taking it off keeps the belt's contents,
        // and so the weights, the same for the next draw.
        if (bank.GetNumSeedsOnConveyorBelt() > before) {
            bank.RemoveSeed(before);
        }
        return board.mChallenge->mLastConveyorSeedType;
    }

    // The pointers are borrowed from the board's list and are good only while the list still holds
    // the items.
    static std::vector<GridItem*> liveVases(Board& board) {
        std::vector<GridItem*> found;
        for (const auto& item : board.mGridItems) {
            if (item->mGridItemType == B::GRIDITEM_SCARY_POT && !item->mDead) {
                found.push_back(item.get());
            }
        }
        return found;
    }

    // A board with only the given vase on it.
    static GridItem& onlyVase(Board& board, int32_t theCol, int32_t theRow, int32_t theContent) {
        // Clearing the list also drops the vases of the stage 0 layout, so pointers fetched
        // earlier must not be used afterwards. The returned reference stays good as long as the
        // board keeps the new vase listed; later additions to the list do not move the item
        // itself.
        board.mGridItems.clear();
        auto vase = std::make_shared<GridItem>(&board.app(), &board);
        vase->mGridItemType = B::GRIDITEM_SCARY_POT;
        vase->mGridItemState = B::GRIDITEM_STATE_SCARY_POT_QUESTION;
        vase->mGridX = theCol;
        vase->mGridY = theRow;
        vase->mScaryPotType = theContent;
        board.mGridItems.push_back(vase);
        return *vase;
    }

    static int32_t liveCoins(Board& board, std::string_view theType) {
        int32_t n = 0;
        for (const auto& coin : board.mCoins) {
            // The condition covers the whole conjunction, so a coin counts as 1 when it is both
            // alive and of the given type.
            n += !coin->mDead && coin->mType == theType ? 1 : 0;
        }
        return n;
    }
};

// A kind's weight drops when it was the last pick or already crowds the belt. Being last halves it
// with the fraction cut: 15 becomes 7 and 5 becomes 2. Three nuts on the belt give 5 even when a
// nut was also last, and four peas give 1 instead of 10, so the belt count takes precedence over
// the last pick.
TEST_F(ChallengeTest, BeltWeightsFollowTheBeltAndTheLastPick) {
    const std::vector<int32_t> kinds = {B::SEED_PEASHOOTER, B::SEED_CHERRYBOMB, B::SEED_WALLNUT,
                                        B::SEED_REPEATER,   B::SEED_SNOWPEA,    B::SEED_CHOMPER,
                                        B::SEED_SQUASH};
    // The weights stand in the order of kinds above, and onBelt lists the seed kinds laid on the
    // belt before the picks.
    const struct {
        const char* name;
        std::vector<int32_t> onBelt;
        int32_t last;
        std::vector<int32_t> weights;
    } cases[] = {
        {"plain", {}, B::SEED_NONE, {20, 20, 15, 20, 10, 5, 10}},
        {"three nuts, last a nut", {3, 3, 3}, B::SEED_WALLNUT, {20, 20, 5, 20, 10, 5, 10}},
        {"last a chomper", {}, B::SEED_CHOMPER, {20, 20, 15, 20, 10, 2, 10}},
        {"last a nut", {}, B::SEED_WALLNUT, {20, 20, 7, 20, 10, 5, 10}},
        {"four peas beat the last pick", {0, 0, 0, 0}, B::SEED_PEASHOOTER, {1, 20, 15, 20, 10, 5, 10}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh board, since the packets added for it stay on the belt.
        std::shared_ptr<Board> board = playing(HixApp::GAMEMODE_ADVENTURE, 10);
        for (int32_t seed : c.onBelt) {
            board->mSeedBank->AddSeed(seed, false);
        }
        int32_t total = 0;
        for (int32_t w : c.weights) {
            total += w;
        }
        // The first and last pick value of every kind lands on that kind only with these weights.
        int32_t start = 0;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int32_t end = start + c.weights[i];
            // In the plain case the weights sum to 100 and the cherry bomb covers 20 to 40, so its
            // two probes are 0.205 and 0.395. The half steps keep the draws clear of the borders,
            // where rounding could tip them to the neighbouring kind.
            EXPECT_EQ(beltPick(*board, (start + 0.5) / total, c.last), kinds[i]) << c.name << " kind " << i;
            EXPECT_EQ(beltPick(*board, (end - 0.5) / total, c.last), kinds[i]) << c.name << " kind " << i;
            start = end;
        }
    }
}

TEST_F(ChallengeTest, BowlingBeltKeepsItsWeightsAndAFullBeltStillRemembersThePick) {
    std::shared_ptr<Board> board = playing(HixApp::GAMEMODE_ADVENTURE, 5);
    // The two draws straddle the border at 85 of 100, each with its own kind as the last pick.
    // Halving would move both: a wall-nut weight of 42 in a total of 57 puts 0.845 at 48, beyond
    // the wall-nut, and an explosive weight of 7 in a total of 92 puts 0.855 at 78, back on the
    // wall-nut.
    EXPECT_EQ(beltPick(*board, 84.5 / 100, B::SEED_WALLNUT), B::SEED_WALLNUT);
    EXPECT_EQ(beltPick(*board, 85.5 / 100, B::SEED_EXPLODE_O_NUT), B::SEED_EXPLODE_O_NUT);

    SeedBank& bank = *board->mSeedBank;
    for (int32_t i = 0; i < 8; ++i) {
        bank.AddSeed(B::SEED_WALLNUT, false);
    }
    // The two picks above took their packets off again, so these eight are the whole belt and fill
    // it.
    ASSERT_EQ(bank.GetNumSeedsOnConveyorBelt(), 8);
    board->mChallenge->mConveyorBeltCounter = 1;
    {
        // The draw of 0.9 falls beyond 85 of 100 and picks the explosive nut. The block ends the
        // scripted draws right after the one update that needs them.
        platform::ScriptedRandom draws({0.9});
        board->mChallenge->UpdateConveyorBelt();
    }
    EXPECT_EQ(bank.GetNumSeedsOnConveyorBelt(), 8);
    EXPECT_EQ(board->mChallenge->mLastConveyorSeedType, B::SEED_EXPLODE_O_NUT);
    // The counter restarts even though no packet fitted, so a full belt waits a whole interval
    // before the next try.
    EXPECT_EQ(board->mChallenge->mConveyorBeltCounter, 500);
}

TEST_F(ChallengeTest, TheBeltStandsStillWhilePausedOffPlayOrAfterTheAward) {
    const struct {
        const char* name;
        bool paused;
        int32_t scene;
        bool award;
    } cases[] = {
        {"paused", true, B::SCENE_PLAYING, false},
        {"not playing", false, B::SCENE_LEVEL_INTRO, false},
        {"award dropped", false, B::SCENE_PLAYING, true},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = playing(HixApp::GAMEMODE_ADVENTURE, 10);
        board->mSeedBank->AddSeed(B::SEED_PEASHOOTER, false);
        const int32_t offset = board->mSeedBank->mSeedPackets[0]->mOffsetX;
        board->mPaused = c.paused;
        board->mGameScene = c.scene;
        board->mLevelAwardSpawned = c.award;
        // With the counter at 1, a single working tick would pick a packet, so even one update
        // slipping past the stop would show in the counter and the packet count.
        board->mChallenge->mConveyorBeltCounter = 1;
        for (int32_t i = 0; i < 8; ++i) {
            board->mChallenge->Update();
        }
        EXPECT_EQ(board->mChallenge->mConveyorBeltCounter, 1) << c.name;
        EXPECT_EQ(board->mSeedBank->mSeedPackets[0]->mOffsetX, offset) << c.name;
        EXPECT_EQ(board->mSeedBank->GetNumSeedsOnConveyorBelt(), 1) << c.name;
    }
}

TEST_F(ChallengeTest, BowlingAndLevelTenStartTimings) {
    std::shared_ptr<Board> bowling = playing(HixApp::GAMEMODE_ADVENTURE, 5);
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (const auto& plant : bowling->mPlants) {
        EXPECT_EQ(plant->mSeedType, B::SEED_PEASHOOTER);
        cells.emplace_back(plant->mPlantCol, plant->mRow);
    }
    // The three peashooters come from the level set-up, before StartLevel, and are compared in the
    // order in which they were planted.
    EXPECT_EQ(cells, (std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {7, 2}, {6, 3}}));
    bowling->StartLevel();
    EXPECT_EQ(bowling->mZombieCountDown, 200);
    EXPECT_EQ(bowling->mZombieCountDownStart, 200);
    // Bowling starts with a wall-nut already on the belt and 400 ticks to the next packet, while
    // level 10 starts with an empty belt and 200 ticks.
    EXPECT_EQ(bowling->mSeedBank->GetNumSeedsOnConveyorBelt(), 1);
    EXPECT_EQ(bowling->mSeedBank->mSeedPackets[0]->mPacketType, B::SEED_WALLNUT);
    EXPECT_EQ(bowling->mChallenge->mConveyorBeltCounter, 400);
    EXPECT_TRUE(bowling->mChallenge->mShowBowlingLine);

    std::shared_ptr<Board> ten = playing(HixApp::GAMEMODE_ADVENTURE, 10);
    EXPECT_TRUE(ten->mPlants.empty());
    ten->StartLevel();
    EXPECT_EQ(ten->mZombieCountDown, 100);
    EXPECT_EQ(ten->mZombieCountDownStart, 100);
    EXPECT_EQ(ten->mSeedBank->GetNumSeedsOnConveyorBelt(), 0);
    EXPECT_EQ(ten->mChallenge->mConveyorBeltCounter, 200);
    EXPECT_FALSE(ten->mChallenge->mShowBowlingLine);
    // The first packet comes after the 200 ticks.
    for (int32_t i = 0; i < 199; ++i) {
        // Calling the belt update directly leaves the rest of the board still. After 199 calls the
        // counter has gone from 200 to 1; the next call delivers the packet and, with one packet
        // on the belt, sets the counter to 400.
        ten->mChallenge->UpdateConveyorBelt();
    }
    EXPECT_EQ(ten->mSeedBank->GetNumSeedsOnConveyorBelt(), 0);
    ten->mChallenge->UpdateConveyorBelt();
    EXPECT_EQ(ten->mSeedBank->GetNumSeedsOnConveyorBelt(), 1);
    EXPECT_EQ(ten->mChallenge->mConveyorBeltCounter, 400);
}

// From stage 1 on the number of allowed kinds is the stage plus 3, up to 7: stage 1 gives 4, stage
// 4 gives 7 and stage 6 still gives 7.
TEST_F(ChallengeTest, SurvivalKindsPerStage) {
    // Varied draws: the kind loop redraws kinds already allowed.
    std::vector<double> draws = {0.5};
    for (int32_t round = 0; round < 3; ++round) {
        for (int32_t kind = 0; kind < 8; ++kind) {
            // The value (kind + 0.5) / 8 lands in the middle of that kind's eighth, so each round
            // offers all eight indices once. Repeated rounds leave enough draws for the kinds that
            // are rejected and drawn again.
            draws.push_back((kind + 0.5) / 8);
        }
    }
    const struct {
        int32_t stage;
        size_t kinds;
    } cases[] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {6, 7}};
    for (const auto& c : cases) {
        std::shared_ptr<Board> board =
            test::LawnApp::get().newBoard(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 1);
        board->mChallenge->mSurvivalStage = c.stage;
        // Kinds allowed earlier would be counted too, so the table starts empty and the count
        // shows what this one call allows.
        board->mZombieAllowed.fill(false);
        platform::ScriptedRandom script(draws);
        board->mChallenge->InitZombieWaves();
        size_t allowed = 0;
        for (bool a : board->mZombieAllowed) {
            allowed += a ? 1 : 0;
        }
        EXPECT_EQ(allowed, c.kinds) << "stage " << c.stage;
        EXPECT_TRUE(board->mZombieAllowed[B::ZOMBIE_NORMAL]);
        EXPECT_TRUE(board->mZombieAllowed[B::ZOMBIE_TRAFFIC_CONE]) << "0.5 x 5 picks the conehead";
    }

    std::shared_ptr<Board> first =
        test::LawnApp::get().newBoard(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 1);
    first->mZombieAllowed.fill(false);
    // Stage 0 gets an empty script because its three kinds are fixed and need no draw.
    platform::ScriptedRandom none({});
    first->mChallenge->InitZombieWaves();
    std::array<bool, B::NUM_ZOMBIE_TYPES> expected{};
    expected[B::ZOMBIE_NORMAL] = expected[B::ZOMBIE_TRAFFIC_CONE] = expected[B::ZOMBIE_PAIL] = true;
    EXPECT_EQ(first->mZombieAllowed, expected);
}

// Graves are added by the spawn of the last wave, stage + 1 at a time, as long as fewer than 12
// stand. At stage 3 a board with 11 graves therefore ends with 15, past the limit, because the
// limit is checked once before the batch.
TEST_F(ChallengeTest, SurvivalGravesAtTheLastWave) {
    const struct {
        const char* name;
        int32_t stage;
        int32_t gravesBefore;
        int32_t gravesAfter;
    } cases[] = {
        {"11 graves take stage + 1 more", 3, 11, 15},
        {"12 graves take none", 3, 12, 12},
        {"stage 0 takes one", 0, 0, 1},
        {"every candidate taken", 5, 25, 25},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = playing(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 1);
        board->mGridItems.clear();
        for (int32_t i = 0; i < c.gravesBefore; ++i) {
            // Fills columns 4 to 8 from the top, five to a column: 11 graves take columns 4 and 5
            // and the cell (6, 0), and 25 take every cell a grave can go to.
            board->AddAGraveStone(4 + i / 5, i % 5);
        }
        board->mChallenge->mSurvivalStage = c.stage;
        // The wave index is set by hand around each spawn. The first call, one wave before the
        // last, has to leave the graves as they were, so the growth seen later belongs to the
        // second call alone.
        board->mCurrentWave = board->mNumWaves - 2;
        board->mChallenge->SpawnZombieWave();
        EXPECT_EQ(board->GetGraveStoneCount(), c.gravesBefore) << c.name << ": not the last wave";
        board->mCurrentWave = board->mNumWaves - 1;
        board->mChallenge->SpawnZombieWave();
        EXPECT_EQ(board->GetGraveStoneCount(), c.gravesAfter) << c.name;
    }
}

TEST_F(ChallengeTest, ASurvivalGraveGoesToAnEmptyCellElseReplacesAPlant) {
    std::shared_ptr<Board> board = playing(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 1);
    board->mGridItems.clear();
    for (int32_t col = 4; col < B::GRIDSIZEX; ++col) {
        for (int32_t row = 0; row < B::GRIDSIZEY; ++row) {
            // Plants 24 of the 25 candidate cells, which leaves the first grave a single empty
            // place whatever is drawn.
            if (col != 8 || row != 4) {
                board->NewPlant(col, row, B::SEED_PEASHOOTER);
            }
        }
    }
    board->mChallenge->GraveDangerSpawnRandomGrave();
    ASSERT_NE(board->GetGraveStoneAt(8, 4), nullptr) << "the one empty cell";
    EXPECT_TRUE(board->mEnableGraveStones);

    // With no empty cell left the grave must take a plant's place. Which plant is up to chance, so
    // the loop searches for the dead one and checks that a grave stands in its cell.
    board->mChallenge->GraveDangerSpawnRandomGrave();
    int32_t dead = 0;
    for (const auto& plant : board->mPlants) {
        if (plant->mDead) {
            ++dead;
            EXPECT_NE(board->GetGraveStoneAt(plant->mPlantCol, plant->mRow), nullptr);
        }
    }
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(board->GetGraveStoneCount(), 2);
}

// Each layout fills its open columns completely, so the contents add up to five per column. Stage
// 2 has 5 columns: 15 seeds, 9 zombies and 1 dynamite make 25. Leaves are not added to that sum,
// because a leaf marks a vase whose seed is already counted. Between stages 10 and 85 the seven
// normal zombies give way to footballers, 2 becoming 9, while the total stays at 35.
TEST_F(ChallengeTest, StageLayouts) {
    const struct {
        int32_t stage;
        std::vector<int32_t> openColumns;
        std::map<int32_t, int32_t> seeds;
        std::map<int32_t, int32_t> zombies;
        int32_t suns;
        int32_t dynamite;
        int32_t leaves;
    } cases[] = {
        {0,
         {6, 7, 8},
         {{B::SEED_PEASHOOTER, 5}, {B::SEED_SQUASH, 5}},
         {{B::ZOMBIE_NORMAL, 4}, {B::ZOMBIE_PAIL, 1}},
         0,
         0,
         0},
        {1,
         {5, 6, 7, 8},
         {{B::SEED_PEASHOOTER, 4}, {B::SEED_SQUASH, 4}, {B::SEED_SNOWPEA, 5}},
         {{B::ZOMBIE_NORMAL, 5}, {B::ZOMBIE_PAIL, 1}, {B::ZOMBIE_FOOTBALL, 1}},
         0,
         0,
         2},
        {2,
         {3, 4, 5, 6, 7},
         {{B::SEED_LEFTPEATER, 7}, {B::SEED_SQUASH, 2}, {B::SEED_SNOWPEA, 3}, {B::SEED_WALLNUT, 3}},
         {{B::ZOMBIE_NORMAL, 6}, {B::ZOMBIE_PAIL, 3}},
         0,
         1,
         2},
        {10,
         {2, 3, 4, 5, 6, 7, 8},
         {{B::SEED_LEFTPEATER, 8},
          {B::SEED_SNOWPEA, 2},
          {B::SEED_PEASHOOTER, 2},
          {B::SEED_SQUASH, 5},
          {B::SEED_WALLNUT, 2}},
         {{B::ZOMBIE_NORMAL, 7}, {B::ZOMBIE_PAIL, 5}, {B::ZOMBIE_FOOTBALL, 2}},
         1,
         1,
         2},
        {85,
         {2, 3, 4, 5, 6, 7, 8},
         {{B::SEED_LEFTPEATER, 8},
          {B::SEED_SNOWPEA, 2},
          {B::SEED_PEASHOOTER, 2},
          {B::SEED_SQUASH, 5},
          {B::SEED_WALLNUT, 2}},
         {{B::ZOMBIE_PAIL, 5}, {B::ZOMBIE_FOOTBALL, 9}},
         1,
         1,
         2},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = vases();
        // The stage 0 vases from the set-up must go first, or they would be counted with the stage
        // under test.
        board->mGridItems.clear();
        board->mChallenge->mSurvivalStage = c.stage;
        board->mChallenge->ScaryPotterPopulate();
        std::map<int32_t, int32_t> seeds;
        std::map<int32_t, int32_t> zombies;
        int32_t suns = 0;
        int32_t dynamite = 0;
        int32_t leaves = 0;
        std::set<std::pair<int32_t, int32_t>> cells;
        for (GridItem* vase : liveVases(*board)) {
            cells.emplace(vase->mGridX, vase->mGridY);
            switch (vase->mScaryPotType) {
            case B::SCARYPOT_SEED:
                ++seeds[vase->mSeedType];
                break;
            case B::SCARYPOT_ZOMBIE:
                ++zombies[vase->mZombieType];
                break;
            case B::SCARYPOT_SUN:
                ++suns;
                EXPECT_GE(vase->mSunCount, 1);
                EXPECT_LE(vase->mSunCount, 3);
                break;
            case B::SCARYPOT_DYNAMITE:
                ++dynamite;
                break;
            default:
                ADD_FAILURE() << "a vase without content";
            }
            if (vase->mGridItemState == B::GRIDITEM_STATE_SCARY_POT_LEAF) {
                ++leaves;
                EXPECT_EQ(vase->mScaryPotType, B::SCARYPOT_SEED) << "a leaf always holds a seed";
            }
        }
        std::set<std::pair<int32_t, int32_t>> open;
        for (int32_t col : c.openColumns) {
            for (int32_t row = 0; row < B::GRIDSIZEY; ++row) {
                open.emplace(col, row);
            }
        }
        EXPECT_EQ(cells, open) << "stage " << c.stage << " fills exactly its open columns";
        // The set of cells hides duplicates, so the plain count is compared as well; two vases in
        // one cell would pass the check above and fail here.
        EXPECT_EQ(liveVases(*board).size(), open.size()) << "stage " << c.stage;
        // Comparing whole maps also catches a kind that the stage should not have, not just a
        // wrong number.
        EXPECT_EQ(seeds, c.seeds) << "stage " << c.stage;
        EXPECT_EQ(zombies, c.zombies) << "stage " << c.stage;
        EXPECT_EQ(suns, c.suns) << "stage " << c.stage;
        EXPECT_EQ(dynamite, c.dynamite) << "stage " << c.stage;
        EXPECT_EQ(leaves, c.leaves) << "stage " << c.stage;
    }
}

TEST_F(ChallengeTest, TheNextStageGetsTwoLeavesThoughTheClearedVasesAreStillListed) {
    std::shared_ptr<Board> board = vases();
    // Clearing ends stage 0 and moves on to stage 1, but the old vases remain in the list marked
    // dead. A leaf given to one of them would be lost from view, and the count over live vases
    // would fall below 2.
    board->mChallenge->PuzzleNextStageClear();
    board->mChallenge->ScaryPotterPopulate();
    int32_t leaves = 0;
    for (GridItem* vase : liveVases(*board)) {
        leaves += vase->mGridItemState == B::GRIDITEM_STATE_SCARY_POT_LEAF ? 1 : 0;
    }
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 1);
    EXPECT_EQ(liveVases(*board).size(), 20u);
    EXPECT_EQ(leaves, 2);
}

TEST_F(ChallengeTest, OneMalletAtATimeAndOnlyWithAnEmptyCursor) {
    std::shared_ptr<Board> board = vases();
    auto clickCell = [&](int32_t col, int32_t row) {
        // The offsets move the click from the cell's corner into the cell, and it takes the
        // board's ordinary mouse path, hit test included.
        board->onMouseDown(B::GridToPixelX(col, row) + 27, B::GridToPixelY(col, row) + 33);
    };
    board->PickUpTool(B::OBJECT_TYPE_SHOVEL);
    clickCell(7, 2);
    EXPECT_EQ(board->mChallenge->mChallengeState, B::STATECHALLENGE_NORMAL) << "the shovel strikes no vase";
    // The held shovel has to be put down first, since a vase is struck only with an empty cursor.
    board->ClearCursor();

    clickCell(7, 2);
    ASSERT_EQ(board->mChallenge->mChallengeState, B::STATECHALLENGE_SCARY_POTTER_MALLETING);
    ASSERT_NE(board->mChallenge->mMalletReanim, nullptr);
    EXPECT_EQ(board->mChallenge->mChallengeGridX, 7);
    EXPECT_EQ(board->mChallenge->mChallengeGridY, 2);
    clickCell(8, 4);
    EXPECT_EQ(board->mChallenge->mChallengeGridX, 7) << "a second vase is not struck while the mallet swings";
    EXPECT_EQ(board->mChallenge->mChallengeGridY, 2);

    // The vase breaks when the swing is over, not when it is clicked.
    GridItem* struck = board->GetScaryPotAt(7, 2);
    ASSERT_NE(struck, nullptr);
    EXPECT_FALSE(struck->mDead);
    int32_t ticks = 0;
    // The limit of 1000 ticks turns a swing that does not end into a failed check instead of a
    // hanging test.
    while (board->mChallenge->mChallengeState != B::STATECHALLENGE_NORMAL && ticks < 1000) {
        board->update();
        ++ticks;
    }
    EXPECT_GT(ticks, 1);
    EXPECT_TRUE(struck->mDead);
    EXPECT_EQ(board->mChallenge->mMalletReanim, nullptr);
    EXPECT_EQ(board->mChallenge->mChallengeGridX, 0);
    // The click made during the swing was dropped, not kept for later: its vase is still whole
    // after the mallet has finished.
    EXPECT_FALSE(board->GetScaryPotAt(8, 4)->mDead);
}

TEST_F(ChallengeTest, ACoinOverAVaseGoesToTheBoard) {
    std::shared_ptr<Board> board = vases();
    // Both calls carry the same vase and differ only in the object type, so the type alone decides
    // who gets the click. False leaves it to the board; true means the challenge has used it.
    HitResult hit;
    hit.mObjectType = B::OBJECT_TYPE_COIN;
    hit.mGridItem = board->GetScaryPotAt(7, 2);
    EXPECT_FALSE(board->mChallenge->MouseDown(0, 0, hit));
    hit.mObjectType = B::OBJECT_TYPE_SCARY_POT;
    EXPECT_TRUE(board->mChallenge->MouseDown(0, 0, hit));
}

TEST_F(ChallengeTest, TheLastVaseWinsAtOnceForASeedAndOnlyAfterItsZombieDies) {
    std::shared_ptr<Board> seed = vases();
    GridItem& packetVase = onlyVase(*seed, 6, 1, B::SCARYPOT_SEED);
    packetVase.mSeedType = B::SEED_SQUASH;
    seed->mChallenge->ScaryPotterOpenPot(&packetVase);
    EXPECT_TRUE(seed->mLevelAwardSpawned);
    // The win starts the 500-tick wait for the next stage, and the packet from the vase is already
    // gone by then.
    EXPECT_EQ(seed->mNextSurvivalStageCounter, 500);
    EXPECT_EQ(liveCoins(*seed, B::COIN_USABLE_SEED_PACKET), 0) << "removed before it can be used";

    std::shared_ptr<Board> zombie = vases();
    GridItem& zombieVase = onlyVase(*zombie, 6, 3, B::SCARYPOT_ZOMBIE);
    zombieVase.mZombieType = B::ZOMBIE_NORMAL;
    // Emptying the list first makes the count below stand for the zombie from the vase alone.
    zombie->mZombies.clear();
    zombie->mChallenge->ScaryPotterOpenPot(&zombieVase);
    EXPECT_FALSE(zombie->mLevelAwardSpawned);
    ASSERT_EQ(zombie->mZombies.size(), 1u);
    EXPECT_EQ(zombie->mZombies[0]->mRow, 3);
    EXPECT_EQ(zombie->mZombies[0]->mPosX, B::GridToPixelX(6, 3));
    EXPECT_FALSE(zombie->mChallenge->ScaryPotterIsCompleted());
    // Completion needs both no vase left and no living zombie. The vase is open already, so this
    // death is what turns the answer from false to true.
    zombie->mZombies[0]->DieNoLoot();
    EXPECT_TRUE(zombie->mChallenge->ScaryPotterIsCompleted());
}

TEST_F(ChallengeTest, ABlastAtTheLawnsEdgeOpensOnlyTheCellsThatExist) {
    std::shared_ptr<Board> board = vases();
    // Stage 0 fills columns 6 to 8; the blast centres on the corner cell (8, 0).
    board->mChallenge->ScaryPotterJackExplode(B::GridToPixelX(8, 0) + 20, B::GridToPixelY(8, 0) + 30);
    std::set<std::pair<int32_t, int32_t>> opened;
    for (const auto& item : board->mGridItems) {
        if (item->mDead) {
            opened.emplace(item->mGridX, item->mGridY);
        }
    }
    // The blast reaches one cell each way, here columns 7 to 9 and rows -1 to 1, of which four
    // cells exist. Column 6 also holds vases and stays closed. Stage 0 has no dynamite, so no
    // opened vase sets off a second blast.
    EXPECT_EQ(opened, (std::set<std::pair<int32_t, int32_t>>{{7, 0}, {7, 1}, {8, 0}, {8, 1}}));
}

TEST_F(ChallengeTest, DynamiteOpensItsNeighboursFromInsideTheCoinsUpdate) {
    std::shared_ptr<Board> board = vases();
    GridItem& dynamite = onlyVase(*board, 4, 2, B::SCARYPOT_DYNAMITE);
    // Returns a shared pointer so that the checks after 150 updates can still read a vase the
    // board may have dropped from its list by then.
    auto addVase = [&](int32_t col, int32_t row, int32_t content) {
        auto vase = std::make_shared<GridItem>(&board->app(), board.get());
        vase->mGridItemType = B::GRIDITEM_SCARY_POT;
        vase->mGridItemState = B::GRIDITEM_STATE_SCARY_POT_QUESTION;
        vase->mGridX = col;
        vase->mGridY = row;
        vase->mScaryPotType = content;
        vase->mSeedType = content == B::SCARYPOT_SEED ? B::SEED_SQUASH : B::SEED_NONE;
        vase->mZombieType = content == B::SCARYPOT_ZOMBIE ? B::ZOMBIE_NORMAL : B::ZOMBIE_INVALID;
        board->mGridItems.push_back(vase);
        return vase;
    };
    // The first three vases are within one cell of the dynamite at (4, 2), one of them diagonally;
    // the last is three columns away and must survive.
    auto seed = addVase(3, 2, B::SCARYPOT_SEED);
    auto zombie = addVase(4, 1, B::SCARYPOT_ZOMBIE);
    auto corner = addVase(5, 3, B::SCARYPOT_SEED);
    auto far = addVase(7, 2, B::SCARYPOT_SEED);
    board->mZombies.clear();
    board->mChallenge->ScaryPotterOpenPot(&dynamite);
    ASSERT_EQ(liveCoins(*board, B::COIN_DYNAMITE), 1);
    // Opening the vase only drops the dynamite as a coin, and the blast comes later from that
    // coin's update. The seed vases it opens can add coins to the list the board is walking at
    // that moment, so the walk has to withstand growth.
    for (int32_t i = 0; i < 150; ++i) {
        board->update();
    }
    EXPECT_EQ(liveCoins(*board, B::COIN_DYNAMITE), 0);
    EXPECT_TRUE(seed->mDead);
    EXPECT_TRUE(zombie->mDead);
    EXPECT_TRUE(corner->mDead);
    EXPECT_FALSE(far->mDead);
    EXPECT_EQ(board->mZombies.size(), 1u);
    EXPECT_FALSE(board->mLevelAwardSpawned) << "a vase is left and a zombie walks";
}

TEST_F(ChallengeTest, AVaseOpensOnceWhenTheBlastAndTheMalletMeet) {
    std::shared_ptr<Board> board = vases();
    GridItem& vase = onlyVase(*board, 5, 2, B::SCARYPOT_SUN);
    vase.mSunCount = 2;
    HitResult hit;
    hit.mObjectType = B::OBJECT_TYPE_SCARY_POT;
    hit.mGridItem = &vase;
    // Starts the swing first, so the mallet is still on its way when the blast opens the same
    // vase.
    ASSERT_TRUE(board->mChallenge->MouseDown(0, 0, hit));
    board->mChallenge->ScaryPotterJackExplode(B::GridToPixelX(5, 2) + 20, B::GridToPixelY(5, 2) + 30);
    // Marking the animation dead ends the swing at once, and the next update acts as if the mallet
    // had landed. With the direct call after it the vase is opened three times in all; the 2 suns
    // must come out once, not 4 or 6, and the challenge must still return to its normal state.
    board->mChallenge->mMalletReanim->mIsDead = true;
    board->mChallenge->ScaryPotterUpdate();
    board->mChallenge->ScaryPotterOpenPot(&vase);
    EXPECT_EQ(liveCoins(*board, B::COIN_SUN), 2);
    EXPECT_EQ(board->mChallenge->mChallengeState, B::STATECHALLENGE_NORMAL);
}

TEST_F(ChallengeTest, SunVaseCoinPositionsAndOneShatter) {
    std::shared_ptr<Board> board = vases();
    GridItem& vase = onlyVase(*board, 4, 1, B::SCARYPOT_SUN);
    vase.mSunCount = 3;
    // Starting from an empty list lets the index stand for the order of the suns, which lie 15
    // pixels apart: x, x + 15 and x + 30.
    board->mCoins.clear();
    board->mChallenge->ScaryPotterOpenPot(&vase);
    const int32_t x = B::GridToPixelX(4, 1);
    const int32_t y = B::GridToPixelY(4, 1);
    ASSERT_EQ(board->mCoins.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(board->mCoins[i]->mPosX, x + 15 * static_cast<int32_t>(i));
        EXPECT_EQ(board->mCoins[i]->mPosY, y);
    }
    int32_t shatters = 0;
    for (const auto& entry : board->mRenderManager.entries()) {
        shatters += entry->toString() == "Particle@" + std::to_string(B::RENDER_LAYER_PARTICLE + 1) ? 1 : 0;
    }
    // The shatter belongs to the vase and not to its coins, so three suns still make one particle
    // entry.
    EXPECT_EQ(shatters, 1);
}

TEST_F(ChallengeTest, TheBankSlidesDownOnceThereIsSun) {
    std::shared_ptr<Board> board = vases();
    SeedBank& bank = *board->mSeedBank;
    bank.mY = -78;
    board->mSunMoney = 0;
    for (int32_t i = 0; i < 10; ++i) {
        board->mChallenge->Update();
    }
    EXPECT_EQ(bank.mY, -78) << "no sun, no slide";
    board->mSunMoney = 25;
    board->mChallenge->Update();
    EXPECT_EQ(bank.mY, -76);
    EXPECT_TRUE(bank.mVisible);
    // The sun is taken away in mid-slide to show that it is needed for the start only. The bank
    // moves 2 pixels a tick, so 78 pixels take 39 ticks, counting the one already run.
    board->mSunMoney = 0;
    int32_t ticks = 1;
    while (bank.mY < 0 && ticks < 100) {
        board->mChallenge->Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 39) << "the slide goes on whatever the sun";
    EXPECT_EQ(bank.mY, 0);
}

TEST_F(ChallengeTest, TheNextStageIsLaidOut500TicksAfterTheWin) {
    std::shared_ptr<Board> board = vases();
    GridItem& vase = onlyVase(*board, 8, 0, B::SCARYPOT_SEED);
    vase.mSeedType = B::SEED_PEASHOOTER;
    board->mChallenge->ScaryPotterOpenPot(&vase);
    ASSERT_TRUE(board->mLevelAwardSpawned);
    // The win set the counter to 500, so 499 updates must leave stage 0 in place and the next one
    // brings stage 1, with its 4 columns of 5 vases and the award flag cleared for another win.
    for (int32_t i = 0; i < 499; ++i) {
        board->update();
    }
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 0);
    board->update();
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 1);
    EXPECT_FALSE(board->mLevelAwardSpawned);
    EXPECT_EQ(liveVases(*board).size(), 20u);
}

} // namespace
} // namespace hix
