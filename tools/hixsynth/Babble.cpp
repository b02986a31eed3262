/*
 * Plans the whole string of syllables in the constructor, then next() walks it one sample at a
 * time. Pitch and formants glide from syllable to syllable, while the level dips to zero between
 * them.
 */
#include "hixsynth/Babble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hixsynth/Vowels.h"

namespace hixsynth {

// The glide closes most of the gap to a new target within a time constant of 25 ms. At 5 syllables
// a second each lasts 0.14 to 0.26 s.
Babble::Babble(double syllablesPerSecond, double spreadSemitones, double seconds, Rng& rng, double sampleRate)
    : mSampleRate(sampleRate), mGlide(1.0 - std::exp(-1.0 / (0.025 * sampleRate))) {
    double t = 0;
    int lastVowel = -1;
    while (t < seconds) {
        Syllable s;
        s.start = t;
        s.length = (0.7 + 0.6 * rng.uniform()) / syllablesPerSecond;
        s.semitones = spreadSemitones * rng.bipolar();
        // Draws again until the vowel differs from the one before; -1 lets the first draw through.
        do {
            s.vowel = static_cast<int>(rng.uniform() * kVowelCount);
        } while (s.vowel == lastVowel);
        lastVowel = s.vowel;
        s.consonant = rng.uniform() < 0.6;
        mSyllables.push_back(s);
        t += s.length;
    }
    const Vowel& first = vowelByIndex(mSyllables.empty() ? 0 : mSyllables.front().vowel);
    for (int i = 0; i < 3; ++i) {
        mFreq[i] = first.freq[i];
        mGain[i] = first.gain[i];
    }
    if (!mSyllables.empty()) {
        mSemitones = mSyllables.front().semitones;
    }
}

Babble::Frame Babble::next() {
    double t = static_cast<double>(mSample++) / mSampleRate;
    Frame frame{};
    // Time only moves forward, so the index never goes back. Past the end the last syllable stays
    // current, at zero level.
    while (mIndex + 1 < mSyllables.size() && t >= mSyllables[mIndex + 1].start) {
        ++mIndex;
    }
    if (mSyllables.empty()) {
        return frame;
    }
    const Syllable& s = mSyllables[mIndex];
    double x = (t - s.start) / s.length;
    double amp = 1.0;
    if (x < 0.15) {
        amp = std::sin(x / 0.15 * std::numbers::pi / 2);
    } else if (x > 0.7) {
        amp = std::cos(std::min((x - 0.7) / 0.3, 1.0) * std::numbers::pi / 2);
    }
    frame.amp = amp * amp;
    const Vowel& vowel = vowelByIndex(s.vowel);
    mSemitones += mGlide * (s.semitones - mSemitones);
    for (int i = 0; i < 3; ++i) {
        mFreq[i] += mGlide * (vowel.freq[i] - mFreq[i]);
        mGain[i] += mGlide * (vowel.gain[i] - mGain[i]);
        frame.freq[i] = mFreq[i];
        frame.gain[i] = mGain[i];
    }
    frame.semitones = mSemitones;
    double sinceStart = t - s.start;
    // Falls from 1.5 to 0 in 30 ms.
    frame.puff = s.consonant && sinceStart < 0.03 ? 1.5 * (1.0 - sinceStart / 0.03) : 0.0;
    return frame;
}

} // namespace hixsynth
