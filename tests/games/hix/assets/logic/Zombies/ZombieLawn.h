#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"

namespace hix::test {

// A board of its own for each test (adventure level 3, no level set-up) on the shared lawn
// application, whose zombies play the packaged animations and effects. The game's random stream
// is seeded, so every test sees the same draws.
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
