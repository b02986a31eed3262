#include "games/hix/logic/Plants/Squash.h"

namespace hix {

Squash::Squash(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void Squash::Update() {}

} // namespace hix
