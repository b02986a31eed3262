#include "games/hix/logic/Plants/FumeShroom.h"

namespace hix {

FumeShroom::FumeShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void FumeShroom::Update() {}

} // namespace hix
