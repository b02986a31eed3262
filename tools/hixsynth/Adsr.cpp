/*
 * Computes a note's level directly from the time, with no state between calls: held() gives
 * attack, decay and sustain, and at() adds the release after the gate.
 */
#include "hixsynth/Adsr.h"

#include <algorithm>

namespace hixsynth {

namespace {
constexpr double kMinAttack = 0.0005;
constexpr double kMinRelease = 0.003;
} // namespace

Adsr::Adsr(double attack, double decay, double sustain, double release, double gate)
    : mAttack(std::max(attack, kMinAttack)), mDecay(decay), mSustain(sustain),
      mRelease(std::max(release, kMinRelease)), mGate(std::max(gate, 0.0)) {}

double Adsr::held(double t) const {
    if (t < mAttack) {
        return t / mAttack;
    }
    t -= mAttack;
    if (t < mDecay) {
        double x = 1.0 - t / mDecay;
        return mSustain + (1.0 - mSustain) * x * x * x;
    }
    return mSustain;
}

double Adsr::at(double t) const {
    if (t < 0) {
        return 0;
    }
    if (t < mGate) {
        return held(t);
    }
    double x = (t - mGate) / mRelease;
    if (x >= 1) {
        return 0;
    }
    double fall = 1.0 - x;
    // Falling from the level at the gate avoids a jump: released halfway up its attack, a note
    // fades from 0.5.
    return held(mGate) * fall * fall;
}

} // namespace hixsynth
