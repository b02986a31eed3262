#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class ScriptedRandom;

// Uniform random numbers in [0, 1). Unseeded sources start from the system's entropy; seeded ones
// repeat their sequence, for tests and replays.
class Random {
public:
    Random();
    explicit Random(uint64_t seed) { this->seed(seed); }

    void seed(uint64_t value);
    double next();

private:
    friend class ScriptedRandom;

    uint64_t mState[4] = {};
    ScriptedRandom* mScript = nullptr;
};

// Separate streams, so that drawing more sound variations cannot shift the game's sequence.
enum class RandomStream { Game, Sound, Effects };

// The runtime's shared source of one stream.
Random& random(RandomStream stream = RandomStream::Game);
// Seeds every stream from one number (each stream gets its own sequence).
void seedRandom(uint64_t seed);

// For tests: while it lives, a stream hands out the given values in order instead of its own
// sequence (which resumes afterwards). A draw past the last value throws Error, so a test pins how
// many draws an operation makes as well as which branches the values steer it into.
class ScriptedRandom {
public:
    ScriptedRandom(std::vector<double> values, RandomStream stream = RandomStream::Game);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // The values not drawn yet.
    size_t remaining() const { return mValues.size() - mNext; }

private:
    friend class Random;
    double take();

    std::vector<double> mValues;
    size_t mNext = 0;
    Random& mStream;
    ScriptedRandom* mOuter;
};

} // namespace platform
