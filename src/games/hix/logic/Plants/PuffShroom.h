#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/ShootingPlant.h"

namespace hix {

// A mushroom that puffs short-range spores with its whole body; it stands a few pixels off its
// cell's origin, at random.
class PuffShroom : public ShootingPlant {
public:
    PuffShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
};

} // namespace hix
