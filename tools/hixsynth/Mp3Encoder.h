#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hixsynth {

// MP3 through the `lame` program, with gapless information in its tag.
class Mp3Encoder {
public:
    // Samples of the loop's end fed before its start, and of its start after its end (see encode).
    static constexpr int kLoopLead = 2304;
    static constexpr int kLoopTrail = 1152;

    // Path of lame, or empty when it is not installed.
    static std::string findLame();

    // Encodes interleaved 16-bit PCM at 44100 Hz. For a loop the encoder sees the loop's end before its
    // start and its start after its end, and the tag's delay and padding grow by as much: a gapless decoder
    // drops exactly those samples, and what it keeps was coded as one unbroken stream, so its last sample
    // runs into its first as smoothly as any two neighbours.
    static std::vector<uint8_t> encode(const std::vector<int16_t>& pcm, int channels, bool loop,
                                       int bitrateKbps);
};

} // namespace hixsynth
