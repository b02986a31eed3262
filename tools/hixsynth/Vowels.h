#pragma once

namespace hixsynth {

struct Vowel {
    double freq[3];
    double gain[3];
};

// Formant table of the vowels a, e, i, o, u (rounded textbook values), by index in that order.
const Vowel& vowelByIndex(int index);
constexpr int kVowelCount = 5;
constexpr double kFormantBandwidth[3] = {90.0, 110.0, 140.0};

} // namespace hixsynth
