#include "games/hix/logic/Plants/PuffShroom.h"

namespace hix {

PuffShroom::PuffShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void PuffShroom::Update() {}

} // namespace hix
