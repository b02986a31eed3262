#include <algorithm>
#include <cctype>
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

// The package holds every sound as Ogg Vorbis encoded from the WAV the synthesiser rendered: it
// decodes (with the game's own decoder, on every backend) to exactly the WAV's samples in number,
// at its rate and channels, and close to them in content.
TEST(AudioContent, EveryPackedSoundIsItsRenderedWavEncoded) {
    auto package =
        platform::Package::parse(platform::readFileBytes(test::gameDir() / "resources.pak"), "resources.pak");
    size_t packedBytes = 0;
    size_t wavBytes = 0;
    for (const auto& row : HixSoundLoader::ROWS) {
        SCOPED_TRACE(row.id);
        std::string name = std::string(row.id).substr(std::string_view("SOUND_").size());
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::vector<uint8_t> wavFile =
            platform::readFileBytes(std::filesystem::path(HIX_BINARY_DIR) / "audio/sounds" / (name + ".wav"));
        std::span<const uint8_t> packed = package->entry(row.asset);
        ASSERT_GE(packed.size(), 4u);
        EXPECT_EQ(std::string(packed.begin(), packed.begin() + 4), "OggS");
        packedBytes += packed.size();
        wavBytes += wavFile.size();

        platform::Pcm wav = platform::decodeSound(wavFile, name + ".wav");
        platform::Pcm ogg = platform::decodeSound(packed, row.id);
        EXPECT_EQ(ogg.frames(), wav.frames());
        EXPECT_EQ(ogg.sampleRate, wav.sampleRate);
        EXPECT_EQ(ogg.channels, wav.channels);
        // The same sound: every 10 ms that is not all but silent is as loud within 3 dB (a
        // perceptual coder keeps what the ear measures, not each sample).
        std::vector<double> packedChannel = channelOf(ogg.samples, ogg.channels, 0);
        std::vector<double> wavChannel = channelOf(wav.samples, wav.channels, 0);
        size_t window = static_cast<size_t>(wav.sampleRate / 100);
        double worst = 0;
        for (size_t at = 0; at + window <= std::min(packedChannel.size(), wavChannel.size()); at += window) {
            double rms = rmsOf(wavChannel, at, window);
            if (rms > 0.01 * kFullScale) {
                worst =
                    std::max(worst, std::abs(hixsynth::toDecibels(rmsOf(packedChannel, at, window) / rms)));
            }
        }
        EXPECT_LE(worst, 3) << "dB apart in the 10 ms that differ most";
    }
    EXPECT_LT(packedBytes * 5, wavBytes) << "compressed to a fifth or less";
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
