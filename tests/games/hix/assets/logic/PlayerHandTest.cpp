// The player's hand on the lawn: the purse, prices and planting rules, clicks and the cursor,
// coins, the seed bank and its belt, and the planting preview.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"

#include "framework/widgets/CWidgetManager.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/CursorPreview.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"

namespace hix {
namespace {

// Each test builds its own board, so purse, plants and coins start fresh. What the tests share is
// the LawnApp and its widget manager, so a pointer position set by one test stays until it is set
// again. The helpers call the board directly, without sending events through the widgets.
class PlayerHandTest : public ::testing::Test {
protected:
    // A board in play with a tray of the given kinds in slots 0, 1, ... and every cell grass.
    std::shared_ptr<Board> playingBoard(std::vector<int32_t> seeds = {Board::SEED_PEASHOOTER,
                                                                      Board::SEED_SUNFLOWER},
                                        int32_t level = 3, int32_t mode = HixApp::GAMEMODE_ADVENTURE) {
        // The default level 3 is an ordinary lawn. Tests pass 5 for bowling, 10 for the belt and 1
        // for the first lesson, because several rules depend on the level.
        std::shared_ptr<Board> board = test::LawnApp::get().newBoard(mode, level);
        board->mGameScene = Board::SCENE_PLAYING;
        // Every cell is overwritten, so a test that needs dirt sets it after this call. The array
        // is indexed by column first, then row.
        for (auto& column : board->mGridSquareType) {
            column.fill(Board::GRIDSQUARE_GRASS);
        }
        SeedBank& bank = *board->mSeedBank;
        // An empty list gives a bank of 0 packets. The belt test relies on this and sets the count
        // to 8 itself.
        bank.mNumPackets = static_cast<int32_t>(seeds.size());
        // The loop runs over all packets of the bank, not only the ones in use, so slots past the
        // list hold SEED_NONE and still have a position.
        for (size_t i = 0; i < bank.mSeedPackets.size(); ++i) {
            SeedPacket& packet = *bank.mSeedPackets[i];
            packet.mIndex = static_cast<int32_t>(i);
            // Slots are 54 pixels apart: slot 0 starts at 74, slot 1 at 128, slot 2 at 182.
            // clickPacket reads these values back, so a click follows any change made here.
            packet.mX = 74 + 54 * static_cast<int32_t>(i);
            packet.mY = 6;
            packet.mPacketType = i < seeds.size() ? seeds[i] : Board::SEED_NONE;
        }
        return board;
    }

    // A grave in the cell, as the level set-up places one.
    static void addGrave(Board& board, int32_t col, int32_t row) {
        // The grave is only an item in the board's list. The ground type of the cell stays grass,
        // so a planting refused here is refused because of the item.
        auto grave = std::make_shared<GridItem>(&board.app(), &board);
        grave->mGridItemType = Board::GRIDITEM_GRAVESTONE;
        grave->mGridX = col;
        grave->mGridY = row;
        board.mGridItems.push_back(grave);
    }

    // Sets the last known pointer position without sending a mouse event. The preview picks it up
    // on its next update, while clicks carry their own coordinates and do not need it.
    static void pointerAt(double x, double y) {
        framework::CWidgetManager& widgets = test::LawnApp::get().app().widgetManager();
        widgets.lastMouseX = x;
        widgets.lastMouseY = y;
    }

    // The centre of a packet's hit box in board pixels.
    static void clickPacket(Board& board, int32_t slot) {
        // Slot 0 is clicked at (94, 36). The packet's belt offset is not added, so on a belt this
        // hits only a packet whose offset is 0.
        const SeedPacket& packet = *board.mSeedBank->mSeedPackets[slot];
        board.onMouseDown(packet.mX + 20, packet.mY + 30);
    }

    // Column 0 starts at x 25 and row 0 at y 77, with cells 54 by 67. Cell (3, 2) is therefore
    // clicked at (25 + 162 + 27, 77 + 134 + 30) = (214, 241), well inside its borders.
    static void clickCell(Board& board, int32_t col, int32_t row) {
        board.onMouseDown(board.GridToPixelX(col, row) + 27, board.GridToPixelY(col, row) + 30);
    }
};

TEST_F(PlayerHandTest, PurseIsCappedAtTheTopAndPaysWithSunInFlight) {
    std::shared_ptr<Board> board = playingBoard();
    // 9980 + 25 would be 10005. The sum is cut to 9990 and the rest is lost.
    board->mSunMoney = 9980;
    board->AddSunMoney(25);
    EXPECT_EQ(board->mSunMoney, 9990);

    board->mSunMoney = 75;
    // A refused payment leaves the purse as it was and starts the out-of-money counter at 70.
    EXPECT_FALSE(board->TakeSunMoney(100));
    EXPECT_EQ(board->mSunMoney, 75);
    EXPECT_EQ(board->mOutOfMoneyCounter, 70);

    // One sun on its way to the bank already counts as paid: the purse dips below 0.
    std::shared_ptr<Coin> sun = board->AddCoin(100, 100, "sun", "from sky");
    // The flag is set by hand instead of calling Collect, so the coin stays where it is and scores
    // only when the test says so. The purse of 75 and the 25 in flight make exactly the 100 asked:
    // 75 - 100 = -25, and the coin then brings it back to 0.
    sun->mIsBeingCollected = true;
    EXPECT_TRUE(board->CanTakeSunMoney(100));
    EXPECT_TRUE(board->TakeSunMoney(100));
    EXPECT_EQ(board->mSunMoney, -25);
    sun->ScoreCoin();
    EXPECT_EQ(board->mSunMoney, 0);

    // The free-planting cheat pays anything and takes nothing; the test of the purse still answers.
    board->mEasyPlantingCheat = true;
    EXPECT_TRUE(board->TakeSunMoney(500));
    EXPECT_EQ(board->mSunMoney, 0);
    EXPECT_FALSE(board->CanTakeSunMoney(500));
}

TEST_F(PlayerHandTest, PricesAndNameKeys) {
    std::shared_ptr<Board> board = playingBoard();
    struct Row {
        int32_t seed;
        int32_t cost;
        std::string name;
    };
    // A kind without a name gives an empty string but still has a price: the left-facing peater
    // and SEED_NONE both answer 100. A price of 0, as for the puff-shroom, is a real price.
    const Row rows[] = {
        {Board::SEED_PEASHOOTER, 100, "[PEASHOOTER]"},
        {Board::SEED_SUNFLOWER, 50, "[SUNFLOWER]"},
        {Board::SEED_CHERRYBOMB, 150, "[CHERRY_BOMB]"},
        {Board::SEED_SNOWPEA, 175, "[SNOW_PEA]"},
        {Board::SEED_REPEATER, 200, "[REPEATER]"},
        {Board::SEED_PUFFSHROOM, 0, "[PUFF_SHROOM]"},
        {Board::SEED_SUNSHROOM, 25, "[SUN_SHROOM]"},
        {Board::SEED_GRAVEBUSTER, 75, "[GRAVE_BUSTER]"},
        {Board::SEED_LEFTPEATER, 100, ""},
        {Board::SEED_EXPLODE_O_NUT, 100, "[EXPLODE_O_NUT]"},
        {Board::SEED_NONE, 100, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(board->GetCurrentPlantCost(row.seed), row.cost) << row.seed;
        EXPECT_EQ(board->GetSeedName(row.seed), row.name) << row.seed;
    }
}

TEST_F(PlayerHandTest, PlantingRulesDecideInTheirOrder) {
    std::shared_ptr<Board> board = playingBoard();
    addGrave(*board, 4, 1);
    board->NewPlant(2, 2, Board::SEED_PEASHOOTER);
    // Column 6, row 3 becomes bare ground with neither plant nor grave, so only the ground type
    // can refuse a seed there.
    board->mGridSquareType[6][3] = Board::GRIDSQUARE_DIRT;
    struct Case {
        int32_t col;
        int32_t row;
        int32_t seed;
        std::string_view result;
    };
    // The grave buster shows the order. On the occupied cell (2, 2) it gets NOT_HERE, so a plant
    // in the way is noticed before the missing grave. On the dirt cell (6, 3) it gets
    // ONLY_ON_GRAVES, so the missing grave is noticed before the ground. Valid columns are 0 to 8
    // and rows 0 to 4; -1, 9 and row 5 lie just outside.
    const Case cases[] = {
        {-1, 0, Board::SEED_PEASHOOTER, Board::PLANTING_NOT_HERE},
        {9, 0, Board::SEED_PEASHOOTER, Board::PLANTING_NOT_HERE},
        {0, 5, Board::SEED_PEASHOOTER, Board::PLANTING_NOT_HERE},
        {4, 1, Board::SEED_PEASHOOTER, Board::PLANTING_NOT_ON_GRAVE},
        {4, 1, Board::SEED_GRAVEBUSTER, Board::PLANTING_OK},
        {5, 1, Board::SEED_GRAVEBUSTER, Board::PLANTING_ONLY_ON_GRAVES},
        {2, 2, Board::SEED_GRAVEBUSTER, Board::PLANTING_NOT_HERE},
        {2, 2, Board::SEED_WALLNUT, Board::PLANTING_NOT_HERE},
        {6, 3, Board::SEED_PEASHOOTER, Board::PLANTING_NOT_HERE},
        {6, 3, Board::SEED_GRAVEBUSTER, Board::PLANTING_ONLY_ON_GRAVES},
        {7, 4, Board::SEED_LEFTPEATER, Board::PLANTING_OK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board->CanPlantAt(c.col, c.row, c.seed), c.result)
            << c.col << "," << c.row << " " << c.seed;
    }

    // The bowling level refuses every seed right of its line before looking at the cell.
    std::shared_ptr<Board> bowling = playingBoard({Board::SEED_WALLNUT}, 5);
    // Columns 2 and 3 are the two sides of the line: the same seed in the same row is accepted in
    // one and refused in the other.
    EXPECT_EQ(bowling->CanPlantAt(3, 2, Board::SEED_WALLNUT), Board::PLANTING_NOT_PASSED_LINE);
    EXPECT_EQ(bowling->CanPlantAt(2, 2, Board::SEED_WALLNUT), Board::PLANTING_OK);
}

TEST_F(PlayerHandTest, SkySunFallsOnlyOnDayLawnsWithinItsRange) {
    std::shared_ptr<Board> board = playingBoard();
    // With 1 tick left, a single update is enough to drop a sun.
    board->mSunCountDown = 1;
    {
        // Column 67 + 100, then the next gap's random part, then the coin's own ground line.
        platform::ScriptedRandom script({100.5 / 371, 0.0, 0.5});
        // The draws are used in the order of the script, so another draw placed between them would
        // shift every later value. The first gives 100.5 of 371, cut to 100, and 67 + 100 = 167.
        board->UpdateSunSpawning();
    }
    ASSERT_EQ(board->mCoins.size(), 1u);
    EXPECT_EQ(board->mCoins[0]->mPosX, 167);
    EXPECT_EQ(board->mCoins[0]->mPosY, 40);
    EXPECT_EQ(board->mNumSunsFallen, 1);
    // The random part was drawn as 0.0, so 435 is the bare gap after the first fallen sun.
    EXPECT_EQ(board->mSunCountDown, 435);

    const struct {
        int32_t mode;
        int32_t level;
    } sunless[] = {{HixApp::GAMEMODE_ADVENTURE, 11},
                   {HixApp::GAMEMODE_ADVENTURE, 5},
                   {HixApp::GAMEMODE_ADVENTURE, 10},
                   {HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0},
                   {HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 0}};
    for (const auto& c : sunless) {
        std::shared_ptr<Board> quiet = playingBoard({Board::SEED_PEASHOOTER}, c.level, c.mode);
        // Night is set for level 11 and for the two modes outside adventure. Levels 5 and 10 get
        // no night from this test and must stay without sun all the same.
        if (c.mode != HixApp::GAMEMODE_ADVENTURE || c.level > 10) {
            quiet->mBackground = Board::BACKGROUND_2_NIGHT;
        }
        // One more tick would drop a sun if the clock ran. A counter still at 1 shows that the
        // update stopped before counting, not that it counted and skipped the coin.
        quiet->mSunCountDown = 1;
        quiet->UpdateSunSpawning();
        EXPECT_TRUE(quiet->mCoins.empty()) << c.mode << ":" << c.level;
        EXPECT_EQ(quiet->mSunCountDown, 1) << "the clock stands still";
    }

    std::shared_ptr<Board> won = playingBoard();
    // The award alone makes the difference here: the same board without it drops a sun on this
    // update, as at the top of the test.
    won->mLevelAwardSpawned = true;
    won->mSunCountDown = 1;
    won->UpdateSunSpawning();
    EXPECT_TRUE(won->mCoins.empty()) << "no sky sun after the award";

    // The first lesson holds the sky until its first plant.
    std::shared_ptr<Board> lesson = playingBoard({Board::SEED_PEASHOOTER}, 1);
    // The level number is not enough to hold the sky. The tutorial state has to be set as well,
    // since the board is put straight into play.
    lesson->mTutorialState = Board::TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER;
    lesson->mSunCountDown = 1;
    lesson->UpdateSunSpawning();
    EXPECT_EQ(lesson->mSunCountDown, 1);
}

TEST_F(PlayerHandTest, PlantingFromAPacketPaysAndStartsTheRecharge) {
    std::shared_ptr<Board> board = playingBoard();
    board->mSunMoney = 150;
    clickPacket(*board, 0);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_PLANT_FROM_BANK);
    EXPECT_EQ(board->GetSeedTypeInCursor(), Board::SEED_PEASHOOTER);
    // Picking up makes the packet inactive, so it cannot be picked up twice. Giving the seed back
    // undoes this, while planting turns it into a recharge.
    EXPECT_FALSE(board->mSeedBank->mSeedPackets[0]->mActive);

    clickCell(*board, 3, 2);
    ASSERT_EQ(board->mPlants.size(), 1u);
    EXPECT_EQ(board->mPlants[0]->mSeedType, Board::SEED_PEASHOOTER);
    // The price is taken once, for the planted seed: 150 - 100 = 50.
    EXPECT_EQ(board->mSunMoney, 50);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_NORMAL);
    // This is a reference to the packet in the slot, so the checks after the loop see what each
    // update changed.
    const SeedPacket& packet = *board->mSeedBank->mSeedPackets[0];
    EXPECT_TRUE(packet.mRefreshing);
    EXPECT_EQ(packet.mRefreshTime, 750);

    // A 750-tick recharge ends on its 751st tick.
    board->mMainCounter = 1;
    for (int i = 0; i < 750; ++i) {
        board->mSeedBank->mSeedPackets[0]->update();
    }
    EXPECT_FALSE(packet.mActive);
    // After 750 updates the counter has reached mRefreshTime but not passed it, so one more update
    // is needed.
    board->mSeedBank->mSeedPackets[0]->update();
    EXPECT_TRUE(packet.mActive);
}

TEST_F(PlayerHandTest, RefusalsKeepTheSeedOrGiveItBack) {
    std::shared_ptr<Board> board = playingBoard();
    board->mSunMoney = 100;
    addGrave(*board, 5, 0);

    // A packet that cannot be afforded buzzes and flashes the purse.
    board->mSunMoney = 40;
    clickPacket(*board, 0);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_NORMAL);
    EXPECT_EQ(board->mOutOfMoneyCounter, 70);

    // A purse equal to the price is enough to pick the packet up.
    board->mSunMoney = 100;
    clickPacket(*board, 0);
    // On a grave the seed stays in the hand.
    clickCell(*board, 5, 0);
    // A refused cell is not a cancelled planting: the player can try another cell without going
    // back to the bank.
    EXPECT_TRUE(board->IsPlantInCursor());
    EXPECT_TRUE(board->mPlants.empty());
    // Another packet clicked with a seed in the hand gives the seed back and picks up nothing.
    clickPacket(*board, 1);
    // The sunflower in slot 1 costs 50 and the purse still holds 100, so money is not the reason
    // why nothing is picked up.
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_NORMAL);
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0]->mActive);
    EXPECT_FALSE(board->mSeedBank->mSeedPackets[0]->mRefreshing);
    // Sun is not held back while a seed is in the hand, so returning it needs no refund.
    EXPECT_EQ(board->mSunMoney, 100);
}

TEST_F(PlayerHandTest, TheLawnsEdgesDecideBetweenPlantingAndGivingBack) {
    struct Case {
        int32_t x;
        int32_t y;
        bool planted;
    };
    // The left and top edges are exact: x 25 and y 77 plant, 24 and 76 give the seed back. On the
    // right the rule is looser: the last column covers 457 to 510, yet a click at 530 still
    // plants.
    const Case cases[] = {{530, 150, true}, {25, 77, true}, {24, 150, false}, {100, 76, false}};
    for (const Case& c : cases) {
        std::shared_ptr<Board> board = playingBoard();
        board->mSunMoney = 100;
        clickPacket(*board, 0);
        board->onMouseDown(c.x, c.y);
        EXPECT_EQ(board->mPlants.size(), c.planted ? 1u : 0u) << c.x << "," << c.y;
        // In all four cases the hand ends empty, either because the seed was planted or because it
        // went back to its packet.
        EXPECT_FALSE(board->IsPlantInCursor());
    }
}

TEST_F(PlayerHandTest, TheShovelDigsOnePlantPerPickUp) {
    std::shared_ptr<Board> board = playingBoard();
    // The shovel must be shown before the click at (420, 20) can pick it up.
    board->mShowShovel = true;
    board->NewPlant(1, 1, Board::SEED_PEASHOOTER);
    board->onMouseDown(420, 20);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_SHOVEL);
    // A click on an empty cell puts the shovel back without digging.
    clickCell(*board, 4, 4);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_NORMAL);
    EXPECT_FALSE(board->mPlants[0]->mDead);

    // The miss used up the first pick-up, so the shovel has to be fetched again before it can dig.
    board->onMouseDown(420, 20);
    clickCell(*board, 1, 1);
    // The dug plant is only marked dead and is still in the list, which is why index 0 can be read
    // after the click.
    EXPECT_TRUE(board->mPlants[0]->mDead);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_NORMAL);
}

TEST_F(PlayerHandTest, HitTestPrefersPacketsThenTheLastCoin) {
    std::shared_ptr<Board> board = playingBoard();
    std::shared_ptr<Coin> first = board->AddCoin(200, 200, "sun", "from sky");
    std::shared_ptr<Coin> second = board->AddCoin(210, 200, "sun", "from sky");
    HitResult hit;
    // The point (230, 220) lies in both coins. The one added later wins.
    ASSERT_TRUE(board->MouseHitTest(230, 220, hit));
    EXPECT_EQ(hit.mObject, second.get());
    // A sun's box is widened by 15 on every side; a small sun's is not.
    EXPECT_TRUE(board->MouseHitTest(200 - 15, 200, hit));
    // x 185 is left of the second coin's widened box, which starts at 210 - 15 = 195, so only the
    // first coin can answer. One pixel further left, at 184, nothing does.
    EXPECT_EQ(hit.mObject, first.get());
    EXPECT_FALSE(board->MouseHitTest(200 - 16, 200, hit));
    std::shared_ptr<Coin> small = board->AddCoin(400, 300, "small sun", "from sky");
    EXPECT_FALSE(board->MouseHitTest(399, 300, hit));
    EXPECT_TRUE(board->MouseHitTest(400, 300, hit));

    // A sun passing over a packet: the click goes to the packet.
    board->AddCoin(74, 6, "sun", "from sky");
    // The new sun lies exactly over slot 0 and was added last, so it would win if coins were asked
    // before packets.
    ASSERT_TRUE(board->MouseHitTest(90, 30, hit));
    EXPECT_EQ(hit.mObjectType, Board::OBJECT_TYPE_SEEDPACKET);

    // During the fade-out nothing is hit.
    board->mBoardFadeOutCounter = 0;
    EXPECT_FALSE(board->MouseHitTest(230, 220, hit));
}

TEST_F(PlayerHandTest, SunCoinsFallBounceFadeAndScore) {
    std::shared_ptr<Board> board = playingBoard();
    std::shared_ptr<Coin> sun;
    {
        // Speed x 0.3 (right), speed y, ground line.
        platform::ScriptedRandom script({0.875, 0.5, 0.5});
        sun = board->AddCoin(499, 200, "sun", "from plant");
    }
    EXPECT_DOUBLE_EQ(sun->mVelX, 0.3);
    {
        // The four steps go 499.3, 499.6, 499.9 and 500.2, and only the last passes 500. The
        // single scripted draw is then spent on the new speed to the left.
        platform::ScriptedRandom script({0.5});
        sun->Update();
        sun->Update();
        sun->Update();
        sun->Update();
    }
    // Past the right edge (540 - 40) it is put back and sent left.
    EXPECT_DOUBLE_EQ(sun->mPosX, 500);
    EXPECT_DOUBLE_EQ(sun->mVelX, -0.6);

    // A lying sun fades after 750 ticks and 15 more: gone, nothing gained.
    std::shared_ptr<Coin> lying = board->AddCoin(100, 300, "sun", "coin");
    // Put on its ground line with no falling speed, the coin counts as lying from the first
    // update, so the 750 ticks hold no time spent falling.
    lying->mPosY = lying->mGroundY;
    lying->mVelY = 0;
    for (int i = 0; i < 750; ++i) {
        lying->Update();
    }
    // The last of the 750 updates starts the fade at 15. The coin is still alive here and can be
    // looked at.
    EXPECT_EQ(lying->mFadeCount, 15);
    for (int i = 0; i < 15; ++i) {
        lying->Update();
    }
    EXPECT_TRUE(lying->mDead);
    EXPECT_EQ(board->mSunMoney, 0);

    // A collected sun flies to the bank and scores 25 when close.
    std::shared_ptr<Coin> flying = board->AddCoin(300, 300, "sun", "from sky");
    flying->MouseDown(300, 300);
    EXPECT_TRUE(flying->mIsBeingCollected);
    // The limit of 200 updates ends the loop if the coin never arrives, so the test fails on mDead
    // instead of hanging.
    for (int i = 0; i < 200 && !flying->mDead; ++i) {
        flying->Update();
    }
    EXPECT_TRUE(flying->mDead);
    EXPECT_EQ(board->mSunMoney, 25);
}

TEST_F(PlayerHandTest, CollectedSunFlashesOnlyThePacketsItMakesAffordable) {
    std::shared_ptr<Board> board =
        playingBoard({Board::SEED_PEASHOOTER, Board::SEED_SUNFLOWER, Board::SEED_PUFFSHROOM});
    board->mSunMoney = 80;
    // Counted before the coin is added, because the coin has an entry of its own in the render
    // manager.
    const size_t entries = board->mRenderManager.entries().size();
    std::shared_ptr<Coin> sun = board->AddCoin(300, 300, "sun", "from sky");
    // The flash comes at the moment of collecting, before the sun has reached the bank: no update
    // runs between this call and the check. The puff-shroom costs 0, so it was affordable before
    // and does not flash either.
    sun->Collect();
    // 80 + 25 pays the 100 of the peashooter but the sunflower (50) was affordable before.
    EXPECT_EQ(board->mRenderManager.entries().size(), entries + 2) << "the coin and one flash";
}

TEST_F(PlayerHandTest, TheLevelAwardAndItsSeedKind) {
    const struct {
        int32_t level;
        int32_t seed;
    } awards[] = {{1, Board::SEED_SUNFLOWER}, {3, Board::SEED_WALLNUT},     {5, Board::SEED_SQUASH},
                  {8, Board::SEED_REPEATER},  {10, Board::SEED_PUFFSHROOM}, {13, Board::SEED_GRAVEBUSTER}};
    for (const auto& award : awards) {
        std::shared_ptr<Board> board = playingBoard({Board::SEED_PEASHOOTER}, award.level);
        std::shared_ptr<Coin> coin = board->AddCoin(200, 200, "finalseedpacket", "coin");
        // The coin is created the same way each time, so the kind can come only from the board's
        // level.
        EXPECT_EQ(coin->GetFinalSeedPacketType(), award.seed) << award.level;
    }

    std::shared_ptr<Board> board = playingBoard({Board::SEED_PEASHOOTER}, 3);
    std::shared_ptr<Coin> award = board->AddCoin(200, 200, "finalseedpacket", "coin");
    EXPECT_EQ(award->mWidth, 68);
    EXPECT_DOUBLE_EQ(award->mScale, 0.5);
    // Starts the award on the ground. The 2000 updates that follow are far more than the 750 + 15
    // after which a lying sun is gone.
    award->mPosY = award->mGroundY;
    for (int i = 0; i < 2000; ++i) {
        award->Update();
    }
    EXPECT_FALSE(award->mDead) << "an award never fades";
    EXPECT_TRUE(award->mHasBouncyArrow);
    award->Collect();
    for (int i = 0; i < 300; ++i) {
        award->Update();
    }
    // The collected award ends in the middle of the 540-pixel width at full scale: (540 - 68) / 2
    // = 236. The 300 updates are more than the flight needs, so this also shows that it stays
    // there.
    EXPECT_DOUBLE_EQ(award->mPosX, 236);
    EXPECT_DOUBLE_EQ(award->mPosY, 87);
    EXPECT_DOUBLE_EQ(award->mScale, 1);
}

TEST_F(PlayerHandTest, AUsableSeedDroppedWhileItsCoinIsGoneIsSimplyDropped) {
    std::shared_ptr<Board> board = playingBoard();
    std::shared_ptr<Coin> coin = board->AddCoin(200, 200, "usableseedpacket", "from plant");
    // The kind is set after creation and must be there before the click, which hands it to the
    // cursor.
    coin->mUsableSeedType = Board::SEED_SQUASH;
    coin->mPosY = coin->mGroundY;
    coin->MouseDown(205, 205);
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_PLANT_FROM_USABLE_COIN);
    EXPECT_EQ(board->GetSeedTypeInCursor(), Board::SEED_SQUASH);

    // The stage clears: the coin dies and leaves the board's list while its seed is held.
    coin->Die();
    // Die only marks the coin. The board lets go of it here.
    board->ProcessDeleteQueue();
    // The test's own pointer goes too, so the cursor must cope with a coin that may no longer
    // exist. There is no packet to give the seed back to, and the hand simply becomes empty.
    coin.reset();
    board->RefreshSeedPacketFromCursor();
    EXPECT_EQ(board->mCursorObject->mCursorType, Board::CURSOR_TYPE_NORMAL);

    // Planted from a living coin: no sun taken, the coin dies.
    std::shared_ptr<Coin> other = board->AddCoin(300, 200, "usableseedpacket", "from plant");
    other->mUsableSeedType = Board::SEED_WALLNUT;
    // Collecting puts the seed in the hand just as a click on the coin does.
    other->Collect();
    clickCell(*board, 6, 3);
    EXPECT_TRUE(other->mDead);
    ASSERT_EQ(board->mPlants.size(), 1u);
    // The purse was empty all along, and a price would have been refused or taken it below 0.
    EXPECT_EQ(board->mSunMoney, 0);
}

TEST_F(PlayerHandTest, TheBeltTakesEightPacketsAndClosesUpOverAPlantedOne) {
    std::shared_ptr<Board> board = playingBoard({}, 10);
    SeedBank& bank = *board->mSeedBank;
    bank.mNumPackets = 8;
    for (int i = 0; i < 9; ++i) {
        // Kinds repeat in threes, which relies on consecutive seed numbers. Sunflowers come at i =
        // 1, 4 and 7, hence the count of 3. The ninth seed finds the belt full and is dropped
        // without disturbing the others.
        bank.AddSeed(Board::SEED_PEASHOOTER + i % 3, false);
    }
    EXPECT_EQ(bank.GetNumSeedsOnConveyorBelt(), 8);
    EXPECT_EQ(bank.mSeedPackets[0]->mOffsetX, 380);
    EXPECT_EQ(bank.mSeedPackets[1]->mOffsetX, 420) << "40 behind the one before it";
    EXPECT_EQ(bank.CountOfTypeOnConveyorBelt(Board::SEED_SUNFLOWER), 3);

    // Four updates move the packet by a single pixel, from 380 to 379.
    for (int i = 0; i < 4; ++i) {
        bank.UpdateConveyorBelt();
    }
    EXPECT_EQ(bank.mSeedPackets[0]->mOffsetX, 379);

    // Both values are taken from slot 3 before the removal, because that packet is about to move
    // into slot 2.
    const int32_t third = bank.mSeedPackets[3]->mPacketType;
    const int32_t offset = bank.mSeedPackets[3]->mOffsetX;
    bank.RemoveSeed(2);
    EXPECT_EQ(bank.mSeedPackets[2]->mPacketType, third);
    // An offset is counted from the packet's own slot, so moving down one slot adds 48 to it. The
    // last slot is left empty.
    EXPECT_EQ(bank.mSeedPackets[2]->mOffsetX, offset + 48);
    EXPECT_EQ(bank.mSeedPackets[7]->mPacketType, Board::SEED_NONE);
    EXPECT_EQ(bank.GetNumSeedsOnConveyorBelt(), 7);

    // A belt packet is ready at once and costs nothing.
    board->mSunMoney = 0;
    // The packet is put right at its slot, where clickPacket aims. Slot 0 holds a peashooter,
    // which would cost 100 from the bank, so an empty purse shows that the belt asks no price.
    bank.mSeedPackets[0]->mOffsetX = 0;
    clickPacket(*board, 0);
    EXPECT_TRUE(board->IsPlantInCursor());
    clickCell(*board, 0, 0);
    EXPECT_EQ(board->mPlants.size(), 1u);
    EXPECT_EQ(bank.GetNumSeedsOnConveyorBelt(), 6);
}

TEST_F(PlayerHandTest, ThePreviewShowsOnlyWherePlantingIsAllowed) {
    std::shared_ptr<Board> board = playingBoard();
    board->mSunMoney = 100;
    board->NewPlant(2, 2, Board::SEED_PEASHOOTER);
    clickPacket(*board, 0);
    // With column 0 at 25 and row 0 at 77, the pointer at (100, 100) is in column 1, row 0: (79,
    // 77). The point (138, 214) is in the occupied cell (2, 2). (600, 500) is past the lawn and is
    // drawn back to the last cell, (25 + 8 * 54, 77 + 4 * 67) = (457, 345). x 20 is left of the
    // lawn.
    const struct {
        double x;
        double y;
        bool shown;
        int32_t cellX;
        int32_t cellY;
    } cases[] = {{100, 100, true, 79, 77},
                 {2 * 54 + 30, 2 * 67 + 80, false, 0, 0},
                 {600, 500, true, 457, 345},
                 {20, 100, false, 0, 0}};
    for (const auto& c : cases) {
        pointerAt(c.x, c.y);
        board->mCursorPreview->update();
        EXPECT_EQ(board->mCursorPreview->mVisible, c.shown) << c.x << "," << c.y;
        // A hidden preview's position is not checked, so the zeros in those rows mean nothing.
        if (c.shown) {
            EXPECT_EQ(board->mCursorPreview->mX, c.cellX);
            EXPECT_EQ(board->mCursorPreview->mY, c.cellY);
        }
    }
    // The widget manager is shared with the other tests, so the pointer is put back before
    // leaving.
    pointerAt(0, 0);
}

} // namespace
} // namespace hix
