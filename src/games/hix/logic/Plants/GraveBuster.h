#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

// Drops onto a grave stone, chews it away while sinking into it, and goes with it.
class GraveBuster : public CPlant {
public:
    GraveBuster(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void UpdateGraveBuster();
};

} // namespace hix
