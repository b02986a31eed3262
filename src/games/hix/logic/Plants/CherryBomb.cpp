#include "games/hix/logic/Plants/CherryBomb.h"

namespace hix {

CherryBomb::CherryBomb(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void CherryBomb::Update() {}

} // namespace hix
