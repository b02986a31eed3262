#pragma once

#include <optional>
#include <string_view>

namespace hixsynth {

struct Vowel {
    double freq[3];
    double gain[3];
};

// Formant table of the vowels a, e, i, o, u (rounded textbook values).
std::optional<Vowel> vowelByName(std::string_view name);
const Vowel& vowelByIndex(int index);
constexpr int kVowelCount = 5;
constexpr double kFormantBandwidth[3] = {90.0, 110.0, 140.0};

} // namespace hixsynth
