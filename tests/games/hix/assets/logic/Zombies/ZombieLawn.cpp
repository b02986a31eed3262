/*
 * Seeds the random stream, then builds a new level 3 board for each test, and releases the
 * fixture's and the application's board afterwards.
 */
#include "games/hix/assets/logic/Zombies/ZombieLawn.h"

#include "platform/Random.h"

#include "games/hix/assets/logic/LawnTestSupport.h"

namespace hix::test {

void ZombieLawn::SetUpTestSuite() {
    LawnApp::get();
}

HixApp& ZombieLawn::app() {
    return LawnApp::get().app();
}

void ZombieLawn::SetUp() {
    platform::seedRandom(21);
    mBoard = LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, 3);
}

void ZombieLawn::TearDown() {
    mBoard.reset();
    app().mBoard.reset();
}

} // namespace hix::test
