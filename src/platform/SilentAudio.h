#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/Audio.h"
#include "platform/ChannelList.h"
#include "platform/Events.h"

namespace platform {

class SilentChannel;

// Audio that makes no sound but keeps time: channels advance on the runtime's clock, report
// their positions and complete when their sound would have ended. Used headless and wherever
// no audio device can be opened.
class SilentAudio : public AudioDevice {
public:
    SilentAudio(std::function<double()> clock, EventQueue& queue, std::filesystem::path dataDir);
    ~SilentAudio() override;

    std::shared_ptr<SoundClip> createSound(std::span<const uint8_t> bytes, const std::string& label) override;
    std::shared_ptr<AudioChannel> play(const std::shared_ptr<SoundClip>& clip, double startMs, int loops,
                                       double volume) override;
    std::shared_ptr<MusicStream> openMusic(const std::string& path, double bufferMs) override;
    void pump() override;

    // A channel of the given length, for the music streams of this device; negative loops repeat
    // for ever.
    std::shared_ptr<AudioChannel> startChannel(double lengthMs, double startMs, int loops, double volume);
    int liveChannels() const;

private:
    std::function<double()> mClock;
    EventQueue& mQueue;
    std::filesystem::path mDataDir;
    ChannelList<SilentChannel> mChannels;
};

} // namespace platform
