/*
 * Turns decoded sounds and streamed songs into one stereo float signal. play and playStream put a
 * MixerChannel into mChannels; mix, on the audio thread, adds each channel's frames to the block
 * and moves finished channels to mEnded. pump, on the main thread, turns mEnded into queued
 * completions, drops channels that nobody else holds and has fill decode songs ahead into their
 * rings. mMutex guards both lists and the state the threads share, while sources, pass counters
 * and mScratch stay with the main thread. pump has to run regularly, or songs run dry and
 * completions wait.
 */
#include "platform/sdl/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/Error.h"

namespace platform {

// Each output frame is placed on the input's time scale and blended from its two neighbours. From
// 22050 to 44100 Hz the step is 0.5, so output frame 3 sits at 1.5, halfway between input frames 1
// and 2. An empty sound gives no output frames, so inFrames - 1 is not evaluated for it.
MixerClip::MixerClip(const Pcm& pcm, int sampleRate, const std::string& label)
    : mRate(sampleRate), mChannels(std::clamp(pcm.channels, 1, 2)) {
    if (pcm.channels < 1 || pcm.sampleRate <= 0 || sampleRate <= 0) {
        throw Error("Sound " + label + ": no sample layout");
    }
    size_t inFrames = pcm.frames();
    size_t outFrames = inFrames;
    if (pcm.sampleRate != sampleRate) {
        outFrames =
            static_cast<size_t>(std::llround(static_cast<double>(inFrames) * sampleRate / pcm.sampleRate));
    }
    if (static_cast<double>(outFrames) * 1000.0 / sampleRate > MAX_LENGTH_MS) {
        throw Error("Sound " + label + ": longer than ten minutes");
    }
    mSamples.resize(outFrames * static_cast<size_t>(mChannels));
    auto in = [&](size_t frame, int channel) {
        return static_cast<double>(
            pcm.samples[frame * static_cast<size_t>(pcm.channels) + static_cast<size_t>(channel)]);
    };
    double step = static_cast<double>(pcm.sampleRate) / sampleRate;
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * step;
        // Upsampling can put the last output frames beyond the last input frame; both indices then
        // stay on that frame and repeat it. With 4 input frames doubled to 8, output frame 7 sits
        // at 3.5 and takes frame 3 twice.
        size_t i0 = std::min(static_cast<size_t>(at), inFrames - 1);
        size_t i1 = std::min(i0 + 1, inFrames - 1);
        double t = at - static_cast<double>(i0);
        for (int c = 0; c < mChannels; ++c) {
            double v = in(i0, c) + (in(i1, c) - in(i0, c)) * t;
            mSamples[i * static_cast<size_t>(mChannels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
        }
    }
}

// One playing sound or song. Its state is shared with the audio thread under the mixer's mutex;
// the song's source and error callback belong to the main thread.
class MixerChannel : public AudioChannel {
    // Runs work under the mixer's mutex while the mixer (and so its audio thread) lives.
    template <class F>
    auto guarded(F work) const {
        // The shared pointer keeps the mixer alive until the lock is released. The mutex is not
        // recursive, so the methods built on this must not be called while it is held.
        if (auto mixer = mMixer.lock()) {
            std::lock_guard lock(mixer->mMutex);
            return work();
        }
        return work();
    }

public:
    MixerChannel(std::weak_ptr<Mixer> mixer, int rate) : mMixer(std::move(mixer)), mRate(rate) {}

    double position() const override {
        return guarded([&] { return 1000.0 * static_cast<double>(frame) / mRate; });
    }
    void stop() override {
        auto mixer = mMixer.lock();
        if (!mixer) {
            live = false;
            return;
        }
        std::lock_guard lock(mixer->mMutex);
        live = false;
        // Also from the ended ones: a channel stopped before its end is reported never completes.
        auto isThis = [this](const auto& c) { return c.get() == this; };
        std::erase_if(mixer->mChannels, isThis);
        std::erase_if(mixer->mEnded, isThis);
    }
    double volume() const override {
        return guarded([&] { return static_cast<double>(gain); });
    }
    void setVolume(double v) override {
        // clamp would let NaN through, so it is turned into silence first.
        float clamped = std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, 0.0, 1.0));
        guarded([&] { gain = clamped; });
    }
    bool playing() const override {
        return guarded([&] { return live; });
    }
    void complete() {
        if (mOnComplete) {
            mOnComplete();
        }
    }

    // Guarded by the mixer's mutex. A sound counts frames into its clip, a song from its start.
    std::shared_ptr<const MixerClip> clip;
    int loopsLeft = 0;
    int64_t frame = 0;
    float gain = 1;
    bool live = true;
    // A song's decoded frames waiting to be mixed, in a ring.
    std::vector<int16_t> ring;
    // The next frame to mix. Free room starts at (ringHead + ringCount) modulo the capacity, all
    // counted in stereo frames.
    size_t ringHead = 0;
    size_t ringCount = 0;
    bool sourceEnded = false;
    // A looping song's length, known once its first pass has been decoded; 0 before.
    int64_t songFrames = 0;

    // Main thread only.
    std::unique_ptr<StreamSource> source;
    std::function<void(const std::string&)> onError;
    // Passes of a song still to be decoded after this one (negative: for ever), and where the
    // first pass ends: counted up from the start frame as it is decoded, until it has been.
    int passesLeft = 0;
    int64_t firstPassEnd = 0;
    bool firstPassRead = false;

    size_t ringFrames() const { return ring.size() / 2; }

private:
    std::weak_ptr<Mixer> mMixer;
    int mRate;
};

namespace {

int64_t framesAt(double ms, int rate) {
    return std::isnan(ms) || ms <= 0 ? 0 : static_cast<int64_t>(std::llround(ms * rate / 1000.0));
}

// Adds to what is already in out, so the sum may leave the range -1 to 1 until mix clamps it. A
// mono sample goes to both sides.
void addFrames(float* out, const int16_t* in, size_t frames, int channels, float gain) {
    constexpr float kScale = 1.0f / 32768.0f;
    for (size_t i = 0; i < frames; ++i) {
        float left = in[i * static_cast<size_t>(channels)] * kScale * gain;
        float right = channels == 2 ? in[i * 2 + 1] * kScale * gain : left;
        out[2 * i] += left;
        out[2 * i + 1] += right;
    }
}

// Mixes a sound; true when it has played to its end.
bool mixClip(MixerChannel& c, float* out, size_t frames) {
    const MixerClip& clip = *c.clip;
    auto length = static_cast<int64_t>(clip.frames());
    size_t done = 0;
    while (true) {
        // The clip's end is tested before the block's, so a clip that finishes exactly with the
        // block is reported in that block. With 100 frames, one loop left and a block of 256, it
        // mixes 100, wraps, mixes 100 more and returns true, leaving 56 frames untouched. An empty
        // clip ends at once, whatever its loops.
        if (c.frame >= length) {
            if (c.loopsLeft <= 0 || length == 0) {
                return true;
            }
            --c.loopsLeft;
            c.frame = 0;
        }
        if (done == frames) {
            return false;
        }
        size_t n = std::min(frames - done, static_cast<size_t>(length - c.frame));
        addFrames(out + 2 * done, clip.samples() + c.frame * clip.channels(), n, clip.channels(), c.gain);
        done += n;
        c.frame += static_cast<int64_t>(n);
    }
}

// Mixes what a song has decoded; an underrun leaves silence and its position stands still.
bool mixStream(MixerChannel& c, float* out, size_t frames) {
    size_t capacity = c.ringFrames();
    size_t n = std::min(frames, c.ringCount);
    // The ring may wrap inside the block, hence two copies. With a capacity of 10, head 8 and n 5,
    // two frames come from the end and three from the start.
    size_t first = std::min(n, capacity - c.ringHead);
    addFrames(out, c.ring.data() + 2 * c.ringHead, first, 2, c.gain);
    addFrames(out + 2 * first, c.ring.data(), n - first, 2, c.gain);
    c.ringHead = (c.ringHead + n) % capacity;
    c.ringCount -= n;
    c.frame += static_cast<int64_t>(n);
    bool ended = c.ringCount == 0 && c.sourceEnded;
    // With songFrames 1000 and frame 1000, a song that goes on shows 0, while one that has ended
    // shows (1000 - 1) % 1000 + 1 = 1000.
    if (c.songFrames > 0 && c.frame >= c.songFrames) {
        // Past the end of a pass the next has begun; the last one ends at the song's length.
        c.frame = ended ? (c.frame - 1) % c.songFrames + 1 : c.frame % c.songFrames;
    }
    return ended;
}

} // namespace

std::shared_ptr<Mixer> Mixer::create(EventQueue& queue, int sampleRate) {
    if (sampleRate <= 0) {
        throw Error("Mixer: bad sample rate " + std::to_string(sampleRate));
    }
    return std::shared_ptr<Mixer>(new Mixer(queue, sampleRate));
}

Mixer::Mixer(EventQueue& queue, int sampleRate) : mQueue(queue), mRate(sampleRate) {
    mChannels.reserve(AudioDevice::MAX_CHANNELS);
    mEnded.reserve(AudioDevice::MAX_CHANNELS);
}

bool Mixer::hasFreeChannel() const {
    std::lock_guard lock(mMutex);
    return mChannels.size() + mEnded.size() < AudioDevice::MAX_CHANNELS;
}

int Mixer::liveChannels() const {
    std::lock_guard lock(mMutex);
    return static_cast<int>(mChannels.size());
}

std::shared_ptr<AudioChannel> Mixer::play(std::shared_ptr<const MixerClip> clip, double startMs, int loops,
                                          double volume) {
    // The answer still holds after hasFreeChannel releases the mutex: channels are added on the
    // main thread only, and mix just moves them between the two lists it counts.
    if (!clip || !hasFreeChannel()) {
        return nullptr;
    }
    auto channel = std::make_shared<MixerChannel>(weak_from_this(), mRate);
    channel->clip = std::move(clip);
    channel->frame = std::min(framesAt(startMs, mRate), static_cast<int64_t>(channel->clip->frames()));
    channel->loopsLeft = std::max(0, loops);
    channel->setVolume(volume);
    std::lock_guard lock(mMutex);
    mChannels.push_back(channel);
    return channel;
}

std::shared_ptr<AudioChannel> Mixer::playStream(std::unique_ptr<StreamSource> source, double startMs,
                                                double volume, double bufferMs, int loops,
                                                std::function<void(const std::string&)> onError) {
    if (!source || !hasFreeChannel()) {
        return nullptr;
    }
    double buffer = std::isnan(bufferMs) ? 0 : std::clamp(bufferMs, 0.0, MAX_BUFFER_MS);
    auto channel = std::make_shared<MixerChannel>(weak_from_this(), mRate);
    channel->frame = framesAt(startMs, mRate);
    channel->firstPassEnd = channel->frame;
    // Sized for the prefill plus the read-ahead, and at least one frame because the capacity is
    // used as a divisor. A 500 ms buffer at 44100 Hz gives 110250 frames, or 220500 samples.
    channel->ring.resize(2 * static_cast<size_t>(std::max<int64_t>(1, framesAt(buffer + AHEAD_MS, mRate))));
    channel->source = std::move(source);
    channel->onError = std::move(onError);
    channel->passesLeft = loops;
    channel->setVolume(volume);
    if (!fill(channel, static_cast<size_t>(framesAt(buffer, mRate)))) {
        return nullptr;
    }
    std::lock_guard lock(mMutex);
    mChannels.push_back(channel);
    return channel;
}

// Decodes into mScratch without the mutex, so slow decoding does not hold up mix, then copies into
// the ring under it. frames must not exceed the ring's free room, because a smaller count at the
// end is taken as the end of the song.
bool Mixer::fill(const std::shared_ptr<MixerChannel>& channel, size_t frames) {
    if (frames == 0) {
        return true;
    }
    mScratch.resize(2 * frames);
    size_t got = 0;
    int64_t songFrames = 0;
    try {
        bool restarted = false;
        while (true) {
            size_t n = channel->source->read(mScratch.data() + 2 * got, frames - got);
            got += n;
            if (!channel->firstPassRead) {
                channel->firstPassEnd += static_cast<int64_t>(n);
            }
            // Full, or the end for good: no pass left, or one that gave nothing and would turn for ever.
            if (got == frames || channel->passesLeft == 0 || (restarted && n == 0)) {
                break;
            }
            // Reached only when another pass follows. Starting at frame 100 and reading 900 more
            // fixes the length at 1000, counted from the song's first frame and not from where
            // playing began.
            if (!channel->firstPassRead) {
                channel->firstPassRead = true;
                songFrames = channel->firstPassEnd;
            }
            if (channel->passesLeft > 0) {
                --channel->passesLeft;
            }
            channel->source->restart();
            restarted = true;
        }
    } catch (const std::exception& e) {
        fail(channel, e.what());
        return false;
    }
    std::lock_guard lock(mMutex);
    if (songFrames > 0) {
        channel->songFrames = songFrames;
    }
    size_t capacity = channel->ringFrames();
    got = std::min(got, capacity - channel->ringCount);
    size_t tail = (channel->ringHead + channel->ringCount) % capacity;
    size_t first = std::min(got, capacity - tail);
    std::copy_n(mScratch.data(), 2 * first, channel->ring.data() + 2 * tail);
    std::copy_n(mScratch.data() + 2 * first, 2 * (got - first), channel->ring.data());
    channel->ringCount += got;
    if (got < frames) {
        channel->sourceEnded = true;
    }
    return true;
}

void Mixer::pump() {
    std::vector<std::shared_ptr<MixerChannel>> ended;
    // Declared outside the locked block, so that dropped channels, with the clips and sources they
    // own, are released after the mutex is.
    std::vector<std::shared_ptr<MixerChannel>> dropped;
    std::vector<std::pair<std::shared_ptr<MixerChannel>, size_t>> songs;
    {
        std::lock_guard lock(mMutex);
        ended.swap(mEnded);
        // The swap left mEnded without capacity, and mix relies on that room to push without
        // allocating.
        mEnded.reserve(AudioDevice::MAX_CHANNELS);
        // Under the mutex no other thread touches these counts: one owner means only the mixer.
        for (auto& c : mChannels) {
            if (c.use_count() == 1) {
                c->live = false;
                dropped.push_back(std::move(c));
            } else if (!c->clip && !c->sourceEnded) {
                songs.emplace_back(c, c->ringFrames() - c->ringCount);
            }
        }
        std::erase(mChannels, nullptr);
    }
    for (const auto& channel : ended) {
        // Only a weak reference is queued: if the game lets go of the channel before the event
        // runs, it gets no completion.
        mQueue.post([weak = std::weak_ptr<MixerChannel>(channel)] {
            if (auto c = weak.lock()) {
                c->complete();
            }
        });
    }
    for (const auto& [channel, space] : songs) {
        fill(channel, space);
    }
}

void Mixer::fail(const std::shared_ptr<MixerChannel>& channel, const std::string& message) {
    {
        std::lock_guard lock(mMutex);
        channel->live = false;
        std::erase(mChannels, channel);
    }
    // A strong reference, unlike for completions, so the error is still reported when playStream
    // has returned null and nobody else holds the channel.
    mQueue.post([channel, message] {
        if (channel->onError) {
            channel->onError(message);
        }
    });
}

void Mixer::stopAll() {
    std::lock_guard lock(mMutex);
    for (const auto& c : mChannels) {
        c->live = false;
    }
    mChannels.clear();
    mEnded.clear();
}

void Mixer::mix(float* out, size_t frames) {
    std::fill_n(out, 2 * frames, 0.0f);
    {
        std::lock_guard lock(mMutex);
        for (auto& c : mChannels) {
            bool ended = c->clip ? mixClip(*c, out, frames) : mixStream(*c, out, frames);
            if (ended) {
                c->live = false;
                // The move leaves a null entry behind, erased after the loop so that the vector
                // does not change while it is walked.
                mEnded.push_back(std::move(c));
            }
        }
        std::erase(mChannels, nullptr);
    }
    for (size_t i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

} // namespace platform
