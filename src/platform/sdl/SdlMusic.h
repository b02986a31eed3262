#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/sdl/Mixer.h"

namespace platform {

class Mp3Decoder;

// A song of the data folder, decoded as it plays. Opening checks the file at once; each play
// decodes its own way through the song.
class SdlMusic : public MusicStream, public std::enable_shared_from_this<SdlMusic> {
public:
    // file is empty when the path was refused as unsafe; a failure is reported to the error
    // callback through the queue.
    static std::shared_ptr<SdlMusic> open(std::shared_ptr<Mixer> mixer, EventQueue& queue,
                                          const std::optional<std::filesystem::path>& file,
                                          const std::string& path, double bufferMs);
    ~SdlMusic() override;

    std::shared_ptr<AudioChannel> play(double startMs, double volume, int loops) override;
    bool failed() const override { return mFailed; }

private:
    SdlMusic(std::shared_ptr<Mixer> mixer, EventQueue& queue, std::filesystem::path file, std::string path,
             double bufferMs);
    void fail(const std::string& problem);

    std::shared_ptr<Mixer> mMixer;
    EventQueue& mQueue;
    std::filesystem::path mFile;
    std::string mPath;
    double mBufferMs;
    bool mFailed = false;
    // The decoder the check opened, kept for the first play.
    std::unique_ptr<Mp3Decoder> mOpened;
};

} // namespace platform
