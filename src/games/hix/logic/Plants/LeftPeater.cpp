/*
 * Adds no code of its own: what sets this kind apart is in its table rows.
 */
#include "games/hix/logic/Plants/LeftPeater.h"

namespace hix {

LeftPeater::LeftPeater(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : ShootingPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

} // namespace hix
