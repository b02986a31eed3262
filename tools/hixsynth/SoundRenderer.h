#pragma once

#include "hixsynth/AudioBuffer.h"
#include "hixsynth/RenderReport.h"
#include "hixsynth/SoundRecipe.h"

namespace hixsynth {

class SoundRenderer {
public:
    // Exactly round(length * kSampleRate) frames, starting from silence and fading to silence in its
    // last 10 ms, at the recipe's level.
    static AudioBuffer render(const SoundRecipe& recipe, RenderReport& report);

    static constexpr double kEndFadeSeconds = 0.01;
};

} // namespace hixsynth
