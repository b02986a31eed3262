/*
 * Holds the vowels' formant table and its lookup.
 */
#include "hixsynth/Vowels.h"

namespace hixsynth {

namespace {

constexpr Vowel kVowels[kVowelCount] = {
    {{730, 1090, 2440}, {1.0, 0.50, 0.25}}, // a
    {{530, 1840, 2480}, {1.0, 0.40, 0.25}}, // e
    {{270, 2290, 3010}, {1.0, 0.25, 0.20}}, // i
    {{570, 840, 2410}, {1.0, 0.45, 0.15}},  // o
    {{300, 870, 2240}, {1.0, 0.30, 0.10}},  // u
};

} // namespace

// The index wraps, so 7 gives entry 2 (i); it must not be negative, because % keeps the sign.
const Vowel& vowelByIndex(int index) {
    return kVowels[index % kVowelCount];
}

} // namespace hixsynth
