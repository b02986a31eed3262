#include "games/hix/logic/Plants/Wallnut.h"

namespace hix {

Wallnut::Wallnut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void Wallnut::Update() {}

} // namespace hix
