/*
 * Runs a one-shot fuse: the constructor loads the countdown, Update takes it down by one a tick
 * while the scene is not frozen, and DoSpecial does the blast and ends the plant.
 */
#include "games/hix/logic/Plants/CherryBomb.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"

namespace hix {

CherryBomb::CherryBomb(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {
    mDoSpecialCountdown = FUSE_TIME;
    PlayFoley(HixFoleyType::REVERSE_EXPLOSION);
}

void CherryBomb::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    CountDownEatenCounters();
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
    // The test above zero keeps a spent fuse from running again; a fuse of 100 blows on the
    // hundredth unfrozen tick.
    if (mDoSpecialCountdown > 0) {
        --mDoSpecialCountdown;
        if (mDoSpecialCountdown == 0) {
            DoSpecial();
        }
    }
}

void CherryBomb::DoSpecial() {
    int32_t centerX = mX + mWidth / 2;
    int32_t centerY = mY + mHeight / 2;
    PlayFoley(HixFoleyType::CHERRYBOMB);
    PlayFoley(HixFoleyType::JUICY);
    mBoard->KillAllZombiesInRadius(mRow, centerX, centerY, BLAST_RADIUS, 1, true);
    AddEffect("PARTICLE_POWIE", centerX, centerY, 0);
    mBoard->ShakeBoard(10, -15);
    Die();
}

} // namespace hix
