#pragma once

#include <vector>

#include "hixsynth/LayerSpec.h"
#include "hixsynth/Rng.h"

namespace hixsynth {

// The periodic sources of a layer (sine with harmonics and FM, triangle, square, saw, pulse), with
// detuned unison copies. Edges are smoothed (PolyBLEP) so high notes do not alias into hiss.
class Oscillator {
public:
    Oscillator(const LayerSpec& spec, Rng& rng, double sampleRate);

    double next(double freqHz, double fmIndex);

private:
    struct Copy {
        double phase = 0;
        double modPhase = 0;
        double ratio = 1;
    };
    double shape(double phase, double dt, double freqHz, double fmIndex, double modPhase) const;

    const LayerSpec& mSpec;
    double mSampleRate;
    double mHarmonicScale = 1;
    std::vector<Copy> mCopies;
    double mCopyScale = 1;
};

// Noise: white, or with a pitch, random levels at that rate joined by straight lines (a rumble that
// can slide like a tone).
class NoiseSource {
public:
    NoiseSource(Rng& rng, double sampleRate) : mRng(rng), mSampleRate(sampleRate) {}
    double white() { return mRng.bipolar(); }
    double pitched(double rateHz);

private:
    Rng& mRng;
    double mSampleRate;
    double mPhase = 0, mFrom = 0, mTo = 0;
};

// A plucked string: a noise burst circulating in a tuned delay line whose loop filter dulls it.
class PluckString {
public:
    PluckString(double brightness, Rng& rng, double sampleRate);
    double next(double freqHz);

private:
    double read(double delay) const;

    std::vector<double> mLine;
    size_t mWrite = 0;
    double mBrightness;
    Rng& mRng;
    double mSampleRate;
    size_t mExcite = 0;
    double mExciteLow = 0;
    bool mStarted = false;
};

} // namespace hixsynth
