#pragma once

#include <cstdint>
#include <vector>

#include "hixsynth/InstrumentSpec.h"
#include "hixsynth/MixSpec.h"
#include "hixsynth/NoteName.h"

namespace hixsynth {

class SourceText;

struct SoundVoice {
    InstrumentSpec instrument;
    double at = 0;
    double dur = -1; // held until the sound's end when negative
    double note = kMiddleC;
    int repeat = 1;
    double every = 0;
};

// A sound effect: a stated length and voices placed in time.
struct SoundRecipe {
    static constexpr double kMaxSeconds = 60;

    double length = 0;
    int channels = 1;
    MixSpec mix;
    std::vector<SoundVoice> voices;

    static SoundRecipe parse(const SourceText& source);
};

} // namespace hixsynth
