/*
 * Encodes a half-second tone to MP3 in a temporary folder and checks it at two levels: the decoder
 * read directly, and songs played through a mixer. Decoder tests pull frames until a read returns
 * zero. Mixer tests open a song, start a channel and call mix by hand, so a channel's position
 * moves by the frames mixed and not by a clock. Errors and completions are looked at after the
 * queue has been drained, and completions need a pump before that.
 */
#include "platform/sdl/Mp3Decoder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

#include "platform/Error.h"
#include "platform/sdl/SdlMusic.h"
#include "platform/sdl/ToneFiles.h"

using namespace platform;

namespace {

constexpr int kRate = 44100;
// 22050 frames, which is why the tests expect a length of 500 ms.
constexpr size_t kFrames = kRate / 2;

// The decoder counts in frames and the vectors in samples, two to a frame. A block may come back
// partly filled, so just the first 2 * n samples are kept and leftovers of the previous read stay
// out.
std::vector<int16_t> readAll(Mp3Decoder& decoder) {
    std::vector<int16_t> all;
    std::vector<int16_t> block(2 * 1000);
    while (size_t n = decoder.read(block.data(), 1000)) {
        all.insert(all.end(), block.begin(), block.begin() + static_cast<long>(2 * n));
    }
    return all;
}

struct Songs : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hix-music-" + std::to_string(getpid()));
    std::filesystem::path song = dir / "music" / "song.mp3";
    EventQueue queue;
    std::shared_ptr<Mixer> mixer = Mixer::create(queue, kRate);

    void SetUp() override {
        if (!test::haveCommand("lame")) {
            // Skipping here keeps the test body from running. TearDown still runs, and remove_all
            // accepts a folder that was never made.
            GTEST_SKIP() << "lame is not installed: no MP3 to decode";
        }
        std::filesystem::create_directories(dir / "music");
        test::writeToneWav(dir / "song.wav", kRate, kFrames);
        ASSERT_TRUE(test::encodeMp3(dir / "song.wav", song));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The errors a stream reports, once the queue has delivered them.
    std::vector<std::string> errorsOf(const std::shared_ptr<SdlMusic>& music) {
        std::vector<std::string> errors;
        music->onError([&errors](const std::string& why) { errors.push_back(why); });
        queue.drain();
        return errors;
    }
};

} // namespace

TEST_F(Songs, DecodeGaplessAndSeekToTheSample) {
    Mp3Decoder decoder(song, "music/song.mp3", kRate);
    EXPECT_DOUBLE_EQ(decoder.lengthMs(), 500);
    std::vector<int16_t> all = readAll(decoder);
    ASSERT_EQ(all.size(), 2 * kFrames);
    EXPECT_EQ(all[2 * 5000], all[2 * 5000 + 1]); // a mono song plays on both sides
    EXPECT_EQ(decoder.read(all.data(), 10), 0u);

    EXPECT_DOUBLE_EQ(decoder.seekMs(250), 250);
    std::vector<int16_t> part(2 * 1000);
    ASSERT_EQ(decoder.read(part.data(), 1000), 1000u);
    // 250 ms is frame 11025, which begins at sample 22050 of the interleaved data.
    EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin() + 2 * kFrames / 2));
    // A position past the end is cut to the length, and the next read finds nothing left.
    EXPECT_DOUBLE_EQ(decoder.seekMs(9999), 500);
    EXPECT_EQ(decoder.read(part.data(), 1000), 0u);
}

TEST_F(Songs, PlayFromAPositionToTheEndAndComplete) {
    auto music = SdlMusic::open(mixer, queue, song, "music/song.mp3", 100);
    EXPECT_TRUE(errorsOf(music).empty());
    int completions = 0;
    auto channel = music->play(250, 0.5, 0);
    ASSERT_NE(channel, nullptr);
    channel->onComplete([&] { ++completions; });
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    std::vector<float> out(2 * 4410);
    mixer->mix(out.data(), 4410);
    EXPECT_DOUBLE_EQ(channel->position(), 350);
    // 150 ms remain, so two blocks finish the song: 350, 450, then 500 although the last block has
    // room for 50 ms more. The bound of ten turns a channel that never ends into a failure instead
    // of a hang.
    for (int i = 0; i < 10 && channel->playing(); ++i) {
        mixer->pump();
        mixer->mix(out.data(), 4410);
    }
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->position(), 500);
    mixer->pump();
    queue.drain();
    EXPECT_EQ(completions, 1);
    // Each play decodes on its own: a second one starts afresh.
    auto again = music->play(0, 1, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->position(), 0);
}

TEST_F(Songs, UnreadableSongsReportThroughTheQueueAndStaySilent) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the song is opened.
    std::ofstream(dir / "music" / "noise.mp3") << std::string(5000, 'x');
    struct Case {
        std::optional<std::filesystem::path> file;
        std::string path;
        std::string says;
    };
    const Case cases[] = {
        {dir / "music" / "noise.mp3", "music/noise.mp3", "Music music/noise.mp3: not a readable MP3 stream"},
        {dir / "music" / "gone.mp3", "music/gone.mp3", "Music music/gone.mp3: cannot open (No such file"},
        {dir / "music", "music", "Music music: not a readable MP3 stream"},
        {std::nullopt, "../song.mp3", "Music ../song.mp3: refused, the path leaves the data folder"},
    };
    for (const Case& c : cases) {
        auto music = SdlMusic::open(mixer, queue, c.file, c.path, 100);
        EXPECT_TRUE(music->failed()) << c.path;
        EXPECT_EQ(music->play(0, 1, 0), nullptr) << c.path;
        std::vector<std::string> errors = errorsOf(music);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        // Compares the start of the message, as the rest of the "cannot open" text comes from the
        // system.
        EXPECT_EQ(errors[0].rfind(c.says, 0), 0u) << errors[0];
    }
    EXPECT_EQ(mixer->liveChannels(), 0);
}

TEST_F(Songs, ALoopingSongJoinsItsLastSampleToItsFirst) {
    Mp3Decoder decoder(song, "music/song.mp3", kRate);
    std::vector<int16_t> all = readAll(decoder);
    auto music = SdlMusic::open(mixer, queue, song, "music/song.mp3", 100);
    constexpr double kStartMs = 400;
    auto channel = music->play(kStartMs, 1, MusicStream::FOREVER);
    ASSERT_NE(channel, nullptr);
    // Frame 17640, the place of 400 ms.
    const size_t start = kFrames * 4 / 5;
    std::vector<float> out(2 * 4410);
    // Three turns of the song, 0.1 s a block, compared with one straight decode of it. After a
    // seek the decoder may round a sample one step the other way; a gap or a slip is far more.
    for (int block = 0; block < 15; ++block) {
        mixer->pump();
        mixer->mix(out.data(), 4410);
        for (size_t i = 0; i < 4410; ++i) {
            // Block 1 begins at 17640 + 4410 = 22050, which wraps to frame 0. The 15 blocks make
            // 66150 frames, exactly three lengths of the song.
            size_t at = (start + static_cast<size_t>(block) * 4410 + i) % kFrames;
            ASSERT_LE(std::abs(std::lround(out[2 * i] * 32768) - all[2 * at]), 1)
                << "block " << block << " frame " << i;
        }
    }
    EXPECT_TRUE(channel->playing());
    // 400 + 1500 = 1900 ms, which is 400 ms into the current turn.
    EXPECT_NEAR(channel->position(), std::fmod(kStartMs + 1500, 500), 1e-9);
}
