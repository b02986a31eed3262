#include <gtest/gtest.h>

#include "SynthTestUtil.h"
#include "hixsynth/Mp3Decoder.h"
#include "hixsynth/Mp3Encoder.h"
#include "hixsynth/WavWriter.h"

namespace hixsynth::test {
namespace {

// 3.2 s of smooth tones, so that any seam stands out. The song opens with a rest and its last note is
// held to the very end: a render that did not carry that note's release round to the start would jump.
const char* kLoopSong = "tempo 150\nsteps 2\nloop on\nlevel peak -3\nroom 0.5 0.3\ndelay 3 0.4 0.3\n"
                        "instrument tone\n wave sine\n harmonics 1 0.3\n adsr 0.01 0.1 0.8 0.8\n echo 0.5\n"
                        "pattern P\n tone: . . C4 - E4 - - - G4 - - - C5 - - -\n"
                        "order P\n";
constexpr size_t kLoopFrames = 141120;

// The seam of a loop is as smooth as the signal next to it.
template <typename Sample>
void expectSeamless(const std::vector<Sample>& x, size_t channels, const char* what) {
    long near = kSampleRate / 10;
    for (size_t c = 0; c < channels; ++c) {
        long n = static_cast<long>(x.size() / channels);
        double seam = maxCurvature(x, channels, c, n - 1, n + 1);
        double around =
            std::max(maxCurvature(x, channels, c, n - near, n - 1), maxCurvature(x, channels, c, 1, near));
        EXPECT_LE(seam, around) << what << ", channel " << c;
    }
}

// Error of `decoded` against `pcm` over 64 stereo frames from `start`, in dB of the signal.
double relativeError(const std::vector<int16_t>& pcm, const std::vector<int16_t>& decoded, size_t start) {
    double signal = 0, error = 0;
    for (size_t i = start * 2; i < (start + 64) * 2; ++i) {
        double e = static_cast<double>(decoded[i]) - pcm[i];
        signal += static_cast<double>(pcm[i]) * pcm[i];
        error += e * e;
    }
    return 10 * std::log10(error / signal);
}

TEST(SongTest, LoopIsExactAndSeamless) {
    AudioBuffer audio = renderSong(kLoopSong);
    ASSERT_EQ(audio.frames(), kLoopFrames);
    EXPECT_GT(std::abs(audio.channel(0).front()), 0.001f) << "the last note's tail sounds at the start";
    std::vector<int16_t> pcm = audio.toPcm16();
    expectSeamless(pcm, 2, "rendered loop");
}

TEST(SongTest, OneShotSongGetsItsTail) {
    std::string song = kLoopSong;
    song.replace(song.find("loop on"), 7, "loop off\ntail 1.5");
    AudioBuffer audio = renderSong(song);
    EXPECT_EQ(audio.frames(), kLoopFrames + 66150);
    EXPECT_EQ(audio.channel(0).front(), 0.0f);
    EXPECT_EQ(audio.channel(0).back(), 0.0f);
}

TEST(SongTest, NotesLandOnTheirStepsWithSwing) {
    // 120 bpm, 4 steps a beat: a step is 0.125 s; swing 0.4 delays odd steps by 0.05 s.
    AudioBuffer audio = renderSong("tempo 120\nswing 0.4\nloop off\ntail 0.5\n"
                                   "instrument b\n preset block\n"
                                   "pattern P\n b: x . . x . . . . x - - - . x . .\norder P\n");
    const std::vector<float>& x = audio.channel(0);
    long from = 0;
    for (double t : {0.0, 3 * 0.125 + 0.05, 8 * 0.125, 13 * 0.125 + 0.05}) {
        long onset = onsetAfter(x, from, 0.01);
        EXPECT_NEAR(onset, t * kSampleRate, 20) << "note at " << t;
        from = onset + static_cast<long>(0.09 * kSampleRate);
    }
}

TEST(Mp3Test, DecodesGaplessToTheLoopAndJoinsWithoutAJump) {
    if (Mp3Encoder::findLame().empty()) {
        GTEST_SKIP() << "lame is not installed (Debian package lame); MP3 encoding is not tested";
    }
    AudioBuffer audio = renderSong(kLoopSong);
    std::vector<int16_t> pcm = audio.toPcm16();
    auto path = testDir() / "loop.mp3";
    writeFileAtomically(path.string(), Mp3Encoder::encode(pcm, 2, true, 128));

    DecodedAudio decoded = decodeMp3(path.string());
    ASSERT_EQ(decoded.rate, kSampleRate);
    ASSERT_EQ(decoded.channels, 2);
    ASSERT_EQ(decoded.frames(), kLoopFrames)
        << "gapless decoding drops exactly the encoder's delay and padding";

    // Sample-aligned, and the loop's two ends coded as faithfully as its middle: an encoder that saw
    // silence beyond them would smear its error into the first and last milliseconds.
    double middle = -200;
    for (size_t start : {20000u, 60000u, 100000u}) {
        middle = std::max(middle, relativeError(pcm, decoded.samples, start));
    }
    EXPECT_LT(middle, -15);
    EXPECT_LT(relativeError(pcm, decoded.samples, 0), middle + 1.5) << "start of the loop";
    EXPECT_LT(relativeError(pcm, decoded.samples, kLoopFrames - 64), middle + 1.5) << "end of the loop";
    expectSeamless(decoded.samples, 2, "decoded loop");
}

} // namespace
} // namespace hixsynth::test
