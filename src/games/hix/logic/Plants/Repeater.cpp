/*
 * Adds no code of its own; the second trigger is set in ShooterDefinition.
 */
#include "games/hix/logic/Plants/Repeater.h"

namespace hix {

Repeater::Repeater(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : ShootingPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

} // namespace hix
