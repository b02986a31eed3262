/*
 * Keeps one generator per stream, created on first use and shared by all callers. A draw comes
 * from the generator's own state unless a ScriptedRandom is attached, in which case the state
 * stays untouched.
 */
#include "platform/Random.h"

#include <random>
#include <string>
#include <utility>

#include "platform/Error.h"

namespace platform {

namespace {

// Advances x through the reference, so successive calls give different words.
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// Must match the number of RandomStream values, which index the array.
constexpr int kStreams = 3;

Random& stream(int i) {
    static Random streams[kStreams];
    return streams[i];
}

} // namespace

Random::Random() {
    seed(entropySeed());
}

void Random::seed(uint64_t value) {
    for (auto& s : mState) {
        s = splitmix64(value);
    }
}

// xoshiro256**: fast, small state, good enough for games.
double Random::next() {
    if (mScript != nullptr) {
        return mScript->take();
    }
    uint64_t result = rotl(mState[1] * 5, 7) * 9;
    uint64_t t = mState[1] << 17;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = rotl(mState[3], 45);
    // The top 53 bits scaled by 2^-53, so the largest result is 1 - 2^-53 and never 1.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

Random& random(RandomStream s) {
    return stream(static_cast<int>(s));
}

void seedRandom(uint64_t seed) {
    for (int i = 0; i < kStreams; ++i) {
        // The multiplication keeps neighbouring seeds apart: without it, seed 1 stream 1 would
        // equal seed 2 stream 0.
        stream(i).seed(seed * 0x100000001B3ull + static_cast<uint64_t>(i));
    }
}

ScriptedRandom::ScriptedRandom(std::vector<double> values, RandomStream stream)
    : mValues(std::move(values)), mStream(random(stream)), mOuter(mStream.mScript) {
    mStream.mScript = this;
}

// Restores the script that was active before, so nested scripts on one stream must end in reverse
// order.
ScriptedRandom::~ScriptedRandom() {
    mStream.mScript = mOuter;
}

double ScriptedRandom::take() {
    if (mNext >= mValues.size()) {
        throw Error("Scripted random values ran out after " + std::to_string(mValues.size()) + " draws.");
    }
    return mValues[mNext++];
}

} // namespace platform
