#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/ShootingPlant.h"

namespace hix {

// Shoots a pea along its row at the leftmost zombie in reach, once a launch period.
class PeaShooter : public ShootingPlant {
public:
    PeaShooter(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
};

} // namespace hix
