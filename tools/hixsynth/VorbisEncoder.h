#pragma once

#include <cstdint>
#include <vector>

namespace hixsynth {

// Ogg Vorbis through libvorbis, for the sound effects the game packs.
class VorbisEncoder {
public:
    // The quality the game's sounds are packed at: about 70 kbit/s for a mono sound (more at
    // attacks, coded in short blocks), where the clips sound as their WAV does.
    static constexpr float kSoundQuality = 0.2f;

    // Encodes interleaved 16-bit PCM (variable bit rate at the quality, -0.1 to 1). The stream's
    // serial number is fixed and the encoder is deterministic, so the same samples give the same
    // bytes on every run. Its last page's position is the sample count, so a decoder gives back
    // exactly as many samples.
    static std::vector<uint8_t> encode(const std::vector<int16_t>& pcm, int channels, int sampleRate,
                                       float quality = kSoundQuality);
};

} // namespace hixsynth
