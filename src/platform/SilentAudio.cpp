/*
 * Plays sounds and music as time alone: a clip or stream is reduced to its length in milliseconds,
 * and playing it creates a channel that follows the clock over that length. Clips and music both
 * go through startChannel, so they share one channel list and one limit on live channels. A music
 * stream that cannot be opened or measured still exists, but it is marked failed, gives no
 * channels, and has its error posted to the event queue.
 */
#include "platform/SilentAudio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/AudioDecode.h"
#include "platform/ChannelClock.h"
#include "platform/Error.h"
#include "platform/Paths.h"

namespace platform {

namespace {

// Keeps nothing of a sound but its length, which is all a silent channel needs.
class SilentClip : public SoundClip {
public:
    explicit SilentClip(double length) : mLength(length) {}
    double lengthMs() const override { return mLength; }

private:
    double mLength;
};

} // namespace

// Outside the unnamed namespace because the header names this type in its channel list.
class SilentChannel : public AudioChannel {
public:
    SilentChannel(std::function<double()> clock, double lengthMs, double startMs, int loops, double volume)
        : mTime(std::move(clock), lengthMs, startMs, loops) {
        setVolume(volume);
    }

    double position() const override { return mTime.position(); }
    void stop() override { mTime.stop(); }
    double volume() const override { return mVolume; }
    // NaN is tested first because std::clamp would return it unchanged; it becomes 0. Otherwise
    // 1.7 is stored as 1 and -0.2 as 0.
    void setVolume(double v) override { mVolume = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }
    bool playing() const override { return mTime.playing(); }

    // True once, when the sound has played to its end.
    bool takeCompletion() { return mTime.takeCompletion(); }
    std::function<void()> completionCallback() const { return mOnComplete; }

private:
    ChannelClock mTime;
    double mVolume = 1;
};

namespace {

class SilentMusic : public MusicStream {
public:
    // Reads and measures the file once, so that play() needs only mLength. The failures handled
    // here end in mProblem, and a text there is what marks the stream as failed.
    SilentMusic(SilentAudio& device, const std::filesystem::path& file, const std::string& path)
        : mDevice(device) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            mProblem = "cannot open " + path;
            return;
        }
        std::vector<uint8_t> bytes;
        try {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure& e) {
            // A file that opens but cannot be read (a folder, a failing disk) throws from the
            // stream's buffer: the song is reported like a file that is not there.
            mProblem = "cannot read " + path + " (" + e.code().message() + ")";
            return;
        }
        try {
            mLength = mp3DurationMs(bytes, path);
        } catch (const Error& e) {
            mProblem = e.what();
        }
    }
    const std::string& problem() const { return mProblem; }
    void reportError() {
        if (mOnError) {
            mOnError(mProblem);
        }
    }
    std::shared_ptr<AudioChannel> play(double startMs, double volume, int loops) override {
        if (failed()) {
            return nullptr;
        }
        return mDevice.startChannel(mLength, startMs, loops, volume);
    }
    bool failed() const override { return !mProblem.empty(); }

private:
    // Not owned: the device must still exist whenever play() is called.
    SilentAudio& mDevice;
    double mLength = 0;
    std::string mProblem;
};

} // namespace

SilentAudio::SilentAudio(std::function<double()> clock, EventQueue& queue, std::filesystem::path dataDir)
    : mClock(std::move(clock)), mQueue(queue), mDataDir(std::move(dataDir)) {}

// Defaulted here because the header only forward declares SilentChannel, which is complete at this
// point.
SilentAudio::~SilentAudio() = default;

std::shared_ptr<SoundClip> SilentAudio::createSound(std::span<const uint8_t> bytes,
                                                    const std::string& label) {
    // The sound is decoded only to learn its length, and the samples are dropped at once. Data
    // that makes decodeSound throw therefore fails here, not when the sound is played.
    return std::make_shared<SilentClip>(decodeSound(bytes, label).lengthMs());
}

std::shared_ptr<AudioChannel> SilentAudio::startChannel(double lengthMs, double startMs, int loops,
                                                        double volume) {
    // At the limit the request gives null, which callers must expect; no playing channel is cut
    // off to make room.
    if (liveChannels() >= MAX_CHANNELS) {
        return nullptr;
    }
    auto channel = std::make_shared<SilentChannel>(mClock, lengthMs, startMs, loops, volume);
    mChannels.add(channel);
    return channel;
}

std::shared_ptr<AudioChannel> SilentAudio::play(const std::shared_ptr<SoundClip>& clip, double startMs,
                                                int loops, double volume) {
    if (!clip) {
        return nullptr;
    }
    // A negative count would repeat for ever, which is left to music: for a clip, -1 becomes 0.
    return startChannel(clip->lengthMs(), startMs, std::max(0, loops), volume);
}

std::shared_ptr<MusicStream> SilentAudio::openMusic(const std::string& path, double) {
    auto file = resolveInside(mDataDir, path);
    // When resolveInside gives no file, the empty path fails to open, and the error names the path
    // as the caller wrote it.
    auto music = std::make_shared<SilentMusic>(*this, file ? *file : std::filesystem::path(), path);
    if (music->failed()) {
        // Reported later, like a read failure of a real stream; not at all once the stream is gone.
        mQueue.post([weak = std::weak_ptr<SilentMusic>(music)] {
            if (auto m = weak.lock()) {
                m->reportError();
            }
        });
    }
    return music;
}

int SilentAudio::liveChannels() const {
    return mChannels.live();
}

void SilentAudio::pump() {
    mChannels.pump(mQueue);
}

} // namespace platform
