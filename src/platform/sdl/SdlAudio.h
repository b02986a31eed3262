#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/sdl/Mixer.h"

namespace platform {

// Sound through the desktop's audio device: our own mixer runs in SDL's audio callback.
class SdlAudio : public AudioDevice {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Opens the default output device; nullptr, with the reason, when there is none.
    static std::unique_ptr<SdlAudio> open(EventQueue& queue, std::filesystem::path dataDir,
                                          std::string& reason);
    ~SdlAudio() override;

    std::shared_ptr<SoundClip> createSound(std::span<const uint8_t> bytes, const std::string& label) override;
    std::shared_ptr<AudioChannel> play(const std::shared_ptr<SoundClip>& clip, double startMs, int loops,
                                       double volume) override;
    std::shared_ptr<MusicStream> openMusic(const std::string& path, double bufferMs) override;
    void pump() override;

private:
    SdlAudio(EventQueue& queue, std::filesystem::path dataDir);
    static void callback(void* mixer, uint8_t* stream, int bytes);

    EventQueue& mQueue;
    std::filesystem::path mDataDir;
    std::shared_ptr<Mixer> mMixer;
    uint32_t mDevice = 0;
};

} // namespace platform
