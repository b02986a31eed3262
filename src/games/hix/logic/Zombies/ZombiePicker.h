#pragma once

#include <array>
#include <cstdint>

#include "games/hix/logic/BoardConstants.h"

namespace hix {

// The work record of composing one wave.
struct ZombiePicker {
    // Entries already in the wave.
    int32_t mZombieCount = 0;
    // Points left for the wave; may fall below 0.
    int32_t mZombiePoints = 0;
    // Entries of each kind in the wave.
    std::array<int32_t, BoardConstants::NUM_ZOMBIE_TYPES> mZombieTypeCount{};
};

} // namespace hix
