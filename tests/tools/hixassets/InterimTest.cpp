/*
 * Makes interim pictures, rigs and sound recipes from small tables and checks that they keep to
 * what the tables ask for. Animations go the whole way: interimRig writes a rig text, the parser
 * and baker turn it into frames, the writers encode it, and the framework's readers load it
 * without pictures. The manifest and the requirements are shared between the tests and never
 * changed.
 */
#include <gtest/gtest.h>

#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/ReanimDefinition.h"
#include "framework/resources/reanimator/ReanimTrack.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

#include "hixanim/AnimWriters.h"
#include "hixanim/Baker.h"
#include "hixanim/RigParser.h"
#include "hixassets/InterimContent.h"
#include "hixassets/InterimPicture.h"

namespace hixassets {
namespace {

// Parsed at the first call and kept to the end of the program, so rows found in it stay valid for
// as long as a test uses them.
const Manifest& manifest() {
    static const Manifest m =
        Manifest::parse("image IMAGE_TOMBSTONES 275x256 4x5 rgb+alpha interim images/t.svg library\n"
                        "image IMAGE_BLANK 8x8 1x1 alpha interim images/b.svg library\n"
                        "image IMAGE_REANIM_ZOMBIE_BODY 38x44 1x1 rgb interim images/z.svg library\n"
                        "image IMAGE_REANIM_ZOMBIE_CONE1 30x40 1x1 rgb interim images/c.svg library\n",
                        "m");
    return m;
}

// anim_walk asks for 6 frames, while anim_eat leaves its count open and gets 10; the ranges in
// expectZombie rest on this. In REANIM_WALLNUT the name _ground is both a clip and a velocity
// track, the case that the test of a played velocity track needs.
const Requirements& needs() {
    static const Requirements r =
        Requirements::parse("animation REANIM_ZOMBIE parts=IMAGE_REANIM_ZOMBIE_\n"
                            "  clip anim_walk loop frames=6\n"
                            "  clip anim_eat loop\n"
                            "  track _ground velocity dir=+x\n"
                            "  track anim_cone1 show,hide image=IMAGE_REANIM_ZOMBIE_CONE1\n"
                            "  track rock draw count=2\n"
                            "animation REANIM_WALLNUT parts=IMAGE_REANIM_ZOMBIE_BODY\n"
                            "  clip anim_idle1 loop frames=3\n"
                            "  clip _ground loop frames=5\n"
                            "  track _ground velocity dir=-x\n",
                            "r");
    return r;
}

TEST(InterimTest, PicturesHaveTheirSizeAndParts) {
    PictureParts t = interimPicture(*manifest().find("IMAGE_TOMBSTONES"));
    EXPECT_EQ(t.rgb.width(), 275);
    EXPECT_EQ(t.rgb.height(), 256);
    EXPECT_FALSE(t.rgb.transparent());
    EXPECT_EQ(t.alpha.width(), 275);
    // Opaque inside a clear border, so the alpha part shows in a contact sheet.
    EXPECT_EQ(t.alpha.getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(t.alpha.getPixel32(100, 100), 0xFFFFFFFFu);
    PictureParts b = interimPicture(*manifest().find("IMAGE_BLANK"));
    // An image with only an alpha part leaves its colour bitmap empty instead of filling it with a
    // plain colour.
    EXPECT_TRUE(b.rgb.empty());
    EXPECT_EQ(b.alpha.width(), 8);
}

TEST(InterimTest, CelsAreOutlinedApart) {
    PictureParts t = interimPicture(*manifest().find("IMAGE_TOMBSTONES"));
    // The cels are 55 x 64: an edge runs along x 54 and x 55, the cel's inside is lighter.
    uint32_t edge = t.rgb.getPixel32(54, 30);
    EXPECT_EQ(t.rgb.getPixel32(55, 30), edge);
    EXPECT_NE(t.rgb.getPixel32(30, 30), edge);
}

TEST(InterimTest, SplittingARenderedPictureMakesOpaqueColourAndGreyAlpha) {
    // The second pixel stays 0, fully clear, and so tests the lower end of the alpha.
    platform::Bitmap picture(2, 1, true, 0);
    picture.setPixel32(0, 0, 0x80FF0000);
    // Only the parts of this row matter here: it has both colour and alpha, while its size of
    // 275x256 is not that of the 2x1 picture.
    const ManifestRow& row = *manifest().find("IMAGE_TOMBSTONES");
    PictureParts parts = splitPicture(picture, row);
    EXPECT_EQ(parts.rgb.getPixel32(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(parts.rgb.getPixel32(0, 0) & 0xFF0000, 0xFF0000u);
    // An alpha of 0x80 becomes the grey 808080, itself opaque. The colour part keeps its full red
    // and is opaque too, so the transparency lives in the alpha part alone.
    EXPECT_EQ(parts.alpha.getPixel32(0, 0), 0xFF808080u);
    EXPECT_EQ(parts.alpha.getPixel32(1, 0), 0xFF000000u);
}

// Reads an animation without its pictures.
const framework::ReanimImageResolver kNoImages = [](const std::string&) {
    return std::shared_ptr<framework::ImageInst>();
};

// The range of a clip as playback finds it: the frames its track is shown on.
std::pair<int, int> rangeOf(const framework::ReanimTrack& track) {
    int first = -1, last = -1;
    for (int i = 0; i < track.numTransforms; ++i) {
        if (track.transforms[static_cast<size_t>(i)].frame >= 0) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return {first, last};
}

// Run on the result of each reader, so both formats have to meet the same expectations.
void expectZombie(const framework::ReanimDefinition& d) {
    auto& walk = d.getTrack("anim_walk");
    auto& eat = d.getTrack("anim_eat");
    EXPECT_EQ(rangeOf(walk), std::make_pair(0, 5));
    EXPECT_EQ(rangeOf(eat), std::make_pair(6, 15));
    auto& ground = d.getTrack("_ground");
    // The ground is compared within each clip by itself, since its direction of +x has to hold in
    // both and not just over the whole timeline.
    for (auto [first, last] : {rangeOf(walk), rangeOf(eat)}) {
        EXPECT_GT(ground.transformAt(last)->tX, ground.transformAt(first)->tX);
    }
    EXPECT_EQ(d.getTrack("anim_cone1").transforms[0].frame, 0);
    int rocks = 0;
    for (const auto& t : d.tracks) {
        // Tracks that share a name can't be counted by looking the name up, so the list is walked;
        // the comparison adds 1 for a match.
        rocks += t->name == "rock";
    }
    EXPECT_EQ(rocks, 2);
}

// The id has to be an animation in needs(), as the result of the lookup is dereferenced unchecked.
// It also serves as the source name for the rig parser.
hixanim::BakedAnimation baked(const char* id) {
    return hixanim::bake(hixanim::RigParser::parse(id, interimRig(*needs().animation(id), manifest())));
}

TEST(InterimTest, AnimationsCarryEveryClipAndTrackInBothFormats) {
    hixanim::BakedAnimation zombie = baked("REANIM_ZOMBIE");
    expectZombie(*framework::ByteReanimDescriptor(hixanim::writeBinary(zombie)).parse(kNoImages));
    std::string xml = hixanim::writeXml(zombie);
    expectZombie(
        *framework::XMLReanimDescriptor(std::vector<uint8_t>(xml.begin(), xml.end())).parse(kNoImages));
}

TEST(InterimTest, APlayedVelocityTrackMovesOnlyThroughItsRoll) {
    auto d = framework::ByteReanimDescriptor(hixanim::writeBinary(baked("REANIM_WALLNUT"))).parse(kNoImages);
    auto& ground = d->getTrack("_ground");
    // anim_idle1 takes frames 0 to 2 and the 5 frames of the _ground clip follow as 3 to 7. Being
    // a clip itself, the track is shown only there, and dir=-x makes its x fall over that range.
    EXPECT_EQ(rangeOf(ground), std::make_pair(3, 7));
    EXPECT_LT(ground.transformAt(7)->tX, ground.transformAt(3)->tX);
    EXPECT_EQ(rangeOf(d->getTrack("anim_idle1")), std::make_pair(0, 2));
}

TEST(InterimTest, SoundRecipesHonourTheirLengths) {
    // The numbers are the shortest and the longest length allowed. A sound without a need gets
    // 0.15; the minimum of 1.2 raises that for SOUND_A, and the maximum of 0.1 lowers it for
    // SOUND_B.
    SoundNeed atLeast{"SOUND_A", std::nullopt, 1.2, 2.5, "", 1};
    SoundNeed atMost{"SOUND_B", std::nullopt, std::nullopt, 0.1, "", 1};
    EXPECT_NE(interimSoundRecipe("SOUND_A", &atLeast).find("\nlength 1.2\n"), std::string::npos);
    // The closing line break matters: without it "length 0.1" would also be found in "length
    // 0.15".
    EXPECT_NE(interimSoundRecipe("SOUND_B", &atMost).find("\nlength 0.1\n"), std::string::npos);
    EXPECT_NE(interimSoundRecipe("SOUND_C", nullptr).find("\nlength 0.15\n"), std::string::npos);
}

} // namespace
} // namespace hixassets
