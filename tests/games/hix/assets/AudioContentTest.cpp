#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/AudioDecode.h"
#include "platform/FileIo.h"
#include "platform/Package.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/HixMusic.h"
#include "games/hix/resources/HixSoundLoader.h"

#include "hixsynth/AudioBuffer.h"
#include "hixsynth/Level.h"
#include "hixsynth/Mp3Decoder.h"

namespace hix {
namespace {

constexpr double kFullScale = 32768;

// The samples as the synthesiser's own buffer, so that levels are measured as its renders are.
hixsynth::AudioBuffer bufferOf(const std::vector<int16_t>& samples, int channels) {
    hixsynth::AudioBuffer buffer(channels, samples.size() / static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        buffer.channel(
            static_cast<int>(i % static_cast<size_t>(channels)))[i / static_cast<size_t>(channels)] =
            static_cast<float>(samples[i] / kFullScale);
    }
    return buffer;
}

// What a listener hears (the RMS of the loudest 0.4 s) and the peak, in dBFS.
double loudnessOf(const hixsynth::AudioBuffer& buffer) {
    return hixsynth::toDecibels(buffer.loudness(hixsynth::Level::kLoudnessWindow));
}

double peakOf(const hixsynth::AudioBuffer& buffer) {
    return hixsynth::toDecibels(buffer.peak());
}

// One channel of interleaved samples.
std::vector<double> channelOf(const std::vector<int16_t>& samples, int channels, int channel) {
    std::vector<double> x;
    x.reserve(samples.size() / static_cast<size_t>(channels));
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels)) {
        x.push_back(samples[i]);
    }
    return x;
}

double rmsOf(const std::vector<double>& x, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) {
        sum += x[i] * x[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Largest |second difference| over [from, to), indices taken round the loop: a seam that jumps
// shows as a spike far above what the music does next to it.
double curvature(const std::vector<double>& x, long from, long to) {
    long n = static_cast<long>(x.size());
    auto at = [&](long i) { return x[static_cast<size_t>((i % n + n) % n)]; };
    double worst = 0;
    for (long i = from; i < to; ++i) {
        worst = std::max(worst, std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    return worst;
}

// The longest run of samples over [from, to), round the loop, that are all but silent: music that
// goes on across the join never rests on zero for more than a moment.
long longestHush(const std::vector<double>& x, long from, long to) {
    long n = static_cast<long>(x.size());
    long run = 0, longest = 0;
    for (long i = from; i < to; ++i) {
        run = std::abs(x[static_cast<size_t>((i % n + n) % n)]) < 16 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(AudioContent, EverySoundDecodesCleanlyAtItsLevel) {
    auto package =
        platform::Package::parse(platform::readFileBytes(test::gameDir() / "resources.pak"), "resources.pak");
    for (const auto& row : HixSoundLoader::ROWS) {
        SCOPED_TRACE(row.id);
        platform::Pcm pcm = platform::decodeSound(package->entry(row.asset), row.id);
        ASSERT_GT(pcm.frames(), 0u);
        double seconds = pcm.lengthMs() / 1000;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 5.0);

        hixsynth::AudioBuffer buffer = bufferOf(pcm.samples, pcm.channels);
        EXPECT_LE(peakOf(buffer), -0.9) << "clipped or at the ceiling";
        EXPECT_GE(peakOf(buffer), -30) << "nearly silent";
        // Between the quietest clicks and the loudest blasts of the level table, so that no sound
        // is lost under the music (songs sit at -20) or jumps out of the mix.
        double loudness = loudnessOf(buffer);
        EXPECT_GE(loudness, -27);
        EXPECT_LE(loudness, -13);

        // A clean start rises from silence instead of stepping to full level, and the end has
        // faded away, so neither end clicks.
        std::vector<double> x = channelOf(pcm.samples, pcm.channels, 0);
        size_t quarterMs = static_cast<size_t>(pcm.sampleRate / 4000);
        double opening = 0;
        for (size_t i = 0; i < quarterMs; ++i) {
            opening = std::max(opening, std::abs(x[i]));
        }
        EXPECT_LE(std::abs(x.front()), 0.01 * kFullScale);
        EXPECT_LE(opening, 0.5 * buffer.peak() * kFullScale) << "the first quarter millisecond near the peak";
        EXPECT_LE(std::abs(x.back()), 0.01 * kFullScale);
    }
}

TEST(AudioContent, EverySongDecodesAndTheLoopingOnesJoinEndToStart) {
    for (const auto& track : HixMusic::ALL) {
        SCOPED_TRACE(track.file);
        hixsynth::DecodedAudio song = hixsynth::decodeMp3((test::gameDir() / track.file).string());
        ASSERT_EQ(song.rate, 44100);
        ASSERT_EQ(song.channels, 2);
        double seconds = static_cast<double>(song.frames()) / song.rate;
        hixsynth::AudioBuffer buffer = bufferOf(song.samples, song.channels);
        EXPECT_NEAR(loudnessOf(buffer), -20, 1.5);
        EXPECT_LE(peakOf(buffer), -0.9);

        size_t near = static_cast<size_t>(song.rate / 10);
        if (track.id == &HixMusic::WINMUSIC) {
            // Played once as the level fades out over 6 s, and heard to its end.
            EXPECT_LE(seconds, 6.0);
            EXPECT_GE(seconds, 2.0);
            std::vector<double> left = channelOf(song.samples, 2, 0);
            EXPECT_LT(hixsynth::toDecibels(rmsOf(left, left.size() - near, near) / kFullScale), -60)
                << "rings out to silence";
            continue;
        }
        EXPECT_GE(seconds, 15.0);
        EXPECT_LE(seconds, 180.0);
        // The game goes on from the last sample to the first: no step, no drop-out at the join.
        for (int c = 0; c < 2; ++c) {
            std::vector<double> x = channelOf(song.samples, 2, c);
            long n = static_cast<long>(x.size());
            long w = static_cast<long>(near);
            double seam = curvature(x, n - 1, n + 1);
            double around = std::max(curvature(x, n - w, n - 1), curvature(x, 1, w));
            EXPECT_LE(seam, around) << "channel " << c;
            EXPECT_LE(longestHush(x, n - w, n + w), song.rate / 1000)
                << "channel " << c << ": a gap at the join";
        }
    }
}

} // namespace
} // namespace hix
