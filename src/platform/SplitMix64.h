#pragma once

#include <cstdint>

namespace platform {

// A small seeded generator (splitmix64) with the same sequence on every platform and standard
// library, for what must repeat bit for bit from a seed: rendered sounds, benchmark scenes, fuzz
// cases. Header only, so that tools use it without linking the platform. The game draws from
// Random's streams instead.
class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : mState(seed) {}

    uint64_t next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // [lo, hi)
    double real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53; }
    // 0 to n - 1, for n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t mState;
};

} // namespace platform
