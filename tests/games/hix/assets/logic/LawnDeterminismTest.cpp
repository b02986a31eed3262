#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Random.h"

#include "games/hix/HixProbe.h"
#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"

namespace hix {
namespace {

// A level played by the lawn alone from its set-up, a peashooter and a sunflower planted, the
// probe taken every 500 ticks.
std::vector<std::string> play(uint64_t seed) {
    platform::seedRandom(seed);
    std::shared_ptr<Board> board = test::LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, 4);
    board->initLevel();
    board->mGameScene = Board::SCENE_PLAYING;
    board->StartLevel();
    board->AddPlant(0, 2, Board::SEED_PEASHOOTER);
    board->AddPlant(1, 3, Board::SEED_SUNFLOWER);
    std::vector<std::string> probes;
    for (int tick = 1; tick <= 6000; ++tick) {
        board->update();
        if (tick % 500 == 0) {
            probes.push_back(HixProbe::ProbeLine(board->app()));
        }
    }
    return probes;
}

TEST(LawnDeterminismTest, TheSameSeedPlaysTheSameLevel) {
    const std::vector<std::string> first = play(11);
    const std::vector<std::string> second = play(11);
    EXPECT_EQ(first, second);
    // Zombies came, so the runs had something to agree on.
    EXPECT_NE(first.back().find("\"kind\":"), std::string::npos) << first.back();
    EXPECT_NE(play(12), first) << "another seed plays otherwise";
}

} // namespace
} // namespace hix
