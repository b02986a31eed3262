/*
 * Feeds hand-written XML text and hand-built binary records through their two descriptors and
 * checks the resulting definitions value by value. Both parsers take the input at construction and
 * an image resolver at parse time; the resolver counts the instances it hands out, which shows
 * where frames share an image and where they get their own. XML frames inherit what they leave out
 * from the frame before, while binary records inherit nothing but an image id. The last test calls
 * fillInFrom directly, without a parser.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "platform/Bytes.h"
#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/ReanimTestSupport.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

using framework::ByteReanimDescriptor;
using framework::ReanimDefinition;
using framework::ReanimTrack;
using framework::ReanimTransform;
using framework::XMLReanimDescriptor;
using framework::test::errorOf;
using framework::test::ShownFrame;
using framework::test::SolidImages;

namespace {

// Written by hand from the format: a range marker, a sprout that appears on frame 4, two tracks
// sharing a name, and the odd cases of the format.
const char* kSproutXml = R"(<?xml version="1.0"?>
<reanim>
  <fps>12</fps>
  <track><name>anim_sprout</name>
    <t><f>0</f></t><t/><t/><t/><t/><t/><t/><t/><t/>
  </track>
  <track><name>sprout</name>
    <t><f>-1</f></t><t/><t/><t/>
    <t><x>2.8</x><y>17.2</y><sx>0.134</sx><sy>0.025</sy><f>0</f><i>IMAGE_REANIM_SPROUT_BODY</i></t>
    <t><x>1.0</x><y>11.6</y><sx>0.452</sx><sy>0.304</sy></t>
    <t><x>0.6</x><y>5.1</y><sx>0.569</sx><sy>0.624</sy></t>
    <t><y>-0.9</y><sx>0.582</sx><sy>0.924</sy></t>
    <t><x>-1.0</x><y>2.6</y><sx>0.800</sx><sy>0.772</sy><a>0.5</a><f>-1</f></t>
  </track>
  <track><name>rock</name>
    <t><x>abc</x><kx>15.0</kx><ky>15.0</ky><sx>0.200</sx><sy>0.200</sy><f>0</f><colour>red</colour></t>
    <t><x>+3</x><kx>84.5</kx><ky>82.5</ky><i> IMAGE_ROCK </i></t>
    <t><kx>0</kx><x>1e1</x></t>
  </track>
  <track><name>rock</name>
    <t></t>
  </track>
</reanim>
)";

struct Expected {
    double tX, tY, sX, sY, frame;
    bool image;
};

TEST(XMLReanimDescriptor, ReadsTracksAndInheritsWhatAFrameLeavesOut) {
    SolidImages images;
    images.looks["IMAGE_REANIM_SPROUT_BODY"] = {4, 4, 0xFF00FF00};
    images.looks["IMAGE_ROCK"] = {2, 2, 0xFF808080};
    auto def = XMLReanimDescriptor(framework::test::bytesOf(kSproutXml)).parse(images.resolver());

    EXPECT_EQ(def->fps, 12);
    ASSERT_EQ(def->numTracks, 4);
    ASSERT_EQ(def->tracks.size(), 4u);
    // Both tracks named rock stay in the list, while the map keeps the later one, index 3.
    EXPECT_EQ(def->trackNameMap.at("rock"), def->tracks[3].get());

    const ReanimTrack& marker = *def->tracks[0];
    // Eight of the nine frames are empty elements, so their frame value of 0 comes from the first;
    // position, scale and alpha are set nowhere and take the defaults.
    EXPECT_EQ(marker.numTransforms, 9);
    for (const ReanimTransform& t : marker.transforms) {
        EXPECT_EQ(t.frame, 0);
        EXPECT_EQ(t.tX, 0);
        EXPECT_EQ(t.sX, 1);
        EXPECT_EQ(t.alpha, 1);
        EXPECT_FALSE(t.image);
    }

    const ReanimTrack& sprout = *def->tracks[1];
    // Rows 0 to 3 are hidden and otherwise at the defaults. Row 7 gives no x, so it repeats the
    // 0.6 of row 6, while its y of -0.9 is its own.
    Expected rows[] = {{0, 0, 1, 1, -1, false},
                       {0, 0, 1, 1, -1, false},
                       {0, 0, 1, 1, -1, false},
                       {0, 0, 1, 1, -1, false},
                       {2.8, 17.2, 0.134, 0.025, 0, true},
                       {1.0, 11.6, 0.452, 0.304, 0, true},
                       {0.6, 5.1, 0.569, 0.624, 0, true},
                       {0.6, -0.9, 0.582, 0.924, 0, true},
                       {-1.0, 2.6, 0.8, 0.772, -1, true}};
    ASSERT_EQ(sprout.transforms.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const ReanimTransform& t = sprout.transforms[i];
        EXPECT_EQ(t.tX, rows[i].tX);
        EXPECT_EQ(t.tY, rows[i].tY);
        EXPECT_EQ(t.sX, rows[i].sX);
        EXPECT_EQ(t.sY, rows[i].sY);
        EXPECT_EQ(t.frame, rows[i].frame);
        EXPECT_EQ(t.kX, 0);
        EXPECT_EQ(t.matrix.tx, rows[i].tX);
        EXPECT_EQ(t.matrix.d, rows[i].sY);
        EXPECT_EQ(t.image != nullptr, rows[i].image);
    }
    // One instance for the frame that names the image, shared by the frames that inherit it; a
    // hidden frame keeps what it inherits.
    EXPECT_EQ(images.made, 2);
    EXPECT_EQ(sprout.transforms[8].image, sprout.transforms[4].image);
    EXPECT_EQ(sprout.transforms[8].imageId, "IMAGE_REANIM_SPROUT_BODY");
    EXPECT_EQ(sprout.transforms[8].alpha, 0.5);
    EXPECT_EQ(sprout.transforms[7].alpha, 1);

    const ReanimTrack& rock = *def->tracks[2];
    // This is the track's first frame, so there is nothing earlier to repeat and the unreadable x
    // ends at the default 0.
    EXPECT_EQ(rock.transforms[0].tX, 0) << "a value that is not a number repeats the one before";
    // XML angles are degrees and are stored as negated radians: 15 becomes -15 * pi / 180 =
    // -0.2618.
    EXPECT_EQ(rock.transforms[0].kX, -0.2617993877991494);
    EXPECT_EQ(rock.transforms[0].kY, -0.2617993877991494);
    // With k = -0.2618 and scale 0.2, a and d are cos(k) * 0.2 = 0.9659 * 0.2 = 0.1932, b is
    // -sin(k) * 0.2 = 0.0518 and c is sin(k) * 0.2 = -0.0518.
    EXPECT_NEAR(rock.transforms[0].matrix.a, 0.1932, 5e-5);
    EXPECT_NEAR(rock.transforms[0].matrix.b, 0.0518, 5e-5);
    EXPECT_NEAR(rock.transforms[0].matrix.c, -0.0518, 5e-5);
    EXPECT_NEAR(rock.transforms[0].matrix.d, 0.1932, 5e-5);
    EXPECT_FALSE(rock.transforms[0].image);
    // The plus sign in +3 is accepted, the scale is inherited from frame 0, and the blanks around
    // the image id are trimmed before it is looked up.
    EXPECT_EQ(rock.transforms[1].tX, 3);
    EXPECT_EQ(rock.transforms[1].kX, -1.4748032179352084);
    EXPECT_EQ(rock.transforms[1].kY, -1.4398966328953218);
    EXPECT_EQ(rock.transforms[1].sX, 0.2);
    EXPECT_EQ(rock.transforms[1].imageId, "IMAGE_ROCK");
    EXPECT_EQ(rock.transforms[2].kX, 0);
    EXPECT_EQ(rock.transforms[2].kY, -1.4398966328953218);
    EXPECT_EQ(rock.transforms[2].tX, 10);

    // Inheritance stops at the end of a track: the second rock starts from the defaults, not from
    // the first one's last frame, which had scale 0.2 and frame 0.
    const ReanimTransform& empty = def->tracks[3]->transforms[0];
    EXPECT_EQ(empty.frame, -1);
    EXPECT_EQ(empty.sY, 1);
    EXPECT_EQ(empty.alpha, 1);
}

// The closing reanim tag arrives while track is still open, and the message has to mention a line.
// Input of no bytes must raise an error too, not give an empty definition.
TEST(XMLReanimDescriptor, ReportsTextThatIsNotXml) {
    XMLReanimDescriptor broken(framework::test::bytesOf("<reanim>\n<track><name>a</name>\n</reanim>"));
    EXPECT_NE(errorOf([&] { broken.parse(SolidImages().resolver()); }).find("line"), std::string::npos);
    XMLReanimDescriptor empty(std::vector<uint8_t>{});
    EXPECT_NE(errorOf([&] { empty.parse(SolidImages().resolver()); }), "(no error)");
}

// Written by hand from the binary layout.
std::vector<uint8_t> rockBytes() {
    platform::ByteWriter out;
    out.writeInt(24);
    out.writeInt(3);
    framework::test::writeTrackHeader(out, "empty", 0);
    // The count must equal the records written before the next header, since no end mark follows a
    // track. With 6 the reader would take the next header for a frame, with 4 the last frame for a
    // header.
    framework::test::writeTrackHeader(out, "rock", 5);
    framework::test::writeShownFrame(out, {});
    framework::test::writeShownFrame(out,
                                     {0.5f, 0.25, -0.5, 2, 3, 10.5, -4, "IMAGE_REANIM_POTATOMINE_ROCK3"});
    framework::test::writeHiddenFrame(out);
    ShownFrame again{};
    again.x = 7;
    again.marker = 7;
    framework::test::writeShownFrame(out, again);
    ShownFrame other = framework::test::shownAt(0, "IMAGE_OTHER");
    other.alpha = 0.25f;
    framework::test::writeShownFrame(out, other);
    framework::test::writeTrackHeader(out, "rock", 1);
    framework::test::writeShownFrame(out, {});
    out.writeUTF("bytes after the last track are not read");
    return out.take();
}

// The five rock frames take the remembered image id through its states in order: nothing
// remembered yet, an id set, a hidden frame that leaves the memory alone, an empty id that recalls
// it, and a new id.
TEST(ByteReanimDescriptor, ReadsRecordsAndRemembersTheTracksImage) {
    SolidImages images;
    images.looks["IMAGE_REANIM_POTATOMINE_ROCK3"] = {3, 3, 0xFF404040};
    images.looks["IMAGE_OTHER"] = {1, 1, 0xFFFFFFFF};
    auto def = ByteReanimDescriptor(rockBytes()).parse(images.resolver());

    EXPECT_EQ(def->fps, 24);
    ASSERT_EQ(def->numTracks, 3);
    EXPECT_EQ(def->tracks[0]->numTransforms, 0);
    EXPECT_TRUE(def->tracks[0]->transforms.empty());
    EXPECT_EQ(def->trackNameMap.at("rock"), def->tracks[2].get());

    const auto& f = def->tracks[1]->transforms;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].frame, 0);
    EXPECT_FALSE(f[0].hasImage()) << "an empty id before any id of the track";

    EXPECT_EQ(f[1].alpha, 0.5);
    // Angles arrive as radians and keep their sign, without the conversion the XML values go
    // through.
    EXPECT_EQ(f[1].kX, 0.25);
    EXPECT_EQ(f[1].kY, -0.5);
    EXPECT_EQ(f[1].sX, 2);
    EXPECT_EQ(f[1].sY, 3);
    EXPECT_EQ(f[1].tX, 10.5);
    EXPECT_EQ(f[1].tY, -4);
    EXPECT_EQ(f[1].matrix.a, std::cos(0.25) * 2);
    EXPECT_EQ(f[1].matrix.b, -std::sin(0.25) * 2);
    EXPECT_EQ(f[1].matrix.c, std::sin(-0.5) * 3);
    EXPECT_EQ(f[1].matrix.ty, -4);
    ASSERT_TRUE(f[1].image);
    EXPECT_EQ(f[1].image->width(), 3);

    // Hidden: neutral values, alpha 0, no image, nothing inherited.
    EXPECT_EQ(f[2].frame, -1);
    EXPECT_EQ(f[2].alpha, 0);
    EXPECT_EQ(f[2].sX, 1);
    EXPECT_EQ(f[2].tX, 0);
    EXPECT_EQ(f[2].matrix, platform::Matrix::identity());
    EXPECT_FALSE(f[2].hasImage());

    // Any marker but -1 is a shown frame with frame 0; the empty id shows the remembered image
    // again, through an instance of its own.
    EXPECT_EQ(f[3].frame, 0);
    EXPECT_EQ(f[3].tX, 7);
    EXPECT_EQ(f[3].imageId, "IMAGE_REANIM_POTATOMINE_ROCK3");
    ASSERT_TRUE(f[3].image);
    EXPECT_NE(f[3].image, f[1].image);
    EXPECT_EQ(f[4].imageId, "IMAGE_OTHER");
    EXPECT_EQ(f[4].alpha, 0.25);
    // Frames 1, 3 and 4 each caused one successful lookup; the frames without an image add nothing
    // to the count.
    EXPECT_EQ(images.made, 3);

    EXPECT_FALSE(def->tracks[2]->transforms[0].hasImage()) << "the remembered id ends with its track";
}

// No reading position survives between calls: the second parse starts from the first byte again
// and gives equal contents in a new definition.
TEST(ByteReanimDescriptor, ParsesAnewOnEveryCall) {
    SolidImages images;
    ByteReanimDescriptor descriptor(rockBytes());
    auto first = descriptor.parse(images.resolver());
    auto second = descriptor.parse(images.resolver());
    ASSERT_NE(first, second);
    ASSERT_EQ(first->numTracks, second->numTracks);
    for (int t = 0; t < first->numTracks; ++t) {
        const auto& a = first->tracks[t]->transforms;
        const auto& b = second->tracks[t]->transforms;
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].matrix, b[i].matrix);
            EXPECT_EQ(a[i].alpha, b[i].alpha);
            EXPECT_EQ(a[i].imageId, b[i].imageId);
        }
    }
}

TEST(ReanimTransform, FillsWhatIsUnsetFromAnotherOrTheDefaults) {
    ReanimTransform first;
    first.tX = 5;
    // With no source, unset values take the defaults and the x already set stays. The matrix is
    // worked out in the same call, as the check below finds it ready without calcMatrix.
    first.fillInFrom(nullptr);
    EXPECT_EQ(first.tX, 5);
    EXPECT_EQ(first.tY, 0);
    EXPECT_EQ(first.sX, 1);
    EXPECT_EQ(first.frame, -1);
    EXPECT_EQ(first.alpha, 1);
    EXPECT_EQ(first.matrix, platform::Matrix::translation(5, 0));

    // Fields changed after the fill need a calcMatrix call to reach the matrix. 90 degrees is
    // stored as -pi/2, so a is cos(-pi/2), about 6e-17 in doubles and hence the tolerance, b is
    // -sin(-pi/2) = 1 and c is sin(-pi/2) = -1.
    first.kX = first.kY = XMLReanimDescriptor::storedAngle(90);
    first.imageId = "IMAGE_A";
    first.calcMatrix();
    EXPECT_NEAR(first.matrix.a, 0, 1e-15);
    EXPECT_EQ(first.matrix.b, 1) << "a positive angle turns the x axis clockwise, towards +y";
    EXPECT_EQ(first.matrix.c, -1);

    ReanimTransform next;
    next.tY = 2;
    // The matrix is built after the merge, so ty is this frame's own 2 while x, the angles and the
    // image id come from first.
    next.fillInFrom(&first);
    EXPECT_EQ(next.tX, 5);
    EXPECT_EQ(next.tY, 2);
    EXPECT_EQ(next.kX, first.kX);
    EXPECT_EQ(next.imageId, "IMAGE_A");
    EXPECT_EQ(next.matrix.ty, 2);
}

} // namespace
