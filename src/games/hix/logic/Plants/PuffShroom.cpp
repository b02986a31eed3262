/*
 * Shifts the plant off its place once, at construction: up to 3 px either way across and 2 px up
 * or down, with a draw of 0.5 giving no shift.
 */
#include "games/hix/logic/Plants/PuffShroom.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "games/hix/logic/RuvCommon.h"

namespace hix {

PuffShroom::PuffShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : ShootingPlant(theCol, theRow, theSeedType, theApp, theBoard) {
    mX = platform::toInt32(mX + 6 * platform::random().next() - 3);
    mY = platform::toInt32(mY + 4 * platform::random().next() - 2);
}

} // namespace hix
