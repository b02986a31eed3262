#pragma once

#include <cstdint>

namespace hixsynth {

// Seeded generator (splitmix64) so that every render is reproducible bit for bit.
class Rng {
public:
    explicit Rng(uint64_t seed) : mState(seed) {}

    uint64_t next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // [-1, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }

private:
    uint64_t mState;
};

inline uint64_t mixSeed(uint64_t a, uint64_t b) {
    return Rng(a * 0x100000001B3ull ^ b).next();
}

} // namespace hixsynth
