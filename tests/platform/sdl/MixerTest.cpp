/*
 * Runs the sound mixer by hand, without a sound device, and checks samples, positions and reports.
 * Clips and songs play on channels; `mix()` does the audio thread's part and moves them on, while
 * `pump()` decodes more of the songs and queues what has to be reported. Callbacks reach the game
 * only when the queue is drained, so the tests call `betweenFrames()` before they expect one.
 * Output is interleaved stereo: frame i lies at `out[2 * i]` and `out[2 * i + 1]`.
 */
#include "platform/sdl/Mixer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "platform/Error.h"

using namespace platform;

namespace {

// At 1000 frames a second, one frame is one millisecond.
constexpr int kRate = 1000;

// The default value 16384 is half of 32768, so a clip at full volume gives 0.5, on both sides
// although it is mono.
std::shared_ptr<const MixerClip> clip(size_t frames, int16_t value = 16384) {
    Pcm pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 1;
    pcm.samples.assign(frames, value);
    return std::make_shared<MixerClip>(pcm, kRate, "test");
}

// A song whose left samples count its frames and whose right samples are their negatives.
class CountingSource : public StreamSource {
public:
    // `from` is where the source stands at first, for a song begun part way in; `restart()` goes
    // back to 0, not to `from`.
    CountingSource(size_t total, std::optional<size_t> failAfter = std::nullopt, size_t from = 0)
        : mTotal(total), mFailAfter(failAfter), mNext(from) {}
    size_t read(int16_t* out, size_t frames) override {
        // Checked once, at the start of a read: the read that reaches this frame still succeeds
        // and the next one throws.
        if (mFailAfter && mNext >= *mFailAfter) {
            throw Error("Music test: damaged frame");
        }
        // The count falls short at the end of the song and is 0 after it, which is how the mixer
        // learns that the song is over.
        size_t n = std::min(frames, mTotal - mNext);
        for (size_t i = 0; i < n; ++i, ++mNext) {
            out[2 * i] = static_cast<int16_t>(mNext);
            out[2 * i + 1] = static_cast<int16_t>(-static_cast<int>(mNext));
        }
        return n;
    }
    void restart() override { mNext = 0; }

private:
    size_t mTotal;
    std::optional<size_t> mFailAfter;
    size_t mNext = 0;
};

struct MixerFixture : ::testing::Test {
    EventQueue queue;
    std::shared_ptr<Mixer> mixer = Mixer::create(queue, kRate);
    std::vector<float> out;

    // What the runtime does between frames: the mixer reports, then the queue delivers.
    void betweenFrames() {
        // With the two calls swapped, an end found by `pump()` would wait in the queue until the
        // next round.
        mixer->pump();
        queue.drain();
    }
    void mix(size_t frames) {
        // -9 lies outside the range of mixed sound, so a sample that `mix()` leaves unwritten
        // shows up in the checks.
        out.assign(2 * frames, -9);
        mixer->mix(out.data(), frames);
    }
    std::shared_ptr<AudioChannel> playCounting(const std::shared_ptr<const MixerClip>& c, double startMs,
                                               int loops, int& completions) {
        auto channel = mixer->play(c, startMs, loops, 1);
        if (channel) {
            channel->onComplete([&completions] { ++completions; });
        }
        return channel;
    }
};

} // namespace

TEST_F(MixerFixture, StartsAtAnOffsetAndCountsPositionInFrames) {
    int completions = 0;
    // From 30, a block of 50 frames leads to 80 and leaves 20 frames for the next block. The
    // position then stays at 100, the clip's length, and does not count the silence.
    auto channel = playCounting(clip(100), 30, 0, completions);
    EXPECT_DOUBLE_EQ(channel->position(), 30);
    mix(50);
    EXPECT_DOUBLE_EQ(channel->position(), 80);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[99], 0.5f);
    mix(50); // 20 frames of sound, then silence
    EXPECT_FLOAT_EQ(out[2 * 19], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 20], 0.0f);
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    EXPECT_EQ(completions, 0);
    betweenFrames();
    EXPECT_EQ(completions, 1);
    mix(50);
    betweenFrames();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mixer->liveChannels(), 0);
}

TEST_F(MixerFixture, LoopsRestartFromTheBeginningAndCompleteOnce) {
    int completions = 0;
    // Two loops are two repeats after the first pass, and only that pass starts at 30: 10 + 40 +
    // 40 = 90 frames, which the blocks of 15, 35 and 40 use up exactly.
    auto channel = playCounting(clip(40), 30, 2, completions);
    mix(15);
    EXPECT_DOUBLE_EQ(channel->position(), 5); // 10 frames to the end, then 5 into the first repeat
    mix(35);
    EXPECT_DOUBLE_EQ(channel->position(), 0); // the first repeat ended exactly here
    EXPECT_TRUE(channel->playing());
    mix(40);
    EXPECT_FALSE(channel->playing());
    EXPECT_FLOAT_EQ(out[2 * 39], 0.5f);
    betweenFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerFixture, StartAtOrBeyondTheEndCompletesAtOnce) {
    int completions = 0;
    // The start is held to the clip's length, 10. Nothing is heard, but the completion is still
    // reported, so a game waiting for it goes on.
    auto channel = playCounting(clip(10), 500, 0, completions);
    EXPECT_DOUBLE_EQ(channel->position(), 10);
    mix(5);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    betweenFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerFixture, VolumeScalesAndMixesAddUpAndClip) {
    auto quiet = mixer->play(clip(100), 0, 0, 0.25);
    auto loud = mixer->play(clip(100), 0, 0, 1);
    // 0.5 * 0.25 + 0.5 * 1 = 0.625.
    mix(10);
    EXPECT_FLOAT_EQ(out[0], 0.625f);
    EXPECT_FLOAT_EQ(out[1], 0.625f);
    // Volumes above 1 are taken as 1.
    quiet->setVolume(7);
    EXPECT_DOUBLE_EQ(quiet->volume(), 1);
    mix(10);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // 0.5 + 0.5
    auto third = mixer->play(clip(100), 0, 0, 1);
    mix(10);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // clamped
    // NaN has to become 0 here: in the mix it would turn the sum of all channels into NaN.
    third->setVolume(std::nan(""));
    EXPECT_DOUBLE_EQ(third->volume(), 0);
}

TEST_F(MixerFixture, StoppedChannelsFreezeAndNeverComplete) {
    int completions = 0;
    auto channel = playCounting(clip(100), 0, 0, completions);
    mix(25);
    // The position freezes at 25. The next block would have carried the clip to its end, but a
    // stopped channel has no completion to report.
    channel->stop();
    mix(100);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_DOUBLE_EQ(channel->position(), 25);
    EXPECT_FALSE(channel->playing());
    betweenFrames();
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerFixture, RefusesChannelsBeyondTheCap) {
    // Holding the channels matters: a dropped channel gives up its place, and the cap would not be
    // reached.
    std::vector<std::shared_ptr<AudioChannel>> channels;
    for (int i = 0; i < AudioDevice::MAX_CHANNELS; ++i) {
        channels.push_back(mixer->play(clip(100), 0, 0, 1));
        ASSERT_NE(channels.back(), nullptr);
    }
    EXPECT_EQ(mixer->play(clip(100), 0, 0, 1), nullptr);
    EXPECT_EQ(mixer->playStream(std::make_unique<CountingSource>(100), 0, 1, 0, 0, nullptr), nullptr);
    // Stopping makes room at once, with no `pump()` in between, unlike a channel that ends by
    // itself.
    channels[3]->stop();
    channels.push_back(mixer->play(clip(100), 0, 0, 1));
    EXPECT_NE(channels.back(), nullptr);
    // A channel that has ended keeps its place until its completion is reported.
    mix(100);
    EXPECT_EQ(mixer->liveChannels(), 0);
    EXPECT_EQ(mixer->play(clip(100), 0, 0, 1), nullptr);
    betweenFrames();
    EXPECT_NE(mixer->play(clip(100), 0, 0, 1), nullptr);
}

TEST_F(MixerFixture, DroppingAChannelSilencesItAndCancelsItsCompletion) {
    int completions = 0;
    playCounting(clip(100), 0, 0, completions); // the game keeps nothing
    auto kept = playCounting(clip(10), 0, 0, completions);
    mix(20);
    kept.reset(); // ended on the audio thread, dropped before it was reported
    betweenFrames();
    mix(20);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_EQ(mixer->liveChannels(), 0);
    betweenFrames();
    EXPECT_EQ(completions, 0);

    // Stopped after its end but before the report: no completion either.
    auto stopped = playCounting(clip(10), 0, 0, completions);
    mix(20);
    stopped->stop();
    betweenFrames();
    EXPECT_EQ(completions, 0);
}

TEST(MixerClip, ResamplesOnceToTheMixerRate) {
    Pcm pcm;
    // Three stereo frames at 500 a second last 6 ms, which makes 6 frames at 1000. Output frame 1
    // falls between two input frames: left (0 + 1000) / 2 = 500, right (100 + 1100) / 2 = 600.
    pcm.sampleRate = 500;
    pcm.channels = 2;
    pcm.samples = {0, 100, 1000, 1100, 2000, 2100};
    MixerClip c(pcm, 1000, "test");
    EXPECT_EQ(c.frames(), 6u);
    EXPECT_DOUBLE_EQ(c.lengthMs(), 6);
    EXPECT_EQ(c.samples()[2], 500); // halfway between the first two left samples
    EXPECT_EQ(c.samples()[3], 600);
    EXPECT_EQ(c.samples()[4], 1000);

    // A few bytes a second stretched to the device rate must not turn into gigabytes.
    Pcm slow;
    slow.sampleRate = 1000;
    slow.channels = 1;
    // 601 seconds of sound, which would grow from 601000 frames to about 26.5 million at 44100 a
    // second.
    slow.samples.assign(601 * 1000, 0);
    EXPECT_THROW(MixerClip(slow, 44100, "slow"), Error);
}

TEST_F(MixerFixture, SongsPlayWhatIsDecodedAheadAndWaitOnAnUnderrun) {
    int completions = 0;
    // The start of 100 only sets the position; the source is not moved and its first frame is
    // still 0. The position therefore runs from 100 to 100 + 5000. The 50 is how many milliseconds
    // to decode ahead.
    auto channel = mixer->playStream(std::make_unique<CountingSource>(5000), 100, 1, 50, 0, nullptr);
    channel->onComplete([&] { ++completions; });
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    mix(60); // 50 frames were decoded before play returned
    EXPECT_FLOAT_EQ(out[2 * 49], 49 / 32768.0f);
    EXPECT_FLOAT_EQ(out[2 * 49 + 1], -49 / 32768.0f);
    // The 10 frames of silence are not counted in the position, and running dry is not taken for
    // the end: the song goes on with frame 50 after the next `pump()`.
    EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);
    EXPECT_DOUBLE_EQ(channel->position(), 150);
    EXPECT_TRUE(channel->playing());
    mixer->pump();
    mix(10);
    EXPECT_FLOAT_EQ(out[0], 50 / 32768.0f);
    EXPECT_DOUBLE_EQ(channel->position(), 160);
    // The limit on rounds makes a song that does not end fail the checks below instead of hanging
    // the test.
    for (int i = 0; i < 10 && channel->playing(); ++i) {
        mixer->pump();
        mix(1000);
    }
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->position(), 5100);
    betweenFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerFixture, ASongThatFailsReportsThroughTheQueueAndGoesSilent) {
    std::vector<std::string> errors;
    int completions = 0;
    auto channel = mixer->playStream(std::make_unique<CountingSource>(5000, 100), 0, 1, 80, 0,
                                     [&](const std::string& why) { errors.push_back(why); });
    channel->onComplete([&] { ++completions; });
    mix(50);
    mixer->pump(); // decodes to frame 100, then the next pump meets the damage
    mix(50);
    mixer->pump();
    // The channel is already silent, but the error waits in the queue, so the game's callback is
    // not run from inside `pump()`. A failed song reports its error and no completion.
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(channel->playing());
    mix(10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    betweenFrames();
    EXPECT_EQ(errors, std::vector<std::string>{"Music test: damaged frame"});
    EXPECT_EQ(completions, 0);

    // Failing while the start is buffered refuses the play.
    EXPECT_EQ(mixer->playStream(std::make_unique<CountingSource>(5000, 0), 0, 1, 80, 0,
                                [&](const std::string& why) { errors.push_back(why); }),
              nullptr);
    betweenFrames();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(mixer->liveChannels(), 0);
}

TEST_F(MixerFixture, ASongBufferIsBoundedWhateverIsAsked) {
    // At one frame a millisecond, 1e12 ms would be 1e12 frames of memory. Mixing one frame more
    // than the bound runs dry, so the position stops at exactly MAX_BUFFER_MS.
    auto channel = mixer->playStream(std::make_unique<CountingSource>(1u << 30), 0, 1, 1e12, 0, nullptr);
    ASSERT_NE(channel, nullptr);
    mix(static_cast<size_t>(Mixer::MAX_BUFFER_MS + 1));
    EXPECT_DOUBLE_EQ(channel->position(), Mixer::MAX_BUFFER_MS);
}

TEST_F(MixerFixture, ALoopingSongGoesOnFromItsStartWithoutAGap) {
    int completions = 0;
    // The source stands at frame 30 to match the start position. Later passes begin at 0, so frame
    // i of the output must be (30 + i) % 100. Each block of 40 fits in the 50 frames decoded
    // ahead.
    auto channel = mixer->playStream(std::make_unique<CountingSource>(100, std::nullopt, 30), 30, 1, 50,
                                     MusicStream::FOREVER, nullptr);
    channel->onComplete([&] { ++completions; });
    std::vector<int> heard;
    for (int block = 0; block < 12; ++block) {
        mixer->pump();
        mix(40);
        for (size_t i = 0; i < 40; ++i) {
            // Undoes the mixer's division by 32768, which gives back the source's frame number.
            heard.push_back(static_cast<int>(std::lround(out[2 * i] * 32768)));
        }
    }
    for (size_t i = 0; i < heard.size(); ++i) {
        ASSERT_EQ(heard[i], static_cast<int>((30 + i) % 100)) << i;
    }
    EXPECT_DOUBLE_EQ(channel->position(), (30 + 480) % 100);
    EXPECT_TRUE(channel->playing());
    betweenFrames();
    EXPECT_EQ(completions, 0);

    // A count of loops: two passes, then the song ends at its length.
    auto twice = mixer->playStream(std::make_unique<CountingSource>(100), 0, 1, 500, 1, nullptr);
    twice->onComplete([&] { ++completions; });
    // The endless song is stopped so that only `twice` is heard in the samples below.
    channel->stop();
    mix(150);
    EXPECT_DOUBLE_EQ(twice->position(), 50);
    EXPECT_FLOAT_EQ(out[2 * 149], 49 / 32768.0f);
    mix(100);
    EXPECT_FALSE(twice->playing());
    EXPECT_DOUBLE_EQ(twice->position(), 100);
    EXPECT_FLOAT_EQ(out[2 * 49], 99 / 32768.0f);
    EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);
    betweenFrames();
    EXPECT_EQ(completions, 1);

    // A song with nothing in it ends, loop or not.
    auto empty =
        mixer->playStream(std::make_unique<CountingSource>(0), 0, 1, 50, MusicStream::FOREVER, nullptr);
    // Restarting an empty source yields no frames however often it is done, so looping forever has
    // to give way to ending.
    mix(10);
    EXPECT_FALSE(empty->playing());
}
