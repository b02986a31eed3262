#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/ShootingPlant.h"

namespace hix {

// Shoots a chilling pea with a sparkling trail.
class SnowPea : public ShootingPlant {
public:
    SnowPea(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
};

} // namespace hix
