/*
 * Derives the filter's coefficients from cutoff and Q, and runs samples through two state values
 * that set() leaves alone, so the cutoff can move mid-sound.
 */
#include "hixsynth/Svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hixsynth {

void Svf::set(double cutoffHz, double q, double sampleRate) {
    // Stays below half the sample rate, where the tangent blows up.
    double fc = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
    double g = std::tan(std::numbers::pi * fc / sampleRate);
    mK = 1.0 / q;
    mA1 = 1.0 / (1.0 + g * (g + mK));
    mA2 = g * mA1;
    mA3 = g * mA2;
}

Svf::Out Svf::process(double x) {
    double v3 = x - mIc2;
    double v1 = mA1 * mIc1 + mA2 * v3;
    double v2 = mIc2 + mA2 * mIc1 + mA3 * v3;
    mIc1 = 2 * v1 - mIc1;
    mIc2 = 2 * v2 - mIc2;
    return {v2, mK * v1, x - mK * v1 - v2};
}

} // namespace hixsynth
