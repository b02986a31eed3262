#pragma once

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

class Squash : public CPlant {
public:
    Squash(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
};

} // namespace hix
