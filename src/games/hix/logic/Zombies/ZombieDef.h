#pragma once

#include <cstdint>
#include <string>

namespace hix {

// One zombie kind's wave data; the board makes a new one from its table on every request.
struct ZombieDef {
    // The key of the kind's name in the strings file, without its brackets.
    std::string mZombieName;
    int32_t mPickWeight = 0;
    int32_t mZombieValue = 0;
    int32_t mStartingLevel = 0;
    // Counted from 1.
    int32_t mFirstAllowedWave = 0;
    // Never set.
    int32_t mZombieType = 0;
    int32_t mReanimationType = 0;
};

} // namespace hix
