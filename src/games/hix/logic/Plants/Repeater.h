#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/ShootingPlant.h"

namespace hix {

// Shoots two peas a launch period, each trigger looking for its own target.
class Repeater : public ShootingPlant {
public:
    Repeater(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
};

} // namespace hix
