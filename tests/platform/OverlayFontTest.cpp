/*
 * Checks the overlay font first as raw glyph rows, then as pixels of rendered text. A character
 * advances 6 pixels and the glow adds a border, so n characters make a picture 6n + 1 wide, which
 * the width tests rely on.
 */
#include "platform/OverlayFont.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

using namespace platform;

TEST(OverlayFont, EveryPrintableCharacterHasAGlyphOfItsOwn) {
    std::set<std::array<unsigned char, OverlayFont::GLYPH_HEIGHT>> seen;
    // Starts after the space, whose blank glyph would fail the check for an empty one.
    for (char c = 33; c < 127; ++c) {
        const unsigned char* rows = OverlayFont::glyph(c);
        // Stops here on null, before memcpy reads the rows.
        ASSERT_NE(rows, nullptr) << c;
        std::array<unsigned char, OverlayFont::GLYPH_HEIGHT> glyph{};
        std::memcpy(glyph.data(), rows, glyph.size());
        EXPECT_TRUE(seen.insert(glyph).second) << "'" << c << "' repeats another glyph";
        for (unsigned char row : glyph) {
            // A row keeps its pixels in the low five bits.
            EXPECT_EQ(row & ~0x1F, 0) << "'" << c << "' is wider than 5 pixels";
        }
        EXPECT_NE(glyph, (std::array<unsigned char, OverlayFont::GLYPH_HEIGHT>{})) << c;
    }
    EXPECT_EQ(OverlayFont::glyph('\n'), nullptr);
    EXPECT_EQ(OverlayFont::glyph('\x7F'), nullptr);
}

TEST(OverlayFont, RendersWhiteTextWithADarkGlow) {
    Bitmap image = OverlayFont::render("|", 100);
    ASSERT_EQ(image.width(), 5 + 2);
    ASSERT_EQ(image.height(), 8 + 2);
    // '|' is the middle column, rows 0..6: glyph pixel (2, y) sits at (3, y + 1).
    EXPECT_EQ(image.getPixel32(3, 1), OverlayFont::TEXT_ARGB);
    EXPECT_EQ(image.getPixel32(3, 7), OverlayFont::TEXT_ARGB);
    EXPECT_EQ(image.getPixel32(2, 4), OverlayFont::GLOW_ARGB);
    // Diagonal to the text pixel at (3, 1), so the glow covers corners too.
    EXPECT_EQ(image.getPixel32(4, 0), OverlayFont::GLOW_ARGB);
    // The text ends at row 7 and its glow at row 8.
    EXPECT_EQ(image.getPixel32(3, 9), 0u);
    EXPECT_EQ(image.getPixel32(0, 4), 0u);
}

TEST(OverlayFont, ReplacesWhatItCannotShowAndStopsAtTheWidth) {
    // é is two bytes but one character, shown as '?'; a newline shows as a space.
    EXPECT_EQ(OverlayFont::render("\xC3\xA9", 100), OverlayFont::render("?", 100));
    EXPECT_EQ(OverlayFont::render("a\nb", 100), OverlayFont::render("a b", 100));
    EXPECT_EQ(OverlayFont::render("abcdef", 3 * 6 + 1).width(), 3 * 6 + 1);
    EXPECT_TRUE(OverlayFont::render("", 100).empty());
    // One character needs 7 pixels, so nothing fits.
    EXPECT_TRUE(OverlayFont::render("abc", 4).empty());
    // 179 characters take 1075 pixels; one more would need 1081.
    EXPECT_EQ(OverlayFont::render(std::string(100000, 'x'), 1080).width(), 179 * 6 + 1);
}
