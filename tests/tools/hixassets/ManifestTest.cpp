/*
 * Parses manifest texts under the source name m and checks the rows they give and the messages
 * they are refused with. The first test reads one text with every column in use and looks rows up
 * by position, id and kind. The second runs a table of faulty texts and searches each error for
 * the part of the message that matters.
 */
#include "hixassets/Manifest.h"

#include <gtest/gtest.h>

#include "framework/TestSupport.h"

namespace hixassets {
namespace {

using framework::test::errorOf;

TEST(ManifestTest, ReadsEveryColumn) {
    // The layout is uneven on purpose: a comment, an empty line, a line ended by CR LF and a
    // doubled space between columns must all be accepted.
    Manifest m =
        Manifest::parse("# a comment\n"
                        "image IMAGE_TOMBSTONES 275x256 4x5 rgb+alpha interim images/tombstones.svg library\n"
                        "\n"
                        "image IMAGE_FONT_PICO129 - 1x1 alpha final fonts/pico129.txt library\r\n"
                        "image IMAGE_WALLNUT 46x54 1x1 rgb final animations/wallnut.rig library\n"
                        "font  RAVI_REDOVAZOZIDUZ28 - - - final fonts/ravi.txt title\n",
                        "m");
    // Comments and empty lines make no rows. This is an assertion because rows 0 and 3 are read by
    // index below.
    ASSERT_EQ(m.rows().size(), 4u);
    const ManifestRow& t = m.rows()[0];
    EXPECT_EQ(t.kind, Kind::Image);
    EXPECT_EQ(t.id, "IMAGE_TOMBSTONES");
    EXPECT_EQ(t.width, 275);
    EXPECT_EQ(t.height, 256);
    // Sizes give the width first, but cels give the rows first: 4x5 is 4 rows of 5 columns, which
    // cuts 275x256 into cels of 55x64.
    EXPECT_EQ(t.rows, 4);
    EXPECT_EQ(t.cols, 5);
    EXPECT_TRUE(t.rgb && t.alpha && t.interim && !t.title);
    // Lines count from 1 and include the comment above the row, so messages point to the right
    // place in the text.
    EXPECT_EQ(t.line, 2);
    const ManifestRow* atlas = m.find("IMAGE_FONT_PICO129");
    ASSERT_TRUE(atlas);
    // The "-" as size is accepted here because the picture comes from a font recipe; the same size
    // with an SVG source is refused in the next test.
    EXPECT_TRUE(atlas->madeByFont() && !atlas->rgb && atlas->alpha && !atlas->interim);
    EXPECT_EQ(m.find("IMAGE_WALLNUT")->source, "animations/wallnut.rig");
    EXPECT_TRUE(m.rows()[3].title);
    EXPECT_EQ(m.ofKind(Kind::Font).size(), 1u);
    // An unknown id gives null and no exception, so callers have to test the result before using
    // it.
    EXPECT_EQ(m.find("IMAGE_NONE"), nullptr);
}

TEST(ManifestTest, RefusesMalformedLines) {
    // Messages are fragments, with "m:" and the line only where the position is part of the check.
    // A size must divide evenly into its cels: 10 is not a multiple of the 3 columns in 1x3. In
    // the last text the two rows differ in state and source, yet the shared id alone makes the
    // second one a duplicate, and the message names both lines.
    const std::pair<const char*, const char*> cases[] = {
        {"image IMAGE_A 4x4 1x1 rgb interim images/a.svg", "m:1: expected 8 columns"},
        {"picture IMAGE_A 4x4 1x1 rgb interim images/a.svg library", "m:1: unknown kind 'picture'"},
        {"sound IMAGE_A - - - interim audio/a.txt library", "m:1: 'IMAGE_A' is not a valid sound id"},
        {"image IMAGE_a 4x4 1x1 rgb interim images/a.svg library", "m:1: 'IMAGE_a' is not a valid image id"},
        {"image IMAGE_A 4x0 1x1 rgb interim images/a.svg library", "m:1: size '4x0' is not WIDTHxHEIGHT"},
        {"image IMAGE_A 10x4 1x3 rgb interim images/a.svg library", "does not divide into 1x3 cels"},
        {"image IMAGE_A - 1x1 alpha interim images/a.svg library", "only an atlas made by a font recipe"},
        {"image IMAGE_A 4x4 1x1 rgba interim images/a.svg library", "parts 'rgba' is not rgb"},
        {"image IMAGE_A 4x4 1x1 rgb interim images/a.png library", "the source of a picture is an SVG file"},
        {"image IMAGE_A 4x4 1x1 rgb interim images/a.rig library", "or a rig (animations/...rig)"},
        {"image IMAGE_A 4x4 1x1 rgb interim ../a.svg library",
         "is not a plain path inside the assets folder"},
        {"image IMAGE_A 4x4 1x1 rgb done images/a.svg library", "state 'done' is not interim or final"},
        {"image IMAGE_A 4x4 1x1 rgb final images/a.svg both", "use 'both' is not library or title"},
        {"sound SOUND_A 1x1 - - interim audio/a.txt library", "a sound has no size, cels or parts"},
        {"sound SOUND_A - - - interim audio/a.txt title", "the title screen carries only images"},
        {"particle PARTICLE_A - - - interim effects/a.fx library", "the source of a particle is a .txt file"},
        {"sound SOUND_A - - - interim a.txt library\nsound SOUND_A - - - final b.txt library",
         "m:2: SOUND_A is already on line 1"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // The second call to errorOf sits in the failure message, which gtest evaluates only when
        // the check fails; it then shows the error that came instead.
        EXPECT_NE(errorOf([&] { Manifest::parse(text, "m"); }).find(message), std::string::npos)
            << errorOf([&] { Manifest::parse(text, "m"); });
    }
}

} // namespace
} // namespace hixassets
