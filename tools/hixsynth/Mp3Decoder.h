#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hixsynth {

struct DecodedAudio {
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> samples; // interleaved
    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Decodes an MP3 file with libmpg123 the way the game does: gapless, so the encoder's delay and padding
// are dropped. Throws std::runtime_error on a file it cannot decode.
DecodedAudio decodeMp3(const std::string& path);

} // namespace hixsynth
