#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

// A tough nut that zombies chew on, cracking as it wears; on the bowling level it rolls instead.
class Wallnut : public CPlant {
public:
    Wallnut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    // The eaten counters, the cracked looks and the chewed-on rate.
    virtual void AnimateNuts();

protected:
    bool IsBowling() const;
};

} // namespace hix
