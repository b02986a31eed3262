#pragma once

#include <cstdint>

namespace platform {

// Uniform random numbers in [0, 1). Unseeded sources start from the system's entropy; seeded ones
// repeat their sequence, for tests and replays.
class Random {
public:
    Random();
    explicit Random(uint64_t seed) { this->seed(seed); }

    void seed(uint64_t value);
    double next();

private:
    uint64_t mState[4] = {};
};

// Separate streams, so that drawing more sound variations cannot shift the game's sequence.
enum class RandomStream { Game, Sound, Effects };

// The runtime's shared source of one stream.
Random& random(RandomStream stream = RandomStream::Game);
// Seeds every stream from one number (each stream gets its own sequence).
void seedRandom(uint64_t seed);

} // namespace platform
