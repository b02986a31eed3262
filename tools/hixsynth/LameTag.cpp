/*
 * Walks from the start of an MP3 to the encoder tag inside its first frame and edits the gapless
 * counts there in place. The constructor does all the searching and checking and throws on a
 * mismatch, so the accessors index the buffer without bounds tests of their own. The object holds
 * a reference to the caller's vector plus two offsets, so that vector must outlive it and must not
 * shrink or gain bytes ahead of the tag.
 */
#include "hixsynth/LameTag.h"

#include <cstring>
#include <stdexcept>

namespace hixsynth {

namespace {

constexpr size_t kTagSize = 36;
constexpr size_t kGaplessField = 21;
constexpr size_t kCrcField = 34;

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// CRC-16 with the reflected polynomial 0xA001, as the tag's own checksum uses.
uint16_t crc16(const uint8_t* data, size_t size) {
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
        }
    }
    return crc;
}

} // namespace

LameTag::LameTag(std::vector<uint8_t>& mp3) : mBytes(mp3) {
    const std::vector<uint8_t>& b = mBytes;
    size_t at = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // ID3v2 sizes carry 7 bits per byte: 00 00 02 01 means 2 * 128 + 1 = 257, which puts the
        // frame at 267, or at 277 when the footer flag is set.
        size_t size = (size_t{b[6]} << 21) | (size_t{b[7]} << 14) | (size_t{b[8]} << 7) | b[9];
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
        throw std::runtime_error("MP3 does not start with a frame");
    }
    int version = (b[at + 1] >> 3) & 3; // 3: MPEG-1
    int layer = (b[at + 1] >> 1) & 3;   // 1: layer III
    bool crcProtected = (b[at + 1] & 1) == 0;
    bool mono = ((b[at + 3] >> 6) & 3) == 3;
    if (layer != 1 || version == 1) {
        throw std::runtime_error("MP3 does not start with a layer III frame");
    }
    size_t sideInfo = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    size_t xing = at + 4 + (crcProtected ? 2 : 0) + sideInfo;
    if (xing + 8 > b.size() ||
        (std::memcmp(&b[xing], "Xing", 4) != 0 && std::memcmp(&b[xing], "Info", 4) != 0)) {
        throw std::runtime_error("MP3 has no info frame");
    }
    uint32_t flags = be32(b, xing + 4);
    // Each flag bit announces an optional field ahead of the tag; with all four set, the tag lies
    // 8 + 4 + 4 + 100 + 4 = 120 bytes past the marker.
    size_t tag = xing + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
                 ((flags & 8) ? 4 : 0);
    if (tag + kTagSize > b.size() || std::memcmp(&b[tag], "LAME", 4) != 0) {
        throw std::runtime_error("MP3 info frame has no encoder tag");
    }
    // crc() reads both offsets, so they must be set before the comparison below.
    mFrame = at;
    mTag = tag;
    uint16_t stored = static_cast<uint16_t>((b[tag + kCrcField] << 8) | b[tag + kCrcField + 1]);
    if (stored != crc()) {
        throw std::runtime_error("MP3 encoder tag checksum does not match");
    }
}

uint16_t LameTag::crc() const {
    return crc16(&mBytes[mFrame], mTag + kCrcField - mFrame);
}

int LameTag::delay() const {
    const uint8_t* f = &mBytes[mTag + kGaplessField];
    return (f[0] << 4) | (f[1] >> 4);
}

int LameTag::padding() const {
    const uint8_t* f = &mBytes[mTag + kGaplessField];
    return ((f[1] & 0x0F) << 8) | f[2];
}

void LameTag::setGapless(int delay, int padding) {
    if (delay < 0 || delay > kMaxField || padding < 0 || padding > kMaxField) {
        throw std::runtime_error("gapless delay or padding does not fit the encoder tag");
    }
    uint8_t* f = &mBytes[mTag + kGaplessField];
    // The middle byte is shared: delay 576 (0x240) and padding 1105 (0x451) pack to 24 04 51.
    f[0] = static_cast<uint8_t>(delay >> 4);
    f[1] = static_cast<uint8_t>(((delay & 0x0F) << 4) | (padding >> 8));
    f[2] = static_cast<uint8_t>(padding & 0xFF);
    // The checksum spans the three bytes just written, so it is computed after them.
    uint16_t sum = crc();
    mBytes[mTag + kCrcField] = static_cast<uint8_t>(sum >> 8);
    mBytes[mTag + kCrcField + 1] = static_cast<uint8_t>(sum & 0xFF);
}

} // namespace hixsynth
