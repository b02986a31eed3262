#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

// A mushroom that makes small suns until it has grown, and full suns from then on.
class SunShroom : public CPlant {
public:
    // Ticks before it starts to grow.
    static constexpr int32_t GROW_TIME = 120 * TICKS_PER_SECOND;

    SunShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void Animate() override;
    void UpdateAbilities();
    void UpdateSunShroom();
};

} // namespace hix
