#pragma once

#include <cstdint>

#include "platform/SplitMix64.h"

namespace hixsynth {

// Seeded generator so that every render is reproducible bit for bit.
class Rng : public platform::SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    // [-1, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }
};

inline uint64_t mixSeed(uint64_t a, uint64_t b) {
    return Rng(a * 0x100000001B3ull ^ b).next();
}

} // namespace hixsynth
