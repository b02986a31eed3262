#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"

namespace hix::test {

// A board of its own for each test, on the game application over the built data folder with the
// resource library loaded (the zombies' animations and effects are the packaged ones). The game's
// random stream is seeded, so every test sees the same draws.
class ZombieLawn : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static HixApp& app();
    Board& board() { return *mBoard; }

private:
    std::shared_ptr<Board> mBoard;
};

} // namespace hix::test
