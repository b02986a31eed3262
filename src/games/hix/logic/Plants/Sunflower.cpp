/*
 * Makes sun through UpdateProductionPlant, then lowers the eaten counters, then updates colour and
 * animation; a frozen scene skips all of it, so production waits too.
 */
#include "games/hix/logic/Plants/Sunflower.h"

namespace hix {

Sunflower::Sunflower(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void Sunflower::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    UpdateAbilities();
    Animate();
    UpdateReanimColor();
    UpdateReanim();
}

void Sunflower::Animate() {
    CountDownEatenCounters();
}

void Sunflower::UpdateAbilities() {
    UpdateProductionPlant();
}

} // namespace hix
