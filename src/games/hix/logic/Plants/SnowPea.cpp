/*
 * Adds nothing to ShootingPlant but a constructor that passes its arguments straight on.
 */
#include "games/hix/logic/Plants/SnowPea.h"

namespace hix {

SnowPea::SnowPea(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : ShootingPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

} // namespace hix
