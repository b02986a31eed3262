/*
 * Renders short recipes and measures the samples, since sound cannot be compared with a
 * written-out result. The tests cover length and level, the moments at which voices start,
 * repeatability for a given seed, and each preset at three pitches. Most go through renderSound
 * and so see the finished, levelled sound, while the preset test calls NoteRenderer directly and
 * sees a single raw note.
 */
#include <gtest/gtest.h>

#include "SynthTestUtil.h"
#include "hixsynth/InstrumentSpec.h"
#include "hixsynth/NoteRenderer.h"

namespace hixsynth::test {
namespace {

// The text that follows the level directive, with the value to expect. The peak flag says how the
// result is measured, which need not be the measure the text asks for.
struct LevelCase {
    const char* level;
    bool peak;
    double db;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.level;
}

class SoundLevelTest : public ::testing::TestWithParam<LevelCase> {};

// The recipe is deliberately busy, with two channels, room, panning and a late second voice, so
// that length and level must hold for the final mix and not for one voice alone.
TEST_P(SoundLevelTest, StatedLengthAndLevel) {
    const LevelCase& c = GetParam();
    AudioBuffer audio =
        renderSound(std::string("length 0.65\nlevel ") + c.level +
                    "\nchannels 2\nroom 0.4 0.3\n"
                    "voice\n wave saw\n note A3\n filter lowpass 0:3000,0.5:400\n adsr 0.01 0.2 0.5 0.3\n"
                    " pan -0.5\n"
                    "voice\n at 0.1\n wave noise\n filter bandpass 2000 2\n adsr 0.001 0.1 0 0.05\n");
    EXPECT_EQ(audio.frames(), 28665u); // 0.65 s
    EXPECT_EQ(audio.channels(), 2);
    double measured = c.peak ? audio.peak() : audio.loudness(Level::kLoudnessWindow);
    EXPECT_NEAR(toDecibels(measured), c.db, 0.05);
    // The ceiling applies whichever measure was asked for; the small allowance covers float
    // rounding.
    EXPECT_LE(audio.peak(), fromDecibels(Level::kCeilingDb) + 1e-6);
    for (int ch = 0; ch < 2; ++ch) {
        EXPECT_EQ(audio.channel(ch).front(), 0.0f) << "a sound starts from silence";
        EXPECT_EQ(audio.channel(ch).back(), 0.0f) << "a sound fades to silence at its end";
    }
}

// The last case asks for a loudness but is measured by its peak, because the ceiling stops the
// gain before that loudness is reached.
INSTANTIATE_TEST_SUITE_P(Levels, SoundLevelTest,
                         ::testing::Values(LevelCase{"peak -3", true, -3}, LevelCase{"peak -12", true, -12},
                                           LevelCase{"loudness -20", false, -20},
                                           // out of reach below the ceiling: held at the ceiling
                                           LevelCase{"loudness -1", true, Level::kCeilingDb}));

TEST(SoundRenderTest, VoicesStartOnTheirBeats) {
    // Three clicks 0.6 s apart, as a count-in needs them, and a voice placed by 'at'.
    AudioBuffer audio = renderSound("length 2\nvoice\n preset block\n note C5\n repeat 3 0.6\n"
                                    "voice\n at 1.9\n preset block\n note G5\n");
    const std::vector<float>& x = audio.channel(0);
    long from = 0;
    for (double beat : {0.0, 0.6, 1.2, 1.9}) {
        long onset = onsetAfter(x, from, 0.01);
        // 20 samples are less than half a millisecond at 44100 Hz.
        EXPECT_NEAR(onset, beat * kSampleRate, 20) << "beat at " << beat;
        // Skips the rest of the click just found so that its tail is not taken for the next onset.
        // 0.3 s is half of the smallest gap between beats, 0.6 s, so the next one cannot be
        // missed.
        from = onset + static_cast<long>(0.3 * kSampleRate);
    }
}

TEST(SoundRenderTest, SameRecipeSameSamples) {
    const char* recipe = "length 0.3\nseed 9\nvoice\n wave noise\n freq 0:3000,0.3:200\n babble 8 4\n";
    AudioBuffer a = renderSound(recipe);
    AudioBuffer b = renderSound(recipe);
    EXPECT_EQ(a.channel(0), b.channel(0));
    // The recipe already holds seed 9; the different samples show that the later seed line counts,
    // even after a voice.
    AudioBuffer c = renderSound(std::string(recipe) + "seed 10\n");
    EXPECT_NE(a.channel(0), c.channel(0)) << "the seed picks the noise";
}

// Every preset sounds, stays finite and starts without a click, whatever note it is given.
TEST(PresetTest, EveryPresetPlaysCleanly) {
    for (const std::string& name : presetNames()) {
        SourceText text = SourceText::fromString("p.txt", "length 1\nvoice\n preset " + name + "\n");
        SoundRecipe recipe = SoundRecipe::parse(text);
        for (double freq : {55.0, 440.0, 2000.0}) {
            Note note{freq, 0.3, 1.0, 7};
            std::vector<float> x = NoteRenderer::render(recipe.voices[0].instrument, note, 1.0);
            ASSERT_FALSE(x.empty()) << name;
            double peak = 0;
            for (float s : x) {
                // Must come before the peak is updated: a comparison with NaN is false, so
                // std::max would keep the old peak and hide the bad sample.
                ASSERT_TRUE(std::isfinite(s)) << name;
                peak = std::max(peak, static_cast<double>(std::abs(s)));
            }
            EXPECT_GT(peak, 0.01) << name << " at " << freq << " Hz";
            // A raw note has not been through the level step and may pass full scale, so this
            // bound catches runaway gain and not ordinary loudness.
            EXPECT_LT(peak, 8.0) << name << " at " << freq << " Hz";
            // Measured against the note's own peak, so quiet and loud presets are held to the same
            // one percent.
            EXPECT_LT(std::abs(x.front()), 0.01 * peak) << name << " starts with a click";
        }
    }
}

} // namespace
} // namespace hixsynth::test
