#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

// Swells for a second and blows up, burning every zombie near it in its row and the two beside.
class CherryBomb : public CPlant {
public:
    static constexpr int32_t FUSE_TIME = 100;
    static constexpr int32_t BLAST_RADIUS = 115;

    CherryBomb(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void DoSpecial() override;
};

} // namespace hix
