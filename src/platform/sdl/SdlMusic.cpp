/*
 * Opens songs and starts them on the mixer, with a separate decoder for each play so that
 * overlapping plays keep their own positions. open() returns an object even when the file is
 * unusable; the problem then shows in failed() and reaches the error callback through the event
 * queue. Once a failure is recorded, play() returns null from then on.
 */
#include "platform/sdl/SdlMusic.h"

#include "platform/Error.h"
#include "platform/sdl/Mp3Decoder.h"

namespace platform {

std::shared_ptr<SdlMusic> SdlMusic::open(std::shared_ptr<Mixer> mixer, EventQueue& queue,
                                         const std::optional<std::filesystem::path>& file,
                                         const std::string& path, double bufferMs) {
    std::shared_ptr<SdlMusic> music(
        new SdlMusic(std::move(mixer), queue, file.value_or(std::filesystem::path()), path, bufferMs));
    if (!file) {
        music->fail("Music " + path + ": refused, the path leaves the data folder");
        return music;
    }
    try {
        music->mOpened = std::make_unique<Mp3Decoder>(*file, path, music->mMixer->sampleRate());
    } catch (const Error& e) {
        music->fail(e.what());
    }
    return music;
}

SdlMusic::SdlMusic(std::shared_ptr<Mixer> mixer, EventQueue& queue, std::filesystem::path file,
                   std::string path, double bufferMs)
    : mMixer(std::move(mixer)), mQueue(queue), mFile(std::move(file)), mPath(std::move(path)),
      mBufferMs(bufferMs) {}

SdlMusic::~SdlMusic() = default;

void SdlMusic::fail(const std::string& problem) {
    mFailed = true;
    mOpened.reset();
    // Posting gives the caller of open() time to set the error callback on the object it gets
    // back. The weak pointer lets the song be dropped before the event runs, and works because a
    // shared_ptr already owns the object.
    mQueue.post([weak = weak_from_this(), problem] {
        auto self = weak.lock();
        if (self && self->mOnError) {
            self->mOnError(problem);
        }
    });
}

std::shared_ptr<AudioChannel> SdlMusic::play(double startMs, double volume, int loops) {
    if (mFailed || mMixer->liveChannels() >= AudioDevice::MAX_CHANNELS) {
        return nullptr;
    }
    // The first play takes the decoder left by open(); mOpened is then null, so later plays open
    // the file again.
    std::unique_ptr<Mp3Decoder> decoder = std::move(mOpened);
    double startedAt = 0;
    try {
        if (!decoder) {
            decoder = std::make_unique<Mp3Decoder>(mFile, mPath, mMixer->sampleRate());
        }
        // The mixer is given the position really reached: a start of -50 ms, for instance, becomes
        // 0.
        startedAt = decoder->seekMs(startMs);
    } catch (const Error& e) {
        fail(e.what());
        return nullptr;
    }
    // A later failure is reported by the mixer, already on the main thread.
    auto onError = [weak = weak_from_this()](const std::string& problem) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->mFailed = true;
        if (self->mOnError) {
            self->mOnError(problem);
        }
    };
    return mMixer->playStream(std::move(decoder), startedAt, volume, mBufferMs, loops, onError);
}

} // namespace platform
