/*
 * Builds the lawn the plant tests share and steps parts of it by hand. SetUp seeds the random
 * stream before it makes the board, so unscripted draws repeat from run to run, and a missing
 * resource library stops the test there. Plants and zombies come from the board's own factories
 * and are handed out as references that the board keeps alive.
 */
#include "LawnFixture.h"

#include "platform/Random.h"

#include "framework/resources/ResourceManager.h"

#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix::test {

void LawnTest::SetUp() {
    ASSERT_NE(mApp.resourceManager().library(), nullptr) << "the resource library did not load";
    platform::seedRandom(1);
    mBoard = LawnApp::get().newBoard();
    mBoard->mGameScene = BoardConstants::SCENE_PLAYING;
}

void LawnTest::TearDown() {
    mBoard.reset();
}

CPlant& LawnTest::Plant(int32_t theSeedType, int32_t theCol, int32_t theRow, std::vector<double> theDraws) {
    // Replaces the random stream until this function returns, so only the plant's set-up draws
    // from it.
    platform::ScriptedRandom script(std::move(theDraws));
    std::shared_ptr<CPlant> plant = mBoard->NewPlant(theCol, theRow, theSeedType);
    EXPECT_EQ(script.remaining(), 0u) << "seed " << theSeedType << " made fewer draws than given";
    return *plant;
}

Zombie& LawnTest::AddZombie(int32_t theZombieType, int32_t theRow, double theRectX) {
    Zombie& zombie = *mBoard->AddZombieInRow(theZombieType, theRow, 1);
    // Before anything asks for its rectangle, which the zombie then keeps for the tick.
    zombie.mPosX = theRectX - zombie.mZombieRect.x;
    zombie.mX = platform::toInt32(zombie.mPosX);
    return zombie;
}

std::vector<Projectile*> LawnTest::Flying() const {
    std::vector<Projectile*> flying;
    for (const auto& projectile : mBoard->mProjectiles) {
        if (!projectile->mDead) {
            flying.push_back(projectile.get());
        }
    }
    return flying;
}

void LawnTest::TickProjectiles(int theTicks) {
    for (int i = 0; i < theTicks; ++i) {
        // The list is taken anew each tick, so projectiles added during an update don't disturb
        // this loop and first move on the next tick.
        for (Projectile* projectile : Flying()) {
            projectile->Update();
        }
    }
}

} // namespace hix::test
