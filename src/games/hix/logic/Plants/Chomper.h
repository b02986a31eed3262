#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

// Bites the zombie in front of it whole and chews it for a long while before it can bite again.
class Chomper : public CPlant {
public:
    static constexpr int32_t BITE_TIME = 70;
    static constexpr int32_t AFTER_BITE_TIME = 40;
    static constexpr int32_t DIGEST_TIME = 4000;
    static constexpr int32_t SWALLOW_TIME = 230;

    Chomper(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void UpdateChomper();
};

} // namespace hix
