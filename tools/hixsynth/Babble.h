#pragma once

#include <cstddef>
#include <vector>

#include "hixsynth/Rng.h"

namespace hixsynth {

// Gibberish speech: a string of random syllables, each a vowel at its own pitch, some opened by a
// consonant puff. Step it once per sample.
class Babble {
public:
    Babble(double syllablesPerSecond, double spreadSemitones, double seconds, Rng& rng, double sampleRate);

    struct Frame {
        double amp;
        double semitones;
        double freq[3];
        double gain[3];
        double puff; // level of the consonant noise to add to the source
    };
    Frame next();

private:
    struct Syllable {
        double start, length, semitones;
        int vowel;
        bool consonant;
    };

    std::vector<Syllable> mSyllables;
    size_t mIndex = 0;
    double mSampleRate;
    long mSample = 0;
    double mSemitones = 0;
    double mFreq[3] = {0, 0, 0};
    double mGain[3] = {0, 0, 0};
    double mGlide;
};

} // namespace hixsynth
