#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdl/Mixer.h"

struct mpg123_handle_struct;

namespace platform {

// Decodes an MP3 file as it plays, gapless (the encoder's delay and padding are trimmed, so a
// song that starts again joins cleanly), into stereo 16-bit frames at the mixer's rate.
class Mp3Decoder : public StreamSource {
public:
    // Opens and indexes the file; throws an Error naming the label when it cannot be read or
    // holds no MP3 stream.
    Mp3Decoder(const std::filesystem::path& file, const std::string& label, int sampleRate);
    ~Mp3Decoder() override;
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    double lengthMs() const { return 1000.0 * static_cast<double>(mFrames) / mRate; }
    // Moves to a point of the song, clamped to it; returns where decoding goes on, in ms.
    double seekMs(double ms);
    size_t read(int16_t* out, size_t frames) override;
    void restart() override { seekMs(0); }

private:
    std::string describe(const std::string& what) const;

    mpg123_handle_struct* mHandle = nullptr;
    int mFd = -1;
    std::string mLabel;
    int mRate;
    int64_t mFrames = 0;
};

} // namespace platform
