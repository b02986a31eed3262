#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform::test {

// A mono 16-bit WAV of a rising tone, so that every stretch of it differs from the others.
inline void writeToneWav(const std::filesystem::path& file, int rate, size_t frames) {
    std::vector<int16_t> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        samples[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * (300 + 400 * t) * t));
    }
    std::ofstream out(file, std::ios::binary);
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>(v >> (8 * i)));
        }
    };
    auto dataBytes = static_cast<uint32_t>(2 * frames);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(2 * rate), 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

inline bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

// Encodes a WAV to MP3 with Debian's lame; false when that failed.
inline bool encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
    std::string command = "lame --quiet '" + wav.string() + "' '" + mp3.string() + "'";
    return std::system(command.c_str()) == 0;
}

} // namespace platform::test
