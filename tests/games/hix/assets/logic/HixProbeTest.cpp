/*
 * Checks the JSON snapshot that HixProbe takes of the application, first with no board and then
 * with a board staged by hand. The first test fixes the shape a reader gets when there is no lawn:
 * scalar keys are null and list keys are empty arrays. The second fills a board through its own
 * methods and fields, turns it into text with ProbeLine, parses that text again and compares the
 * values. Both tests work on the one application that LawnApp shares across the test program, so
 * each sets the current board itself.
 */
#include "games/hix/HixProbe.h"

#include <gtest/gtest.h>

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {
namespace {

TEST(HixProbeTest, WithoutALawnEveryKeyStandsEmpty) {
    HixApp& app = test::LawnApp::get().app();
    // An earlier test may have left its board in the shared application, so it is dropped here to
    // reach the state without a lawn.
    app.mBoard.reset();
    const nlohmann::ordered_json probe = HixProbe::Probe(app);
    EXPECT_EQ(probe["board"], false);
    for (const char* key : {"state", "mode", "level"}) {
        EXPECT_TRUE(probe.contains(key)) << key;
    }
    // at() throws on a missing key, so this demands that the key is present and null, not merely
    // absent.
    for (const char* key : {"stage", "scene", "paused", "sun", "wave", "numWaves", "mainCounter", "tutorial",
                            "advice", "levelComplete", "cursor"}) {
        EXPECT_TRUE(probe.at(key).is_null()) << key;
    }
    for (const char* key : {"plants", "zombies", "coins", "gridItems", "mowers", "bank"}) {
        EXPECT_EQ(probe.at(key), nlohmann::ordered_json::array()) << key;
    }
}

TEST(HixProbeTest, ALawnShowsItsCountersAndObjectsOnOneLine) {
    // newBoard does no level set-up, so the counters, bank slots and objects checked below are put
    // in place by hand.
    std::shared_ptr<Board> board = test::LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, 3);
    board->mGameScene = Board::SCENE_PLAYING;
    board->mSunMoney = 75;
    board->mCurrentWave = 2;
    board->mNumWaves = 8;
    board->NewPlant(4, 2, Board::SEED_SUNFLOWER);
    board->NewPlant(5, 2, Board::SEED_PEASHOOTER)->Die();
    auto zombie = board->AddZombieInRow(Board::ZOMBIE_TRAFFIC_CONE, 1, 0);
    // A half is exact in binary floating point, so the value can be compared for equality after
    // its trip through text.
    zombie->mPosX = 300.5;
    board->mSeedBank->mNumPackets = 2;
    board->mSeedBank->mSeedPackets[0]->mPacketType = Board::SEED_PEASHOOTER;
    board->mSeedBank->mSeedPackets[1]->mPacketType = Board::SEED_NONE;
    board->AddCoin(100, 100, std::string(Board::COIN_SUN), std::string(Board::COIN_MOTION_FROM_SKY));
    board
        ->AddCoin(200, 100, std::string(Board::COIN_USABLE_SEED_PACKET),
                  std::string(Board::COIN_MOTION_FROM_PLANT))
        ->mUsableSeedType = Board::SEED_SQUASH;
    const std::string line = HixProbe::ProbeLine(board->app());
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto probe = nlohmann::json::parse(line);
    EXPECT_EQ(probe["board"], true);
    EXPECT_EQ(probe["mode"], HixApp::GAMEMODE_ADVENTURE);
    EXPECT_EQ(probe["level"], 3);
    EXPECT_EQ(probe["scene"], Board::SCENE_PLAYING);
    EXPECT_EQ(probe["sun"], 75);
    EXPECT_EQ(probe["wave"], 2);
    EXPECT_EQ(probe["numWaves"], 8);
    EXPECT_EQ(probe["paused"], false);
    // ASSERT stops the test here on a wrong size, because indexing a const JSON array past its end
    // is undefined.
    ASSERT_EQ(probe["plants"].size(), 1u) << "a dead plant is gone";
    EXPECT_EQ(probe["plants"][0]["seed"], Board::SEED_SUNFLOWER);
    EXPECT_EQ(probe["plants"][0]["col"], 4);
    EXPECT_EQ(probe["plants"][0]["row"], 2);
    ASSERT_EQ(probe["zombies"].size(), 1u);
    EXPECT_EQ(probe["zombies"][0]["kind"], Board::ZOMBIE_TRAFFIC_CONE);
    EXPECT_EQ(probe["zombies"][0]["row"], 1);
    EXPECT_EQ(probe["zombies"][0]["x"], 300.5);
    EXPECT_EQ(probe["zombies"][0]["dead"], false);
    // A seed-packet coin tells the seed it holds; other coins hold none.
    ASSERT_EQ(probe["coins"].size(), 2u);
    EXPECT_EQ(probe["coins"][0]["type"], "sun");
    EXPECT_EQ(probe["coins"][0]["seed"], Board::SEED_NONE);
    EXPECT_EQ(probe["coins"][1]["type"], "usableseedpacket");
    EXPECT_EQ(probe["coins"][1]["seed"], Board::SEED_SQUASH);
    ASSERT_EQ(probe["bank"].size(), 2u);
    EXPECT_EQ(probe["bank"][0]["seed"], Board::SEED_PEASHOOTER);
    // A slot without a seed still takes its place in the bank, so slot numbers stay aligned, but
    // its cost is null.
    EXPECT_TRUE(probe["bank"][1]["cost"].is_null());
    EXPECT_EQ(probe["cursor"]["type"], Board::CURSOR_TYPE_NORMAL);
}

} // namespace
} // namespace hix
