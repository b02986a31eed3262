#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "games/hix/HixApp.h"
#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"

namespace hix {
class CPlant;
class Projectile;
class Zombie;
} // namespace hix

namespace hix::test {

// A fresh day lawn in the playing scene for each test, with helpers that place plants and zombies
// and step them one tick at a time by their own updates (the render list is left to the tests that
// are about its walk).
class LawnTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The plant of the kind in the cell, made by the board, under the given draws of the game's
    // random stream (exactly as many as its set-up makes).
    CPlant& Plant(int32_t theSeedType, int32_t theCol, int32_t theRow, std::vector<double> theDraws);
    // A zombie of the kind standing with its hit rectangle's left edge at theRectX, in the row.
    Zombie& AddZombie(int32_t theZombieType, int32_t theRow, double theRectX);
    // The projectiles in flight.
    std::vector<Projectile*> Flying() const;
    // Every living projectile's update, as often as given.
    void TickProjectiles(int theTicks = 1);

    HixApp& mApp = LawnApp::get().app();
    std::shared_ptr<Board> mBoard;
};

} // namespace hix::test
