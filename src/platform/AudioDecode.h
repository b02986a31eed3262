#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Interleaved 16-bit samples.
struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double lengthMs() const {
        return sampleRate > 0 ? 1000.0 * static_cast<double>(frames()) / sampleRate : 0;
    }
};

// Decodes a WAV (PCM 8/16/24/32-bit or 32-bit float) or an Ogg Vorbis sound. Throws an Error
// naming the label for anything else or for damaged data.
Pcm decodeSound(std::span<const uint8_t> bytes, const std::string& label);

// Decodes Ogg Vorbis only (separate, as its decoder is a unit of its own).
Pcm decodeVorbis(std::span<const uint8_t> bytes, const std::string& label);

// Playing length of an MP3 in milliseconds, from its frame headers (and the encoder's delay and
// padding when it recorded them, as a gapless decoder plays it). Throws an Error when the bytes
// hold no MP3 frame.
double mp3DurationMs(std::span<const uint8_t> bytes, const std::string& label);

} // namespace platform
