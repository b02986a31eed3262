/*
 * Parses requirement texts under the source name r and checks the needs they give, the frame
 * counts worked out for interim clips, and the messages for faulty lines. Clip and track lines
 * belong to the animation line before them, so their order in a text carries meaning. Pictures,
 * sounds and effects stand on lines of their own.
 */
#include "hixassets/Requirements.h"

#include <gtest/gtest.h>

#include "framework/TestSupport.h"

namespace hixassets {
namespace {

using framework::test::errorOf;

TEST(RequirementsTest, ReadsEveryKindOfLine) {
    // Text after "--" is a note and is no part of the settings, so it may hold words that would
    // otherwise be refused.
    Requirements r = Requirements::parse("picture IMAGE_A size=46x65 cels=2x3 -- the packet face\n"
                                         "sound SOUND_A min=1.2 max=2.5\n"
                                         "effect PARTICLE_A loops -- an arrow\n"
                                         "animation REANIM_A fps=12 parts=IMAGE_REANIM_A_ -- a zombie\n"
                                         "  clip anim_eat loop rate=36 events=0.14,0.68\n"
                                         "  clip anim_jump hold frames=20\n"
                                         "  track _ground velocity dir=+x\n"
                                         "  track rock draw count=6 image=IMAGE_ROCK -- pebbles\n",
                                         "r");
    ASSERT_EQ(r.pictures().size(), 1u);
    // Settings that may be left out are optionals, dereferenced here because the text gives them.
    EXPECT_EQ(r.pictures()[0].size->width, 46);
    // The cels use the same width and height pair as a size, so height holds the second number of
    // 2x3.
    EXPECT_EQ(r.pictures()[0].cels->height, 3);
    EXPECT_EQ(r.pictures()[0].note, "the packet face");
    EXPECT_EQ(*r.sounds()[0].max, 2.5);
    EXPECT_TRUE(r.effect("PARTICLE_A")->loops);
    const AnimationNeed* a = r.animation("REANIM_A");
    ASSERT_TRUE(a);
    EXPECT_EQ(*a->fps, 12);
    EXPECT_EQ(a->parts, "IMAGE_REANIM_A_");
    ASSERT_EQ(a->clips.size(), 2u);
    // The events are fractions of the clip, kept in the order of the list.
    EXPECT_EQ(a->clips[0].events, (std::vector<double>{0.14, 0.68}));
    // A clip that names no frame count gets 10, whatever its rate; anim_jump asks for 20 and keeps
    // it.
    EXPECT_EQ(a->clips[0].interimFrames(), 10);
    EXPECT_EQ(a->clips[1].interimFrames(), 20);
    ASSERT_EQ(a->tracks.size(), 2u);
    // The direction is stored as a number, with +x as 1.
    EXPECT_EQ(a->tracks[0].direction, 1);
    EXPECT_EQ(a->tracks[1].count, 6);
    EXPECT_EQ(a->tracks[1].image, "IMAGE_ROCK");
}

// Without a bound these clips would have 10 frames. min-frames=16 raises the first to 16 and
// max-frames=4 lowers the second to 4.
TEST(RequirementsTest, InterimClipsKeepWithinTheirBounds) {
    Requirements r = Requirements::parse("animation REANIM_A parts=IMAGE_A\n"
                                         "  clip a die min-frames=16\n"
                                         "  clip b die max-frames=4\n",
                                         "r");
    EXPECT_EQ(r.animation("REANIM_A")->clips[0].interimFrames(), 16);
    EXPECT_EQ(r.animation("REANIM_A")->clips[1].interimFrames(), 4);
}

TEST(RequirementsTest, RefusesMalformedLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip anim_idle loop", "r:1: a clip line belongs under an animation line"},
        {"picture IMAGE_A", "a picture line needs size="},
        {"picture IMAGE_A size=4", "size=4 is not AxB"},
        {"picture IMAGE_A size=4x4 colour=red", "unknown setting 'colour'"},
        {"sound SOUND_A", "a sound line needs length="},
        {"sound SOUND_A length=-1", "length=-1 is not a number of 0 or more"},
        {"effect PARTICLE_A sometimes", "an effect either ends or loops"},
        {"animation REANIM_A\n clip a bounce", "r:2: 'bounce' is not loop, once, hold or die"},
        {"animation REANIM_A\n clip a loop events=0.5,1", "event '1' is not a fraction"},
        {"animation REANIM_A\n clip a loop frames=1", "a played clip needs at least 2 frames"},
        {"animation REANIM_A\n track t show,wiggle", "'wiggle' is not show, hide"},
        {"animation REANIM_A\n track _ground velocity", "a velocity track, and only one, says dir="},
        {"animation REANIM_A\n track t show dir=+x", "a velocity track, and only one, says dir="},
        {"effect PARTICLE_A ends\neffect PARTICLE_A loops", "r:2: PARTICLE_A is already on line 1"},
        {"figure IMAGE_A size=1x1", "unknown line 'figure'"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // Kept in a variable so that a failing row prints the message it got beside the text from
        // the trace.
        std::string error = errorOf([&] { Requirements::parse(text, "r"); });
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

} // namespace
} // namespace hixassets
