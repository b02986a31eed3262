/*
 * Converts a note name to its equal-tempered frequency by way of a MIDI number, returning nullopt
 * unless the whole name matches.
 */
#include "hixsynth/NoteName.h"

#include <cmath>

namespace hixsynth {

std::optional<double> noteFrequency(std::string_view name) {
    static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name.size() > 3) {
        return std::nullopt;
    }
    char letter = name[0];
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitones[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        return std::nullopt;
    }
    int octave = name[i] - '0';
    // The octave digit belongs to the letter, before the accidental: Cb4 gives 60 - 1 = 59, the
    // same pitch as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace hixsynth
