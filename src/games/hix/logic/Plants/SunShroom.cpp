#include "games/hix/logic/Plants/SunShroom.h"

namespace hix {

SunShroom::SunShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void SunShroom::Update() {}

} // namespace hix
