#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/ShootingPlant.h"

namespace hix {

// A repeater facing left: it stands 20 px left of its cell and shoots at zombies to its left.
class LeftPeater : public ShootingPlant {
public:
    LeftPeater(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
};

} // namespace hix
