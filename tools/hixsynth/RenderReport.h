#pragma once

#include <string>
#include <vector>

namespace hixsynth {

// What a render has to tell its author besides the audio.
struct RenderReport {
    std::vector<std::string> warnings;
};

} // namespace hixsynth
