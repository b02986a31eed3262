#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hixsynth {

// 16-bit PCM WAV bytes: a 44-byte RIFF header, then the interleaved samples.
std::vector<uint8_t> wavBytes(const std::vector<int16_t>& interleaved, int channels, int sampleRate);

// Interleaved 16-bit samples read back from the WAV bytes wavBytes writes (16-bit PCM, any chunk
// order, unknown chunks skipped). Throws std::runtime_error for anything else.
struct WavSamples {
    std::vector<int16_t> interleaved;
    int channels = 0;
    int sampleRate = 0;
};
WavSamples readWav(const std::vector<uint8_t>& bytes);

// Writes through a temporary file and a rename, so a failed write never leaves a half file behind.
// `check`, when given, inspects the finished temporary file first and throws to stop the rename.
void writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         const std::function<void(const std::string&)>& check = {});

} // namespace hixsynth
