#pragma once

#include <string>
#include <vector>

namespace hixsynth {

// What a render tells its author besides the audio: facts to balance levels by, and warnings.
struct RenderReport {
    std::vector<std::string> warnings;
};

} // namespace hixsynth
