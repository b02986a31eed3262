#pragma once

#include "hixsynth/Svf.h"

namespace hixsynth {

// Three band-passes in parallel at a vowel's formants: turns a buzzy source into a voice.
class Formant {
public:
    explicit Formant(double sampleRate) : mSampleRate(sampleRate) {}

    double process(double x, const double freq[3], const double gain[3]);

private:
    double mSampleRate;
    Svf mBands[3];
};

} // namespace hixsynth
