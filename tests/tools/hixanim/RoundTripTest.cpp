/*
 * Bakes one rig, writes it in both animation formats, reads each result with the framework's own
 * descriptor and compares them frame by frame. The baked animation is the reference for both
 * readers, and their results are also compared with each other. Shown frames must agree in
 * position, angles, scale, alpha and image, while hidden frames follow the rule of their format.
 */
#include <gtest/gtest.h>

#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

#include "AnimTestSupport.h"
#include "hixanim/AnimWriters.h"

namespace hixanim::test {
namespace {

// Something of everything the game's animations use: a hierarchy that turns, scales and fades,
// image switches, hidden parts, tracks sharing a name, a ground track and a looping clip.
const char* kZombie = R"(
fps 12
part _ground
part body   image IMAGE_BODY  pivot 20 40 at 40 80
part head   image IMAGE_HEAD  pivot 15 30 parent body at 22 4
part jaw    image IMAGE_JAW   pivot 2 2   parent head at 10 28
part cone   image IMAGE_CONE1 pivot 12 30 parent head at 15 2 hidden
part rock1  track rock image IMAGE_ROCK at 5 90 scale 0.2 angle 15
part rock2  track rock image IMAGE_ROCK at 60 92 scale 0.25 angle -30 skew 8
part anim_hand parent body at 36 20

clip anim_walk 9 loop
  ground 14.5
  event step 0.5
  key 0 ease inout
    body angle -3
    head angle 4
  key @step ease inout
    body angle 3 y 78
    head angle -4

clip anim_eat 7
  show cone
  event chew 0.14
  key 0
    jaw angle 0
  key @chew ease out
    jaw angle 25 alpha 0.3
  key end
    jaw angle 0 alpha 1
    cone image IMAGE_CONE2

clip anim_death 6
  hide head
  ground 6
  key 0
    body angle 0 alpha 1
  key end ease in
    body angle 91 alpha 0
)";

TEST(HixanimRoundTrip, BothFormatsReadBackAsTheBakedAnimation) {
    BakedAnimation baked = bakeText(kZombie);
    std::string xmlText = writeXml(baked);
    // Resolves every image id to null, so the test needs no picture files. The ids themselves are
    // still compared below through imageId.
    auto none = [](const std::string&) { return std::shared_ptr<framework::ImageInst>(); };
    auto xml =
        framework::XMLReanimDescriptor(std::vector<uint8_t>(xmlText.begin(), xmlText.end())).parse(none);
    auto bin = framework::ByteReanimDescriptor(writeBinary(baked)).parse(none);

    EXPECT_EQ(xml->fps, 12);
    EXPECT_EQ(bin->fps, 12);
    // An assertion and not an expectation, because the loops below index the tracks of both
    // readers by the baked count.
    ASSERT_EQ(xml->numTracks, static_cast<int>(baked.tracks.size()));
    ASSERT_EQ(bin->numTracks, xml->numTracks);
    EXPECT_EQ(bin->trackNameMap.size(), xml->trackNameMap.size());
    // Equal map sizes together with a lookup of each XML name in the binary map prove that both
    // hold the same names; at throws if one is absent.
    for (const auto& [name, track] : xml->trackNameMap) {
        EXPECT_EQ(bin->trackNameMap.at(name)->name, track->name);
    }
    int shownFrames = 0;
    for (size_t t = 0; t < baked.tracks.size(); ++t) {
        const BakedTrack& expected = baked.tracks[t];
        const framework::ReanimTrack& x = *xml->tracks[t];
        const framework::ReanimTrack& b = *bin->tracks[t];
        ASSERT_EQ(x.name, expected.name);
        ASSERT_EQ(b.name, expected.name);
        // The clips follow one another on a single timeline that all tracks share: 9 + 7 + 6 = 22
        // frames.
        ASSERT_EQ(x.numTransforms, 22);
        ASSERT_EQ(b.numTransforms, 22);
        for (size_t f = 0; f < expected.frames.size(); ++f) {
            SCOPED_TRACE(expected.name + " frame " + std::to_string(f));
            const BakedFrame& e = expected.frames[f];
            const framework::ReanimTransform& xf = x.transforms[f];
            const framework::ReanimTransform& bf = b.transforms[f];
            ASSERT_EQ(xf.isShown(), e.shown);
            ASSERT_EQ(bf.isShown(), e.shown);
            if (!e.shown) {
                // As the formats define: neutral in the binary one, inherited in the XML one.
                EXPECT_EQ(bf.alpha, 0);
                EXPECT_EQ(bf.matrix, platform::Matrix::identity());
                // Frame 0 has no earlier frame to inherit from, so the XML matrix is left
                // unchecked there.
                if (f > 0) {
                    EXPECT_EQ(xf.matrix, x.transforms[f - 1].matrix);
                }
                continue;
            }
            ++shownFrames;
            for (const framework::ReanimTransform* r : {&xf, &bf}) {
                EXPECT_EQ(r->tX, e.x);
                EXPECT_EQ(r->tY, e.y);
                // The comparison is exact, without a tolerance, so the baked angle first goes
                // through the same storedAngle conversion for both readers.
                EXPECT_EQ(r->kX, framework::XMLReanimDescriptor::storedAngle(e.kx));
                EXPECT_EQ(r->kY, framework::XMLReanimDescriptor::storedAngle(e.ky));
                EXPECT_EQ(r->sX, e.sx);
                EXPECT_EQ(r->sY, e.sy);
                EXPECT_EQ(r->alpha, e.alpha);
                EXPECT_EQ(r->imageId, e.image);
            }
            EXPECT_EQ(xf.matrix, bf.matrix);
        }
    }
    // Hidden frames skip the field comparisons, so an animation that came out hidden throughout
    // would pass without this count. The 3 clips and 8 parts make 11 tracks of 22 frames, 242 in
    // all.
    EXPECT_GT(shownFrames, 150);
    // Clip tracks come first, at 0 to 2, then the parts in the order of the rig, which puts rock1
    // at 8 and rock2 at 9. Where tracks share a name, the map must lead to the later one in both
    // formats.
    EXPECT_EQ(xml->trackNameMap.at("rock"), xml->tracks[9].get()) << "the second of the two rocks";
    EXPECT_EQ(bin->trackNameMap.at("rock"), bin->tracks[9].get());
}

} // namespace
} // namespace hixanim::test
