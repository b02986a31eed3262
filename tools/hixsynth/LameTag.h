#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hixsynth {

// The encoder's info frame at the start of an MP3: its delay and padding fields tell a gapless decoder
// how many samples to drop at each end.
class LameTag {
public:
    static constexpr int kMaxField = 4095; // 12 bits each

    // Locates the tag; throws std::runtime_error when the file has none or its checksum is wrong.
    explicit LameTag(std::vector<uint8_t>& mp3);

    int delay() const;
    int padding() const;
    // Rewrites both fields and the tag's checksum.
    void setGapless(int delay, int padding);

private:
    uint16_t crc() const;

    std::vector<uint8_t>& mBytes;
    size_t mFrame = 0; // offset of the info frame
    size_t mTag = 0;   // offset of the tag's 36 bytes
};

} // namespace hixsynth
