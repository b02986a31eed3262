#pragma once

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

class ExplodoNut : public CPlant {
public:
    ExplodoNut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
};

} // namespace hix
