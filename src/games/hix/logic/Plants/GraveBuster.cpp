#include "games/hix/logic/Plants/GraveBuster.h"

namespace hix {

GraveBuster::GraveBuster(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void GraveBuster::Update() {}

} // namespace hix
