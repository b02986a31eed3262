#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioDecode.h"
#include "platform/Events.h"

namespace platform {

class MixerChannel;

// A sound ready for the mixer: 16-bit samples at the mixer's rate, mono or stereo.
class MixerClip : public SoundClip {
public:
    // Resamples (linearly) to sampleRate once, and keeps the first two channels of a wider
    // sound. Throws an Error naming the label when the result would be unreasonably long.
    MixerClip(const Pcm& pcm, int sampleRate, const std::string& label);

    double lengthMs() const override { return 1000.0 * static_cast<double>(frames()) / mRate; }
    int channels() const { return mChannels; }
    size_t frames() const { return mSamples.size() / static_cast<size_t>(mChannels); }
    const int16_t* samples() const { return mSamples.data(); }

    static constexpr double MAX_LENGTH_MS = 10 * 60 * 1000;

private:
    int mRate;
    int mChannels;
    std::vector<int16_t> mSamples;
};

// The samples of a song, read on the main thread ahead of the mixer: stereo 16-bit frames at
// the mixer's rate.
class StreamSource {
public:
    virtual ~StreamSource() = default;
    // Fills up to `frames` frames; fewer (down to 0) only at the end of the song. Throws an
    // Error with a description when the song cannot be decoded.
    virtual size_t read(int16_t* out, size_t frames) = 0;
    // Goes back to the song's first frame, for its next pass. Throws as read does.
    virtual void restart() = 0;
};

// Mixes the playing channels into stereo float frames, counting every position in frames.
// The audio thread calls mix; everything else belongs to the main thread. They share one
// mutex, held only while a block is mixed or a channel's state is touched; songs are decoded
// outside it. The audio thread only marks what has ended: pump, on the main thread, posts the
// completions and failures to the event queue and frees what is no longer needed, so the
// callback never allocates, frees or calls out.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    static std::shared_ptr<Mixer> create(EventQueue& queue, int sampleRate);

    int sampleRate() const { return mRate; }

    std::shared_ptr<AudioChannel> play(std::shared_ptr<const MixerClip> clip, double startMs, int loops,
                                       double volume);
    // Starts a song whose source stands at startMs. bufferMs of it (at most MAX_BUFFER_MS) is
    // decoded before this returns; the rest follows in pump. At its end the source restarts
    // `loops` more times (negative: for ever), decoded on into the same buffer so that the turn
    // has no gap; the position wraps there. A failure, now or later, goes to onError through the
    // queue and leaves the song silent, without a completion.
    std::shared_ptr<AudioChannel> playStream(std::unique_ptr<StreamSource> source, double startMs,
                                             double volume, double bufferMs, int loops,
                                             std::function<void(const std::string&)> onError);
    // Once a frame: posts the completions of channels that ended, silences channels the game
    // no longer holds (their completion is cancelled), and decodes ahead for every song.
    void pump();
    // Channels playing now, songs included.
    int liveChannels() const;
    // Silences everything without completions, for shutting the device down.
    void stopAll();

    // Audio thread: writes `frames` interleaved stereo frames.
    void mix(float* out, size_t frames);

    // Decoded samples a song keeps ahead of the mixer beyond its buffer time.
    static constexpr double AHEAD_MS = 2000;
    static constexpr double MAX_BUFFER_MS = 10000;

private:
    Mixer(EventQueue& queue, int sampleRate);
    friend class MixerChannel;

    bool hasFreeChannel() const;
    // Decodes up to `frames` more of a song into its ring; false (reported) when it failed.
    bool fill(const std::shared_ptr<MixerChannel>& channel, size_t frames);
    void fail(const std::shared_ptr<MixerChannel>& channel, const std::string& message);

    EventQueue& mQueue;
    int mRate;
    mutable std::mutex mMutex;
    std::vector<std::shared_ptr<MixerChannel>> mChannels;
    // Channels that played to their end, waiting for pump to report them. They keep their place
    // until then, so neither list ever grows past MAX_CHANNELS on the audio thread.
    std::vector<std::shared_ptr<MixerChannel>> mEnded;
    // Main thread: a song's frames on their way from its source to its ring.
    std::vector<int16_t> mScratch;
};

} // namespace platform
