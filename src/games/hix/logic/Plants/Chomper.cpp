#include "games/hix/logic/Plants/Chomper.h"

namespace hix {

Chomper::Chomper(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void Chomper::Update() {}

} // namespace hix
