#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

// Makes a sun now and then, glowing as the moment comes.
class Sunflower : public CPlant {
public:
    Sunflower(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void Animate() override;
    void UpdateAbilities();
};

} // namespace hix
