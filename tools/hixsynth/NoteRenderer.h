#pragma once

#include <cstdint>
#include <vector>

#include "hixsynth/InstrumentSpec.h"

namespace hixsynth {

struct Note {
    double frequency;    // Hz; layers with their own 'freq' ignore it
    double gate;         // seconds held before the release
    double velocity = 1; // 0..1
    uint64_t seed = 1;
};

// Renders notes of an instrument into mono samples at kSampleRate.
class NoteRenderer {
public:
    // Seconds until every layer has released: the note's full length.
    static double length(const InstrumentSpec& instrument, double gate);
    // The note, at most maxSeconds long, scaled by the instrument's volume and the velocity.
    static std::vector<float> render(const InstrumentSpec& instrument, const Note& note, double maxSeconds);
    static std::vector<float> renderLayer(const LayerSpec& layer, const Note& note, double maxSeconds);
};

} // namespace hixsynth
