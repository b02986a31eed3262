/*
 * Tests text wrapping, text rendered to images, alignment, merged images, digit splitting and
 * conversion between UTF-8 and UTF-16. The text cases use fonts made of solid blocks with known
 * advances, so line breaks and pixel columns can be worked out by hand. Rendered results are
 * checked by looking for non-transparent pixels in chosen rows, which shows where each line was
 * placed.
 */
#include "framework/utils/Utils.h"

#include <climits>
#include <gtest/gtest.h>

#include "framework/TestSupport.h"
#include "framework/resources/fonts/FontTestSupport.h"

using framework::FontData;
using framework::FontInst;
using framework::ImageInst;
using framework::Utils;
using framework::test::addGlyph;
using framework::test::addLayer;
using framework::test::inkBounds;
using platform::Bitmap;
using platform::IntRect;
using platform::Rectangle;

namespace {

constexpr uint32_t RED = 0xFFFF0000;

// Every character 'a' is 10 wide and space 10; ascent 14, height 20. Glyph images are unsmoothed
// red blocks as wide as their advance and as tall as the font.
std::shared_ptr<FontInst> wrapFont() {
    auto font = std::make_shared<FontData>();
    auto& layer = addLayer(*font, 14, 20);
    // Without smoothing the edges of a block stay sharp, so the ink columns are whole numbers.
    addGlyph(layer, u'a', 10, 0, 10, 20, RED).mImage->doSmoothing = false;
    addGlyph(layer, u' ', 10);
    return std::make_shared<FontInst>(font);
}

std::vector<std::string> wrap(const std::string& text, double width = 100, double height = 50) {
    auto font = wrapFont();
    return Utils::splitText(text, font.get(), Rectangle{0, 0, width, height});
}

// The columns of row y that are not fully transparent, as [first, last + 1).
std::pair<int, int> inkColumns(const Bitmap& b, int y) {
    // A row without ink gives (-1, -1).
    int first = -1;
    int end = -1;
    for (int x = 0; x < b.width(); ++x) {
        // The top byte of a pixel is its alpha; even a faint pixel counts as ink.
        if (b.getPixel32(x, y) >> 24 != 0) {
            first = first < 0 ? x : first;
            end = x + 1;
        }
    }
    return {first, end};
}

using Lines = std::vector<std::string>;

} // namespace

TEST(UtilsWrap, WordsJoinWhileTheyFitStrictlyWithinTheWidth) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"aaaa aaaa aaaa", {"aaaa aaaa", "aaaa"}},   // 40 < 100, 50 + 40 = 90 < 100, 100 + 40 is not
        {"aaaaaaaaaaaa aa", {"aaaaaaaaaaaa", "aa"}}, // a word too wide stands alone, no empty line before
        {"aaaaa aaaa", {"aaaaa", "aaaa"}},           // 60 + 40 = 100 is not below 100
        {"a\n\nb", {"a", "b"}},                      // a run of breaks is one break
        {"a\r\nb\rc", {"a", "b", "c"}},
        {"\na", {"", "a"}}, // a leading break gives an empty first line
        {"a\n", {"a", ""}},
        {"  a \t  a", {"a a"}}, // runs of blanks become single spaces
        {"a ", {"a "}},         // trailing blanks leave an empty last word
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrap(c.text), c.lines) << c.text;
    }
    // An area without width or height gives no lines at all, not a single empty one.
    EXPECT_EQ(wrap("a", 0, 10), Lines{});
    EXPECT_EQ(wrap("a", 10, 0), Lines{});
    EXPECT_EQ(Utils::splitText("a", nullptr, Rectangle{0, 0, 10, 10}), Lines{}) << "no font";
}

TEST(UtilsStringImage, NothingToDrawGivesNull) {
    auto font = wrapFont();
    EXPECT_FALSE(Utils::createStringImage("a", font, {0, 0, 0, 10}, Utils::JUSTIFY_LEFT));
    EXPECT_FALSE(Utils::createStringImage("a", font, {0, 0, 10, 0}, Utils::JUSTIFY_LEFT));
    EXPECT_FALSE(Utils::createStringImage("", font, {0, 0, 10, 10}, Utils::JUSTIFY_LEFT));
    // Blanks do produce a line, but one without a visible pixel, so no image is made for it.
    EXPECT_FALSE(Utils::createStringImage(" \t ", font, {0, 0, 100, 10}, Utils::JUSTIFY_LEFT)) << "no ink";
    EXPECT_FALSE(Utils::createStringImage("a", nullptr, {0, 0, 100, 10}, Utils::JUSTIFY_LEFT));
}

TEST(UtilsStringImage, ImageIsTheWidestInkByFontHeightPlusOnePitchPerLine) {
    auto font = wrapFont();
    // Lines "aaa" and "a": 30 wide, 20 + 14 tall; the second line starts at y 14.
    struct Case {
        double justification;
        int secondLineStart;
    };
    for (Case c : {Case{Utils::JUSTIFY_LEFT, 0}, Case{Utils::JUSTIFY_RIGHT, 20},
                   Case{Utils::JUSTIFY_CENTER, 10}, Case{7, 10}}) {
        // "aaa a" would need 30 + 10 + 10 = 50 of the 35 available, so it wraps. The height of 1
        // does not limit the number of lines. The image is 30 wide like its longest line, not 35
        // like the area, and a justification of 7 acts like centring.
        auto image = Utils::createStringImage("aaa a", font, {0, 0, 35, 1}, c.justification);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 30);
        EXPECT_EQ(image->height(), 34);
        EXPECT_EQ(image->x(), 0);
        // Row 33 is the last one and belongs to the second line only, which covers rows 14 to 33.
        // Its start is 0 on the left, 30 - 10 = 20 on the right and 15 - 5 = 10 in the centre.
        EXPECT_EQ(inkColumns(image->pixels(), 33), std::make_pair(c.secondLineStart, c.secondLineStart + 10))
            << c.justification;
        EXPECT_EQ(inkColumns(image->pixels(), 0), std::make_pair(0, 30));
    }
}

TEST(UtilsStringImage, CentringTruncatesWidthsThenFloorsEachHalf) {
    // Ink 101.6 wide over a line of advance 40.2: x = 50 - 20 = 30.
    auto font = std::make_shared<FontData>();
    auto& layer = addLayer(*font, 4, 4);
    addGlyph(layer, u'w', 50.8, 0.8, 50, 4, RED).mImage->doSmoothing = false;
    addGlyph(layer, u'n', 20.1, 0.1, 20, 4, RED).mImage->doSmoothing = false;
    addGlyph(layer, u' ', 1);
    auto inst = std::make_shared<FontInst>(font);
    // Doubles the advances to 101.6 and 40.2. Cut to 101 and 40, their floored halves are 50 and
    // 20; halving before rounding would hide which step lost the fraction.
    inst->setScale(2);
    // The width of 10 is less than either word, so each stands on its own line.
    auto image = Utils::createStringImage("w n", inst, {0, 0, 10, 1}, Utils::JUSTIFY_CENTER);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 101);
    // The pitch is the scaled ascent of 8 and the font height is also 8. The second line fills
    // rows 8 to 15, so row 12 lies in it.
    EXPECT_EQ(image->height(), 16);
    // The glyph starts at 30 + 2 * 0.1 and is 40 wide.
    EXPECT_EQ(inkColumns(image->pixels(), 12), std::make_pair(30, 70));
}

TEST(UtilsStringImage, TextTakesTheFontColours) {
    auto font = wrapFont();
    font->setColor(1, 0, 0, 1);
    auto image = Utils::createStringImage("a", font, {0, 0, 100, 10}, Utils::JUSTIFY_LEFT);
    ASSERT_TRUE(image);
    // The glyph block itself is red, so an opaque black pixel inside it can only come from the
    // font's colour.
    EXPECT_EQ(image->pixels().getPixel32(5, 5), 0xFF000000u);
}

TEST(UtilsAlign, MovesTheCornerOnly) {
    const Rectangle anchor{100, 50, 40, 30};
    struct Case {
        double h;
        double v;
        Rectangle expected;
    };
    // For right and bottom the far edges meet: 100 + 40 - 10 = 130 and 50 + 30 - 10 = 70. Centring
    // gives 100 + 20 - 5 = 115 and 50 + 15 - 5 = 60. With ALIGN_NONE, or the value 3, that axis
    // keeps its old coordinate.
    const Case cases[] = {
        {Utils::ALIGN_RIGHT, Utils::ALIGN_BOTTOM, {130, 70, 10, 10}},
        {Utils::ALIGN_CENTER, Utils::ALIGN_CENTER, {115, 60, 10, 10}},
        {Utils::ALIGN_LEFT, Utils::ALIGN_TOP, {100, 50, 10, 10}},
        {Utils::ALIGN_NONE, Utils::ALIGN_NONE, {1, 2, 10, 10}},
        {3, Utils::ALIGN_TOP, {1, 50, 10, 10}},
    };
    for (const Case& c : cases) {
        Rectangle target{1, 2, 10, 10};
        Utils::align(target, anchor, c.h, c.v);
        EXPECT_EQ(target, c.expected) << c.h << " " << c.v;
    }
    Rectangle odd{0, 0, 5, 5};
    // Without alignment arguments both axes are centred.
    Utils::align(odd, {0, 0, 10, 10});
    EXPECT_EQ(odd, (Rectangle{2.5, 2.5, 5, 5})) << "fractions stay";
}

TEST(UtilsMergedImage, AreaHoldsTheOriginAndEveryPieceLaterPiecesWin) {
    ImageInst red = framework::test::solidImage(10, 10, RED);
    ImageInst clear = framework::test::solidImage(4, 4, 0);
    auto one = Utils::createMergedImage({&red}, {{0, 0, 10, 10}}, {{5, 5}});
    ASSERT_TRUE(one);
    // The area starts at the origin although the piece starts at 5, so 5 empty columns and rows
    // come first: 5 + 10 = 15.
    EXPECT_EQ(one->width(), 15);
    EXPECT_EQ(one->height(), 15);
    EXPECT_EQ(inkBounds(one->pixels()), (IntRect{5, 5, 10, 10}));

    // A piece left of and above the origin widens the area there: corners truncate to (-3, -2) and
    // (6, 7). The transparent piece at (0, 0) lands at (3, 2) and replaces what lay there.
    auto two =
        Utils::createMergedImage({&red, &clear}, {{0, 0, 10, 10}, {0, 0, 2, 2}}, {{-3.7, -2.2}, {0.9, 0}});
    ASSERT_TRUE(two);
    // From -3 to 6 is 9 columns and from -2 to 7 is 9 rows, so the red piece of 10 by 10 loses one
    // of each.
    EXPECT_EQ(two->width(), 9);
    EXPECT_EQ(two->height(), 9);
    EXPECT_EQ(two->pixels().getPixel32(0, 0), RED);
    EXPECT_EQ(two->pixels().getPixel32(3, 2), 0u);
    // The 2 by 2 source part covers columns 3 and 4 and rows 2 and 3. This is its last pixel, and
    // column 5 beside it is red again.
    EXPECT_EQ(two->pixels().getPixel32(4, 3), 0u);
    EXPECT_EQ(two->pixels().getPixel32(5, 3), RED);

    EXPECT_FALSE(Utils::createMergedImage({}, {}, {}));
    // Images, source parts and positions belong together by index, so lists of different lengths
    // are refused.
    EXPECT_THROW(Utils::createMergedImage({&red}, {}, {}), platform::ArgumentError);
}

TEST(UtilsDigits, LeastSignificantFirstAndAZeroForTheSign) {
    struct Case {
        int32_t input;
        std::vector<int32_t> digits;
    };
    // The extra 0 marks a negative number and comes last, in the highest place: -12 gives 2, 1, 0.
    // INT32_MIN is included because its magnitude 2147483648 does not fit into an int32_t, so it
    // cannot simply be negated in that type.
    const Case cases[] = {
        {0, {0}},
        {407, {7, 0, 4}},
        {503, {3, 0, 5}},
        {-12, {2, 1, 0}},
        {INT32_MAX, {7, 4, 6, 3, 8, 4, 7, 4, 1, 2}},
        {INT32_MIN, {8, 4, 6, 3, 8, 4, 7, 4, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::getDigits(c.input), c.digits) << c.input;
    }
}

TEST(UtilsText, Utf8AndUtf16BothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The third case lies above U+FFFF and needs two UTF-16 units: 0x1F331 - 0x10000 = 0xF331,
    // whose upper ten bits 0x3C give D83C and whose lower ten 0x331 give DF31.
    const Case cases[] = {
        {"Ab", u"Ab"},
        {"\u00e9\u20ac", u"\u00e9\u20ac"},
        {"\U0001F331", {0xD83C, 0xDF31}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::toUTF16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utils::toUTF8(c.utf16), c.utf8) << c.utf8;
    }
    // Each byte of a malformed sequence stands for one replacement character.
    EXPECT_EQ(Utils::toUTF16("a\xC3"), u"a\uFFFD");
    // The sequence lacks its third byte. The x that breaks it off is not swallowed but read as a
    // character of its own.
    EXPECT_EQ(Utils::toUTF16("\xE2\x82x"), u"\uFFFD\uFFFDx");
    EXPECT_EQ(Utils::toUTF16("\xC0\xAF"), u"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(Utils::toUTF16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "an encoded surrogate";
    // Half a surrogate pair has no UTF-8 form, so it is replaced alone and the unit after it is
    // kept.
    EXPECT_EQ(Utils::toUTF8(std::u16string{0xD800, u'a'}), "\uFFFD"
                                                           "a");
}
