#include "games/hix/logic/Plants/ExplodoNut.h"

namespace hix {

ExplodoNut::ExplodoNut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void ExplodoNut::Update() {}

} // namespace hix
