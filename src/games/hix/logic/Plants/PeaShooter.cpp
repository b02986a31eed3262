/*
 * Both bodies here are empty; the constructor only passes its arguments on.
 */
#include "games/hix/logic/Plants/PeaShooter.h"

namespace hix {

PeaShooter::PeaShooter(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void PeaShooter::Update() {}

} // namespace hix
