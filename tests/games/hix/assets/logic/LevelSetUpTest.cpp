// A board prepared for its level, its graves, mowers and vases, the progress meter and the ends of
// a level.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

#include "platform/Random.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {
namespace {

// Holds no data of its own: the helpers are static and work on the shared application, so each
// call replaces its current board. A test may hold several boards, but only the latest is the
// app's own.
class LevelSetUpTest : public ::testing::Test {
protected:
    // The lower-case name keeps this apart from GoogleTest's SetUp hook, so it runs only where a
    // test calls it. Unlike a bare newBoard, it also runs the level set-up.
    static std::shared_ptr<Board> setUp(int32_t mode, int32_t level) {
        std::shared_ptr<Board> board = test::LawnApp::get().newBoard(mode, level);
        board->initLevel();
        return board;
    }
    static std::shared_ptr<Board> adventure(int32_t level) {
        return setUp(HixApp::GAMEMODE_ADVENTURE, level);
    }

    // A set makes the order of the mowers irrelevant, but it also merges two mowers in one row
    // into a single entry.
    static std::set<int32_t> mowerRows(const Board& board) {
        std::set<int32_t> rows;
        for (const auto& mower : board.mLawnMowers) {
            rows.insert(mower->mRow);
        }
        return rows;
    }
};

TEST_F(LevelSetUpTest, LawnRowsMowersSunAndSlotsPerLevel) {
    // The level column is what is passed to newBoard, not what the board keeps: the survival and
    // vase rows pass 7 and still end up with level 0.
    const struct {
        int32_t mode;
        int32_t level;
        bool night;
        std::set<int32_t> mowers;
        int32_t sun;
        int32_t slots;
    } cases[] = {
        {HixApp::GAMEMODE_ADVENTURE, 1, false, {2}, 150, 1},
        {HixApp::GAMEMODE_ADVENTURE, 2, false, {1, 2, 3}, 50, 2},
        {HixApp::GAMEMODE_ADVENTURE, 3, false, {1, 2, 3}, 50, 3},
        {HixApp::GAMEMODE_ADVENTURE, 5, false, {0, 1, 2, 3, 4}, 50, 8},
        {HixApp::GAMEMODE_ADVENTURE, 6, false, {0, 1, 2, 3, 4}, 50, 5},
        {HixApp::GAMEMODE_ADVENTURE, 11, true, {0, 1, 2, 3, 4}, 50, 6},
        {HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 7, true, {0, 1, 2, 3, 4}, 50, 4},
        {HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 7, true, {}, 0, 1},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = setUp(c.mode, c.level);
        const std::string name = std::to_string(c.mode) + ":" + std::to_string(c.level);
        EXPECT_EQ(board->StageIsNight(), c.night) << name;
        EXPECT_EQ(mowerRows(*board), c.mowers) << name;
        EXPECT_EQ(board->mSunMoney, c.sun) << name;
        EXPECT_EQ(board->mSeedBank->mNumPackets, c.slots) << name;
        if (c.mode != HixApp::GAMEMODE_ADVENTURE) {
            EXPECT_EQ(board->mLevel, 0) << "outside the adventure every level test sees level 0";
        }
        for (int32_t row = 0; row < Board::GRIDSIZEY; ++row) {
            // Column 4 is sampled for its row: the square type has to agree with the row type,
            // dirt with dirt and everything else with grass.
            const bool dirt = board->mPlantRow[row] == Board::PLANTROW_DIRT;
            EXPECT_EQ(board->mGridSquareType[4][row],
                      dirt ? Board::GRIDSQUARE_DIRT : Board::GRIDSQUARE_GRASS);
        }
    }
}

TEST_F(LevelSetUpTest, FixedPacketsAndTheirStartingRecharge) {
    std::shared_ptr<Board> board = adventure(7);
    const SeedBank& bank = *board->mSeedBank;
    ASSERT_EQ(bank.mNumPackets, 6);
    // The time is the refresh time a packet starts with: those ready at once have 0, while the
    // cherry bomb has to wait 5000 and the wall-nut and squash 2000.
    const struct {
        int32_t seed;
        bool ready;
        int32_t time;
    } slots[] = {{Board::SEED_PEASHOOTER, true, 0},     {Board::SEED_SUNFLOWER, true, 0},
                 {Board::SEED_CHERRYBOMB, false, 5000}, {Board::SEED_WALLNUT, false, 2000},
                 {Board::SEED_SQUASH, false, 2000},     {Board::SEED_SNOWPEA, true, 0}};
    for (int32_t i = 0; i < 6; ++i) {
        const SeedPacket& packet = *bank.mSeedPackets[i];
        EXPECT_EQ(packet.mPacketType, slots[i].seed) << i;
        EXPECT_EQ(packet.mActive, slots[i].ready) << i;
        EXPECT_EQ(packet.mRefreshTime, slots[i].time) << i;
        // Slots lie 54 apart from 74 on, so slot 5 stands at 74 + 270 = 344.
        EXPECT_EQ(packet.mX, 74 + 54 * i);
        EXPECT_EQ(packet.mY, 6);
    }
    // The bank has packet objects beyond its six slots in use; they exist but hold no seed.
    EXPECT_EQ(bank.mSeedPackets[6]->mPacketType, Board::SEED_NONE);

    // Chooser and belt levels start empty; the vase stages with one ready cherry bomb.
    EXPECT_EQ(adventure(8)->mSeedBank->mSeedPackets[0]->mPacketType, Board::SEED_NONE);
    std::shared_ptr<Board> belt = adventure(10);
    // With the spacing checked above, slot 7 would stand at 74 + 378 = 452, so 334 shows that the
    // belt has a layout of its own.
    EXPECT_EQ(belt->mSeedBank->mSeedPackets[7]->mX, 334);
    EXPECT_EQ(belt->mSeedBank->mSeedPackets[7]->mY, 5);
    std::shared_ptr<Board> vases = setUp(HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 1);
    EXPECT_EQ(vases->mSeedBank->mSeedPackets[0]->mPacketType, Board::SEED_CHERRYBOMB);
    EXPECT_TRUE(vases->mSeedBank->mSeedPackets[0]->mActive);
}

TEST_F(LevelSetUpTest, NightGravesStandInTheirColumnsWithOneSpecial) {
    // Per case: the leftmost column a grave may take and the largest number of graves. Level 11,
    // for example, allows 1 to 4 graves from column 6 on.
    const struct {
        int32_t mode;
        int32_t level;
        int32_t firstColumn;
        int32_t most;
    } cases[] = {{HixApp::GAMEMODE_ADVENTURE, 11, 6, 4},
                 {HixApp::GAMEMODE_ADVENTURE, 14, 5, 7},
                 {HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0, 4, 9}};
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            // Graves are placed at random during the set-up, so the generator is seeded before it;
            // twenty seeds try the limits on many layouts, and a failure can be repeated.
            platform::seedRandom(seed);
            std::shared_ptr<Board> board = setUp(c.mode, c.level);
            std::set<std::pair<int32_t, int32_t>> cells;
            int32_t special = 0;
            for (const auto& item : board->mGridItems) {
                ASSERT_EQ(item->mGridItemType, Board::GRIDITEM_GRAVESTONE);
                EXPECT_GE(item->mGridX, c.firstColumn);
                // The counter starts at zero or up to 49 below it.
                EXPECT_GE(item->mGridItemCounter, -49);
                EXPECT_LE(item->mGridItemCounter, 0);
                // insert reports false in its second member when the cell is already in the set.
                EXPECT_TRUE(cells.insert({item->mGridX, item->mGridY}).second) << "two graves in one cell";
                special += item->mGridItemState == Board::GRIDITEM_STATE_GRAVESTONE_SPECIAL ? 1 : 0;
            }
            EXPECT_GE(board->GetGraveStoneCount(), 1);
            EXPECT_LE(board->GetGraveStoneCount(), c.most);
            EXPECT_EQ(special, 1);
        }
    }
    std::shared_ptr<Board> day = adventure(4);
    EXPECT_EQ(day->GetGraveStoneCount(), 0);
    EXPECT_FALSE(day->StageHasGraveStones());
    // These vase stages are played at night, as the table of levels above shows, so night alone
    // does not bring graves.
    EXPECT_FALSE(setUp(HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 0)->StageHasGraveStones());
}

TEST_F(LevelSetUpTest, GravesNeverGoOnDirtButAPlantDoesNotStopOne) {
    // Level 2 has mowers in rows 1 to 3 only, and row 0 is still bare dirt.
    std::shared_ptr<Board> board = adventure(2);
    EXPECT_FALSE(board->CanAddGraveStoneAt(3, 0)) << "dirt row";
    board->NewPlant(3, 2, Board::SEED_PEASHOOTER);
    EXPECT_TRUE(board->CanAddGraveStoneAt(3, 2));
    std::shared_ptr<GridItem> grave = board->AddAGraveStone(3, 2);
    EXPECT_FALSE(board->CanAddGraveStoneAt(3, 2));
    // GridItemDie leaves the item in the board's list, so until the delete pass it still blocks
    // its cell for a new grave.
    grave->GridItemDie();
    EXPECT_EQ(board->GetGraveStoneCount(), 1) << "counted until the delete pass";
    EXPECT_FALSE(board->CanAddGraveStoneAt(3, 2));
}

TEST_F(LevelSetUpTest, AGraveRisesOnlyWhileGravesAreEnabled) {
    std::shared_ptr<Board> board = adventure(12);
    std::shared_ptr<GridItem> grave = board->AddAGraveStone(1, 1);
    // Starting from the lowest value the set-up gives makes the rise as long as it can be.
    grave->mGridItemCounter = -49;
    board->UpdateGridItems();
    EXPECT_EQ(grave->mGridItemCounter, -49);
    board->mEnableGraveStones = true;
    // From -49 to 100 is 149 steps, so at one step per update 200 updates leave some over, and the
    // exact 100 below shows that the counter stops there.
    for (int i = 0; i < 200; ++i) {
        board->UpdateGridItems();
    }
    EXPECT_EQ(grave->mGridItemCounter, 100);
}

TEST_F(LevelSetUpTest, TheMeterTrailsItsDestinationAndNeverShrinks) {
    std::shared_ptr<Board> board = adventure(3);
    EXPECT_FALSE(board->HasProgressMeter());
    EXPECT_TRUE(board->ProgressMeterHasFlags());
    EXPECT_FALSE(adventure(1)->ProgressMeterHasFlags());

    board->mCurrentWave = 4;
    board->mZombieCountDownStart = 1000;
    board->mZombieCountDown = 0;
    board->mZombieHealthToNextWave = -1;
    // 8 waves, one flag: span 91, destination trunc(4 x 91 / 7) = 52, one wave is 13 wide.
    int32_t grownFast = 0;
    for (int i = 1; i <= 100; ++i) {
        board->mMainCounter = i;
        // Growth is summed from differences, so the result does not depend on the width the meter
        // starts with.
        const int32_t before = board->mProgressMeterWidth;
        board->UpdateProgressMeter();
        grownFast += board->mProgressMeterWidth - before;
    }
    EXPECT_EQ(grownFast, 20) << "one unit every 5 ticks while far behind";
    EXPECT_TRUE(board->HasProgressMeter());
    // 52 - 45 = 7 is less than the 13 of one wave, so the slow pace applies; the main counter is
    // set to 20 so that this very update is one that grows.
    board->mProgressMeterWidth = 45;
    board->mMainCounter = 20;
    board->UpdateProgressMeter();
    EXPECT_EQ(board->mProgressMeterWidth, 46) << "within a wave width, one unit every 20 ticks";
    // 80 lies past the destination of 52. The main counter is still 20, a tick on which the meter
    // may move, so the unchanged width comes from the rule and not from the timing.
    board->mProgressMeterWidth = 80;
    board->UpdateProgressMeter();
    EXPECT_EQ(board->mProgressMeterWidth, 80);
}

TEST_F(LevelSetUpTest, StageStringsAndSurvivalFlags) {
    std::shared_ptr<Board> board = adventure(1);
    // Ten levels make an area: level 14 gives (14 - 1) / 10 + 1 = 2 and (14 - 1) % 10 + 1 = 4.
    // Level 0 gives 1-0 by the same sums, because C++ division truncates toward zero.
    const std::pair<int32_t, std::string> stages[] = {
        {1, "1-1"}, {10, "1-10"}, {11, "2-1"}, {14, "2-4"}, {0, "1-0"}};
    for (const auto& [level, text] : stages) {
        EXPECT_EQ(board->GetStageString(level), text);
    }

    std::shared_ptr<Board> survival = setUp(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0);
    // Being at wave 10 does not complete a flag yet; the count goes up when the current wave
    // reaches 11.
    survival->mCurrentWave = 10;
    EXPECT_EQ(survival->GetSurvivalFlagsCompleted(), 0);
    survival->mCurrentWave = 11;
    EXPECT_EQ(survival->GetSurvivalFlagsCompleted(), 1);
    // A stage already finished counts for two flags, even with the new stage still at wave 0.
    survival->mChallenge->mSurvivalStage = 1;
    survival->mCurrentWave = 0;
    EXPECT_EQ(survival->GetSurvivalFlagsCompleted(), 2);
}

TEST_F(LevelSetUpTest, AWonLevelFadesOutAndCompletes) {
    // The length of the fade depends on the level, so two levels with different counters are run.
    const struct {
        int32_t level;
        int32_t counter;
    } cases[] = {{3, 600}, {9, 500}};
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = adventure(c.level);
        board->mGameScene = Board::SCENE_PLAYING;
        std::shared_ptr<Coin> sun = board->AddCoin(300, 300, "sun", "from sky");
        board->FadeOutLevel();
        EXPECT_EQ(board->mBoardFadeOutCounter, c.counter);
        EXPECT_TRUE(board->HasLevelAwardDropped());
        EXPECT_TRUE(sun->mIsBeingCollected) << "sun left on the lawn flies to the bank";
        // Running one update short of the counter and then a single one more pins the completion
        // to the exact tick.
        for (int32_t i = 0; i < c.counter - 1; ++i) {
            board->UpdateLevelEndSequence();
        }
        EXPECT_FALSE(board->mLevelComplete);
        board->UpdateLevelEndSequence();
        EXPECT_TRUE(board->mLevelComplete) << c.level;
    }
}

TEST_F(LevelSetUpTest, ASurvivalStagePausesThenCompletes) {
    std::shared_ptr<Board> board = setUp(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0);
    board->mGameScene = Board::SCENE_PLAYING;
    board->FadeOutLevel();
    EXPECT_EQ(board->mNextSurvivalStageCounter, 500);
    // A survival stage ends through its own counter, and the fade-out stays at -1, which means it
    // is not running.
    EXPECT_EQ(board->mBoardFadeOutCounter, -1);
    for (int i = 0; i < 500; ++i) {
        board->UpdateLevelEndSequence();
    }
    EXPECT_TRUE(board->mLevelComplete);
    // The test moves the stage on by hand before InitSurvivalStage, which then clears the
    // completed flag and returns the board to the intro scene.
    board->mChallenge->mSurvivalStage = 1;
    board->InitSurvivalStage();
    EXPECT_FALSE(board->mLevelComplete);
    EXPECT_EQ(board->mGameScene, Board::SCENE_LEVEL_INTRO);
    // The array holds the wave in which a row was last mown; -100 is no wave number, so the new
    // stage starts with no mowing on record for this row.
    EXPECT_EQ(board->mWaveRowGotLawnMowered[2], -100);
}

TEST_F(LevelSetUpTest, AMowerRunsOnceAndClearsItsRow) {
    std::shared_ptr<Board> board = adventure(2);
    board->mGameScene = Board::SCENE_PLAYING;
    LawnMower* mower = board->FindLawnMowerInRow(2);
    ASSERT_NE(mower, nullptr);
    const double restY = mower->mPosY;

    std::shared_ptr<Zombie> first = board->AddZombieInRow(Board::ZOMBIE_NORMAL, 2, 1);
    // A zombie has its place twice, as a fraction and as a whole number, so a test that moves one
    // has to set both to keep them in step.
    first->mPosX = mower->mPosX;
    first->mX = static_cast<int32_t>(first->mPosX);
    std::shared_ptr<Zombie> further = board->AddZombieInRow(Board::ZOMBIE_NORMAL, 2, 1);
    further->mPosX = 300;
    further->mX = 300;
    // A wave other than zero makes the number stored for the mown row recognisable below.
    board->mCurrentWave = 3;
    EXPECT_EQ(board->mTriggeredLawnMowers, 0);
    // A single update does it all: the mower notices the zombie standing on it, starts, records
    // the wave, raises the board's count, mows the zombie down and shifts its own height by 6.
    mower->Update();
    EXPECT_EQ(mower->mMowerState, LawnMower::MOWER_TRIGGERED);
    EXPECT_EQ(board->mWaveRowGotLawnMowered[2], 3);
    EXPECT_EQ(board->mTriggeredLawnMowers, 1);
    EXPECT_TRUE(first->IsDeadOrDying());
    EXPECT_DOUBLE_EQ(mower->mPosY, restY + 6);
    // The limit turns a mower that never leaves the lawn into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 400 && !mower->mDead; ++i) {
        mower->Update();
    }
    EXPECT_TRUE(mower->mDead);
    EXPECT_TRUE(further->IsDeadOrDying());
    EXPECT_EQ(board->mTriggeredLawnMowers, 1) << "a mower counts once, however many it mows";
    // Started directly, with no zombie in the row, this mower adds to the count as well, so the
    // count follows the start and not the kills.
    board->FindLawnMowerInRow(1)->StartMower();
    EXPECT_EQ(board->mTriggeredLawnMowers, 2);
    // A dead mower can be found until this pass removes it; the raw pointer taken above must not
    // be used afterwards.
    board->ProcessDeleteQueue();
    EXPECT_EQ(board->FindLawnMowerInRow(2), nullptr);
}

TEST_F(LevelSetUpTest, AZombieAtTheHouseEndsTheGameOnce) {
    test::CountingState& won = test::LawnApp::get().zombiesWon();
    // The counter lives as long as the test program and may hold entries from other tests, so only
    // the difference from here on is compared.
    const int entries = won.entries;
    std::shared_ptr<Board> board = setUp(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0);
    board->mGameScene = Board::SCENE_PLAYING;
    // A pending change of stage is set up so that the loss can be seen to cancel it.
    board->mNextSurvivalStageCounter = 200;
    std::shared_ptr<Zombie> winner = board->AddZombieInRow(Board::ZOMBIE_NORMAL, 1, 1);
    std::shared_ptr<Zombie> behind = board->AddZombieInRow(Board::ZOMBIE_NORMAL, 3, 1);
    // Left of the lawn's edge, this zombie is close behind the winner and is removed with the
    // loss, while the one at 300 stays alive.
    behind->mPosX = -90;
    behind->mX = -90;
    std::shared_ptr<Zombie> onLawn = board->AddZombieInRow(Board::ZOMBIE_NORMAL, 4, 1);
    onLawn->mPosX = 300;
    onLawn->mX = 300;
    board->ZombiesWon(winner.get());
    EXPECT_EQ(board->mGameScene, Board::SCENE_ZOMBIES_WON);
    EXPECT_EQ(board->mNextSurvivalStageCounter, 0);
    EXPECT_TRUE(behind->IsDeadOrDying());
    EXPECT_FALSE(onLawn->IsDeadOrDying());
    // No frame runs between the call and this check, so the state is entered within ZombiesWon
    // itself.
    EXPECT_EQ(won.entries, entries + 1);
    // A different zombie is passed this time, so the second call is ignored because the game is
    // already lost, not because the winner is the same.
    board->ZombiesWon(onLawn.get());
    EXPECT_EQ(won.entries, entries + 1) << "a level is lost once";
}

} // namespace
} // namespace hix
