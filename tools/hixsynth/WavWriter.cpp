/*
 * Converts between 16-bit samples and WAV bytes, and puts finished bytes on disk. Numbers are
 * built and read a byte at a time, low byte first, so the host's byte order does not matter. The
 * writer emits one fixed layout, while the reader walks whatever chunks it finds.
 */
#include "hixsynth/WavWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace hixsynth {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// Does not check the range: the caller makes sure that b holds four bytes from `at`.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

} // namespace

WavSamples readWav(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("not a WAV file");
    }
    WavSamples wav;
    bool data = false;
    // Goes on only while a whole 8-byte chunk header is left; a shorter rest is ignored.
    for (size_t at = 12; at + 8 <= b.size();) {
        size_t size = le32(b, at + 4);
        size_t body = at + 8;
        // The loop's condition keeps body within b.size(), so the subtraction cannot wrap, as body
        // + size could with a 32-bit size_t.
        if (size > b.size() - body) {
            throw std::runtime_error("a WAV chunk runs past the end of the file");
        }
        // The 16 bytes asked for cover the last field read, at body + 14.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (le16(b, body) != 1 || le16(b, body + 14) != 16) {
                throw std::runtime_error("not 16-bit PCM");
            }
            wav.channels = le16(b, body + 2);
            wav.sampleRate = static_cast<int>(le32(b, body + 4));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            wav.interleaved.resize(size / 2);
            for (size_t i = 0; i < wav.interleaved.size(); ++i) {
                wav.interleaved[i] = static_cast<int16_t>(le16(b, body + 2 * i));
            }
            data = true;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    // Waits for the end of the walk, since the format may come after the data.
    if (wav.channels < 1 || wav.sampleRate < 1 || !data ||
        wav.interleaved.size() % static_cast<size_t>(wav.channels)) {
        throw std::runtime_error("a WAV file without a format or a whole data chunk");
    }
    return wav;
}

std::vector<uint8_t> wavBytes(const std::vector<int16_t>& interleaved, int channels, int sampleRate) {
    uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : interleaved) {
        put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

void writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         const std::function<void(const std::string&)>& check) {
    std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        throw std::runtime_error("cannot write " + temp + ": " + std::strerror(errno));
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered bytes and can fail as well. It comes first in the expression so
    // that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (ok && check) {
        try {
            check(temp);
        } catch (...) {
            // Leaves any file already at `path` as it was.
            std::remove(temp.c_str());
            throw;
        }
    }
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before remove, which may overwrite errno.
        int error = errno;
        std::remove(temp.c_str());
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
    }
}

} // namespace hixsynth
