/*
 * Checks the software bitmap pixel by pixel, from colour storage through fills, copies and channel
 * moves to matrix draws. Colours go in and out as straight ARGB, while pixels() and row() expose
 * the premultiplied words that are stored, so an expectation depends on which accessor it reads.
 * Small helpers build the inputs and blend one pixel by formula, which gives large copies a
 * reference to compare with. The last bitmap test installs an observer on the Bitmap class itself,
 * records the changes made to one target and replays them on a copy to prove the record is
 * complete.
 */
#include "platform/Bitmap.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/Error.h"

namespace platform {
namespace {

// A bitmap from rows of straight ARGB colours.
Bitmap picture(const std::vector<std::vector<uint32_t>>& rows, bool transparent = true) {
    // Rows are laid end to end, top row first. The width is taken from the first row, so there
    // must be at least one row and all rows must have the same length.
    std::vector<uint32_t> argb;
    for (const auto& r : rows) {
        argb.insert(argb.end(), r.begin(), r.end());
    }
    return Bitmap::fromStraightArgb(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                                    argb.data(), transparent);
}

// Premultiplied source-over of one pixel, channel by channel, rounded to nearest.
uint32_t over(uint32_t dest, uint32_t source) {
    uint32_t out = 0;
    for (int k = 0; k < 32; k += 8) {
        uint32_t d = (dest >> k) & 0xFF;
        uint32_t s = (source >> k) & 0xFF;
        // Adding 127 before dividing by 255 rounds to nearest. Red 0x80800000 over green
        // 0xFF00FF00 leaves green (255 * 127 + 127) / 255 = 127, giving 0xFF807F00. A
        // premultiplied source channel never exceeds its alpha, so the sum stays within 255 and
        // cannot carry into the next channel.
        out |= (s + (d * (255 - (source >> 24)) + 127) / 255) << k;
    }
    return out;
}

// Premultiplied pixels with runs of transparent, opaque and translucent values.
Bitmap noise(int width, int height, uint32_t seed) {
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < argb.size(); ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so a given seed yields the same picture on any
        // platform and a failure can be repeated.
        seed = seed * 1664525u + 1013904223u;
        // The top four bits choose the kind: of their 16 values, 6 give transparent, 5 opaque and
        // 5 translucent, so the special alphas 0 and 255 turn up often beside the general case.
        uint32_t kind = (seed >> 28) % 3;
        uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : (seed >> 8) & 0xFF;
        argb[i] = alpha << 24 | (seed & 0xFFFFFF);
    }
    return Bitmap::fromStraightArgb(width, height, argb.data());
}

TEST(BitmapTest, StoresPremultipliedAndReportsStraightColours) {
    Bitmap b(3, 2, true, 0x80FF0000);
    // Red 255 at alpha 128 is stored as 255 * 128 / 255 = 128, and reading it back divides by the
    // alpha again to recover 255.
    EXPECT_EQ(b.pixels()[0], 0x80800000u);
    EXPECT_EQ(b.getPixel32(2, 1), 0x80FF0000u);
    b.setPixel32(1, 0, 0x01FFFFFF);
    EXPECT_EQ(b.pixels()[1], 0x01010101u);
    EXPECT_EQ(b.getPixel32(1, 0), 0x01FFFFFFu);
    b.setPixel32(0, 0, 0x00ABCDEF);
    EXPECT_EQ(b.getPixel32(0, 0), 0u) << "a transparent pixel keeps no colour";
    // Columns 3 and -1 lie outside the three-pixel row. Such writes are accepted without an error,
    // and reads outside give 0.
    b.setPixel32(3, 0, 0xFFFFFFFF);
    b.setPixel32(-1, 0, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(3, 0), 0u);
    EXPECT_EQ(b.getPixel32(0, -1), 0u);

    // Without transparency the alpha passed in is replaced by 255 and the colour is taken as it
    // stands, not multiplied: alpha 0 still gives 0x123456, not black.
    Bitmap opaque(1, 1, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
    opaque.setPixel32(0, 0, 0x40ABCDEF);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFABCDEFu);

    // These colours survive the round trip exactly. Green 0x80 at alpha 0x80 is stored as 64 and
    // comes back as 64 * 255 / 128 = 127.5, which has to round up to 128.
    std::vector<uint32_t> argb = {0xFF102030, 0x80FF8000, 0x00000000, 0x01FFFFFF};
    EXPECT_EQ(Bitmap::fromStraightArgb(2, 2, argb.data()).toStraightArgb(), argb);
    EXPECT_EQ(Bitmap::fromStraightArgb(2, 2, argb.data(), false).getPixel32(1, 0), 0xFFFF8000u);
}

TEST(BitmapTest, EmptyAndOversizedBitmaps) {
    // A zero or negative side makes an empty bitmap, not an error, and the width reads 0 even when
    // 5 was asked for. Reads, fills and draws on it must do nothing.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {2, -1}}) {
        Bitmap b(w, h);
        EXPECT_TRUE(b.empty());
        EXPECT_EQ(b.width(), 0);
        EXPECT_EQ(b.getPixel32(0, 0), 0u);
        b.fillRect({0, 0, 10, 10}, 0xFFFFFFFF);
        b.draw(Bitmap(4, 4), Matrix::identity());
    }
    Bitmap target(4, 4, true, 0x11223344);
    Bitmap before = target;
    // Empty sources change nothing, even when the copy rectangle asks for 4 by 4 pixels that the
    // source does not have.
    target.draw(Bitmap(0, 0), Matrix::identity());
    target.copyPixels(Bitmap(), {0, 0, 4, 4}, 0, 0, true);
    EXPECT_EQ(target, before);
    // Too large is an error, unlike too small: one side past the limit, or 100 million pixels in
    // all.
    EXPECT_THROW(Bitmap(Bitmap::kMaxSide + 1, 1), ArgumentError);
    EXPECT_THROW(Bitmap(10000, 10000), ArgumentError);
}

TEST(BitmapTest, FillRectReplacesAndClips) {
    Bitmap b(4, 3, true, 0xFF0000FF);
    // The rectangle spans x from -2 to 2 and y from 1 to 6, so what remains after clipping is
    // columns 0 and 1 of rows 1 and 2. Blending over the blue would have given 0xFF8080FF.
    b.fillRect({-2, 1, 4, 5}, 0x80FFFFFF);
    EXPECT_EQ(b.pixels()[4], 0x80808080u) << "filling replaces, it does not blend";
    EXPECT_EQ(b.getPixel32(1, 2), 0x80FFFFFFu);
    EXPECT_EQ(b.getPixel32(2, 1), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF0000FFu);
    Bitmap before = b;
    // None of these covers a pixel: a negative width, a left edge near INT_MAX whose right edge
    // does not fit an int, and a corner at INT_MIN. The clipping must reach that answer without
    // overflowing.
    b.fillRect({1, 1, -2, 2}, 0);
    b.fillRect({INT_MAX - 1, 0, INT_MAX, 2}, 0);
    b.fillRect({INT_MIN, INT_MIN, 3, 3}, 0);
    EXPECT_EQ(b, before);

    Bitmap opaque(2, 1, false, 0xFF000000);
    // A fill of an opaque bitmap ignores the alpha 0 and keeps the red.
    opaque.fillRect({0, 0, 1, 1}, 0x00FF0000);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(BitmapTest, CopyPixelsReplacesOrMergesAndKeepsTheMapping) {
    Bitmap source = picture({{0xFF112233, 0x80FF0000, 0x00000000}, {0xFF445566, 0x40FFFFFF, 0xFF000000}});
    Bitmap dest(4, 3, true, 0xFF00FF00);
    Bitmap replaced = dest;
    // The source rectangle starts left of the source: its corner, not the clipped one, lands at (1, 1).
    replaced.copyPixels(source, {-1, 0, 3, 1}, 1, 1);
    // Source column -1 does not exist, so its place at x = 1 keeps the green, and columns 0 and 1
    // land at x = 2 and 3.
    EXPECT_EQ(replaced.getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(replaced.getPixel32(2, 1), 0xFF112233u);
    EXPECT_EQ(replaced.getPixel32(3, 1), 0x80FF0000u);
    EXPECT_EQ(replaced.getPixel32(2, 2), 0xFF00FF00u);

    Bitmap merged = dest;
    merged.copyPixels(source, source.rect(), 1, 0, true);
    // Half-transparent red over green, 0xFF807F00 by the formula. The pixel to its right receives
    // a transparent source and stays green, where a plain copy would have cleared it.
    EXPECT_EQ(merged.pixels()[2], over(0xFF00FF00, source.pixels()[1]));
    EXPECT_EQ(merged.getPixel32(3, 0), 0xFF00FF00u);

    Bitmap opaque(3, 2, false, 0xFF00FF00);
    opaque.copyPixels(source, source.rect(), 0, 0);
    EXPECT_EQ(opaque.getPixel32(1, 0), 0xFFFF0000u) << "an opaque bitmap takes the straight colour";
    // A transparent source pixel has no colour left, so without merging it turns black here.
    EXPECT_EQ(opaque.getPixel32(2, 0), 0xFF000000u);
    opaque.copyPixels(source, source.rect(), 0, 0, true);
    EXPECT_EQ(opaque.pixels()[4] >> 24, 0xFFu);
}

// Every block and tail length of the blend against the per-pixel formula.
TEST(BitmapTest, MergedCopyMatchesSourceOverPerPixel) {
    Bitmap source = noise(37, 5, 7);
    Bitmap dest = noise(40, 6, 11);
    Bitmap merged = dest;
    merged.copyPixels(source, {0, 0, 37, 5}, 2, 1, true);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 40; ++x) {
            uint32_t expected = dest.row(y)[x];
            // The 37 by 5 source lands at (2, 1) and covers columns 2 to 38 of rows 1 to 5. Pixels
            // around it must keep their old value, which catches a blend that writes past either
            // end of a row.
            if (x >= 2 && x < 39 && y >= 1) {
                expected = over(expected, source.row(y - 1)[x - 2]);
            }
            ASSERT_EQ(merged.row(y)[x], expected) << x << "," << y;
        }
    }
}

TEST(BitmapTest, CopyWithinOneBitmapReadsTheOriginal) {
    Bitmap b = noise(9, 9, 3);
    Bitmap expected = b;
    // The source and target squares overlap from (2, 3) to (5, 5). Copying from a separate bitmap
    // gives the reference; a copy in place that read rows it had already written would differ.
    expected.copyPixels(Bitmap(b), {0, 0, 6, 6}, 2, 3, true);
    b.copyPixels(b, {0, 0, 6, 6}, 2, 3, true);
    EXPECT_EQ(b, expected);
}

TEST(BitmapTest, CopyChannelMovesStraightValues) {
    Bitmap grey = picture({{0xFF000000, 0xFF404040, 0xFFFFFFFF}}, false);
    Bitmap mask(3, 1, true, 0xFFFFFFFF);
    // Changing the alpha of white must keep the straight colour white, so the stored premultiplied
    // channels have to be worked out anew. At alpha 0 the colour is lost and the pixel reads 0.
    mask.copyChannel(grey, grey.rect(), 0, 0, Channel::Red, Channel::Alpha);
    EXPECT_EQ(mask.getPixel32(1, 0), 0x40FFFFFFu) << "grey red into alpha gives opacity, colour kept";
    EXPECT_EQ(mask.getPixel32(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(mask.getPixel32(0, 0), 0u);

    Bitmap translucent = picture({{0x80102030}});
    Bitmap opaque(2, 1, false, 0xFF000000);
    opaque.copyChannel(translucent, {0, 0, 1, 1}, 1, 0, Channel::Alpha, Channel::Green);
    EXPECT_EQ(opaque.getPixel32(1, 0), 0xFF008000u);
    // The stored blue is 0x30 * 128 / 255 = 24, or 0x18. The value moved must be the straight
    // 0x30. The green written by the previous call stays.
    opaque.copyChannel(translucent, {0, 0, 1, 1}, 1, 0, Channel::Blue, Channel::Red);
    EXPECT_EQ(opaque.getPixel32(1, 0), 0xFF308000u) << "the straight blue of the source";
    opaque.copyChannel(grey, grey.rect(), 0, 0, Channel::Red, Channel::Alpha);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000000u) << "an opaque bitmap keeps alpha 255";
    // A value that names no single channel is refused with an error.
    EXPECT_THROW(opaque.copyChannel(grey, grey.rect(), 0, 0, static_cast<Channel>(3), Channel::Red),
                 ArgumentError);
}

// One pixel before and after a transform, both straight ARGB. The transform gives the multipliers
// for red, green, blue and alpha, then the offsets in the same order on the 0 to 255 scale.
struct TintCase {
    ColorTransform transform;
    uint32_t before;
    uint32_t after;
};

TEST(BitmapTest, ColourTransformClampsStraightValues) {
    // Results clamp to 0 to 255: in the first case (100, 200, 50) doubled is (200, 255, 100). A
    // NaN multiplier counts as 0, though its offset still applies, so NaN with an alpha offset of
    // 64 gives alpha 0x40. In the last case an alpha offset turns a transparent pixel into
    // half-opaque black.
    const TintCase cases[] = {
        {{2, 2, 2, 1}, 0xFF64C832, 0xFFC8FF64},
        {{1, 1, 1, 1, -300, 20, 0, 0}, 0xFF64C832, 0xFF00DC32},
        {{NAN, 1, NAN, 1}, 0xFF64C832, 0xFF00C800},
        {{1, 1, 1, 0.5}, 0x80FF0000, 0x40FF0000},
        {{0.5, 1, 1, 1, 0, 0, 0, 0}, 0x80FF0000, 0x80800000},
        {{1, 1, 1, NAN, 0, 0, 0, 64}, 0xFF102030, 0x40102030},
        {{1, 1, 1, 1, 0, 0, 0, 128}, 0x00000000, 0x80000000},
    };
    for (const TintCase& c : cases) {
        Bitmap b(1, 1, true, c.before);
        b.applyColorTransform(b.rect(), c.transform);
        EXPECT_EQ(b.getPixel32(0, 0), c.after) << std::hex << c.before;
    }
    Bitmap opaque(2, 1, false, 0xFF64C832);
    // The rectangle is clipped to pixel 1, whose red goes from 100 to 110 = 0x6E. The transform
    // would bring alpha down to 0, yet an opaque bitmap stays at 255.
    opaque.applyColorTransform({1, 0, 5, 5}, {1, 1, 1, 0, 10, 0, 0, -255});
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF64C832u);
    EXPECT_EQ(opaque.getPixel32(1, 0), 0xFF6EC832u);
}

TEST(BitmapTest, DrawPlacesTranslatedScaledAndRotatedPictures) {
    Bitmap source = picture({{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFFFF}});
    Bitmap blank(6, 6, true, 0);

    Bitmap moved = blank;
    moved.draw(source, Matrix::translation(3, 1));
    EXPECT_EQ(moved.getPixel32(3, 1), 0xFFFF0000u);
    EXPECT_EQ(moved.getPixel32(4, 2), 0xFFFFFFFFu);
    EXPECT_EQ(moved.getPixel32(2, 1), 0u);
    EXPECT_EQ(moved.getPixel32(5, 1), 0u);

    Bitmap doubled = blank;
    // Scaling by 2 and shifting by 1 puts the left texel on columns 1 and 2 and the right one on 3
    // and 4, so column 5 is already outside.
    doubled.draw(source, {2, 0, 0, 2, 1, 0});
    EXPECT_EQ(doubled.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(doubled.getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(doubled.getPixel32(3, 1), 0xFF00FF00u);
    EXPECT_EQ(doubled.getPixel32(4, 3), 0xFFFFFFFFu);
    EXPECT_EQ(doubled.getPixel32(5, 3), 0u);

    // Halving samples the texel under each pixel centre: (i + 0.5) * 2 = 2i + 1.
    Bitmap big = noise(8, 8, 5);
    Bitmap halved = blank;
    halved.draw(big, {0.5, 0, 0, 0.5, 0, 0});
    // Index 1 * 6 + 2 is pixel (2, 1), which reads source column 5 and row 3. Over a blank target
    // the stored pixel arrives unchanged.
    EXPECT_EQ(halved.pixels()[1 * 6 + 2], big.row(3)[5]);

    // A quarter turn clockwise maps (x, y) to (-y, x); shifted right by 2 pixels.
    Matrix turn;
    // The turn has to come before the shift. In the other order the shift would be turned as well
    // and point down, to (0, 2).
    turn.rotate(std::numbers::pi / 2);
    turn.translate(2, 0);
    Bitmap turned = blank;
    turned.draw(source, turn);
    EXPECT_EQ(turned.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(turned.getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(turned.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(turned.getPixel32(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(turned.getPixel32(2, 0), 0u);

    Bitmap flipped = blank;
    // Mirroring maps x to 2 - x. The shift by the source width brings the picture back from the
    // negative side.
    flipped.draw(source, {-1, 0, 0, 1, 2, 0});
    EXPECT_EQ(flipped.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(flipped.getPixel32(1, 1), 0xFF0000FFu);
}

// Weights come from the position less half a texel, truncated to 7 bits: four times wider, pixel 3
// samples at u - 0.5 = 0.375 (weight 48 of 128 on white), pixel 4 at 0.625 (80 of 128), pixel 0 at
// -0.375, where the texel left of the picture is transparent.
TEST(BitmapTest, BilinearSmoothingWeights) {
    Bitmap source = picture({{0xFF000000, 0xFFFFFFFF}});
    Bitmap target(8, 1, true, 0);
    target.draw(source, {4, 0, 0, 1, 0, 0}, nullptr, nullptr, true);
    // White weighed 48 of 128 is 255 * 48 / 128 = 95.6, cut to 95 = 0x5F, and 80 of 128 gives 159
    // = 0x9F. At both ends the missing neighbour lowers alpha as well as colour, hence 0x9F000000
    // and 0x9F9F9F9F.
    EXPECT_EQ(target.pixels()[3], 0xFF5F5F5Fu);
    EXPECT_EQ(target.pixels()[4], 0xFF9F9F9Fu);
    EXPECT_EQ(target.pixels()[0], 0x9F000000u);
    EXPECT_EQ(target.pixels()[7], 0x9F9F9F9Fu);
    EXPECT_EQ(target.pixels()[2], 0xFF1F1F1Fu);
    Bitmap nearest(8, 1, true, 0);
    // Without smoothing the texel under the centre is taken whole: 3.5 / 4 = 0.875 is still the
    // black one, 4.5 / 4 = 1.125 the white one.
    nearest.draw(source, {4, 0, 0, 1, 0, 0});
    EXPECT_EQ(nearest.pixels()[3], 0xFF000000u);
    EXPECT_EQ(nearest.pixels()[4], 0xFFFFFFFFu);
}

TEST(BitmapTest, DrawClipAndSourceRect) {
    Bitmap source(4, 4, true, 0xFFFFFFFF);
    Bitmap blank(6, 2, true, 0);
    // Pixels whose centre lies in the clip: 1.5 <= x + 0.5 < 3.5.
    Rectangle clip{1.5, 0, 2, 1};
    Bitmap clipped = blank;
    clipped.draw(source, Matrix::identity(), nullptr, &clip);
    EXPECT_EQ(clipped.getPixel32(0, 0), 0u);
    EXPECT_EQ(clipped.getPixel32(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(clipped.getPixel32(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(clipped.getPixel32(3, 0), 0u);
    EXPECT_EQ(clipped.getPixel32(1, 1), 0u);
    // A clip beyond the target covers nothing, and a NaN in a position or size must also mean
    // nothing is drawn, not that the clip is ignored.
    for (Rectangle away : {Rectangle{10, 0, 5, 5}, Rectangle{0, 0, NAN, 2}, Rectangle{NAN, 0, 2, 2}}) {
        Bitmap untouched = blank;
        untouched.draw(source, Matrix::identity(), nullptr, &away);
        EXPECT_EQ(untouched, blank);
    }

    Bitmap cels = picture({{0xFF000001, 0xFF000002, 0xFF000003}, {0xFF000004, 0xFF000005, 0xFF000006}});
    IntRect cel{1, 0, 2, 2};
    Bitmap drawn = blank;
    // The matrix places the corner of the source rectangle, not of the whole picture: source (1,
    // 0) lands at (3, 0) and (2, 1) at (4, 1).
    drawn.draw(cels, Matrix::translation(3, 0), nullptr, nullptr, false, &cel);
    EXPECT_EQ(drawn.getPixel32(3, 0), 0xFF000002u);
    EXPECT_EQ(drawn.getPixel32(4, 1), 0xFF000006u);
    EXPECT_EQ(drawn.getPixel32(5, 0), 0u);
    // A rectangle reaching past the source keeps its own corner as the origin.
    IntRect past{-1, 0, 2, 1};
    Bitmap shifted = blank;
    shifted.draw(cels, Matrix::identity(), nullptr, nullptr, false, &past);
    // Source column -1 falls on x = 0 and draws nothing, column 0 falls on x = 1, and the width of
    // 2 ends the picture before x = 2.
    EXPECT_EQ(shifted.getPixel32(0, 0), 0u);
    EXPECT_EQ(shifted.getPixel32(1, 0), 0xFF000001u);
    EXPECT_EQ(shifted.getPixel32(2, 0), 0u);
}

TEST(BitmapTest, DrawColourTransformAndOpaqueTarget) {
    Bitmap source = picture({{0xFF64C832, 0x00000000}});
    Bitmap target(4, 1, false, 0xFF000000);
    // Red 100 doubles to 200, and the NaN multiplier removes the green. The second source pixel is
    // transparent and gains no alpha from this tint, so the black stays.
    ColorTransform tint{2, NAN, 1, 0.5};
    target.draw(source, Matrix::identity(), &tint);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF640019u) << "(200, 0, 50) at half opacity over black";
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF000000u);

    // An alpha offset shows the picture's transparent pixels, but nothing beyond the picture.
    Bitmap glow(4, 1, true, 0);
    // Red 100 + 255 clamps to 255. The transparent second pixel becomes solid red through the
    // offsets alone, while columns 2 and 3 have no source pixel and stay blank.
    ColorTransform offset{1, 1, 1, 1, 255, 0, 0, 255};
    glow.draw(source, Matrix::identity(), &offset);
    EXPECT_EQ(glow.getPixel32(0, 0), 0xFFFFC832u);
    EXPECT_EQ(glow.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(glow.getPixel32(2, 0), 0u);
    for (uint32_t p : target.toStraightArgb()) {
        EXPECT_EQ(p >> 24, 0xFFu);
    }

    // Smoothed, a hair short of one pixel to the right, the picture covers pixel 0 by its blank
    // border (the texel left of it, weighed 128 of 128); the offset colours that too, clipped or not.
    ColorTransform blue{1, 1, 1, 1, 0, 0, 255, 255};
    const Rectangle firstPixel{0, 0, 1, 1};
    // The cast gives both list entries one pointer type, since nullptr and an address do not
    // deduce to the same one.
    for (const Rectangle* clip : {static_cast<const Rectangle*>(nullptr), &firstPixel}) {
        Bitmap border(4, 1, true, 0);
        // Pixel 0 samples at 0.5 - 0.999 - 0.5 = -0.999, which is 0.001 into the texel at -1.
        // Truncated to 7 bits that fraction is 0, so the blank texel gets the full weight.
        border.draw(source, Matrix::translation(0.999, 0), &blue, clip, true);
        EXPECT_EQ(border.getPixel32(0, 0), 0xFF0000FFu);
    }
}

TEST(BitmapTest, DegenerateMatricesDrawNothing) {
    Bitmap source(4, 4, true, 0xFFFFFFFF);
    Bitmap target(8, 8, true, 0x10203040);
    // Some of these have no usable inverse: all zeros, determinant 1 * 4 - 2 * 2 = 0, NaN,
    // infinity, or a determinant that overflows a double. The others are valid but place the
    // picture far outside, or shrink it until it touches no pixel centre.
    const Matrix matrices[] = {
        {0, 0, 0, 0, 1, 1},        {1, 2, 2, 4, 0, 0},       {NAN, 0, 0, 1, 0, 0},
        {1, 0, 0, 1, INFINITY, 0}, {1e-9, 0, 0, 1e-9, 2, 2}, {1e300, 0, 0, 1e300, 0, 0},
        {1, 0, 0, 1, -1e18, 1e18}, {1e-6, 0, 0, 1, 3, 3},
    };
    for (const Matrix& m : matrices) {
        for (bool smoothing : {false, true}) {
            Bitmap drawn = target;
            drawn.draw(source, m, nullptr, nullptr, smoothing);
            EXPECT_EQ(drawn, target) << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.tx;
        }
    }
}

TEST(BitmapTest, DrawingABitmapIntoItselfReadsTheOriginal) {
    Bitmap b = noise(10, 10, 9);
    Bitmap expected = b;
    Matrix m{1.5, 0.2, -0.3, 1.2, 1.7, -0.4};
    // Drawing from a separate copy gives the reference. Scale, skew and smoothing make target
    // pixels depend on several source pixels, so reading ones already overwritten would show.
    expected.draw(Bitmap(b), m, nullptr, nullptr, true);
    b.draw(b, m, nullptr, nullptr, true);
    EXPECT_EQ(b, expected);
}

// Keeps what the observer is told about one target as calls that redo it.
class Replayer : public BitmapObserver {
public:
    // The target is recognised by its address and must outlive this object. The observer belongs
    // to the class Bitmap, so a second Replayer would displace the first, and the destructor
    // leaves none installed.
    explicit Replayer(const Bitmap& target) : mTarget(target) { Bitmap::setObserver(this); }
    ~Replayer() override { Bitmap::setObserver(nullptr); }

    // Runs before the change is made. The steps copy what the change points to, so they can still
    // run after the caller's sprite, tint or clip has changed or gone.
    void willChange(const Bitmap& target, const BitmapChange& c) override {
        if (&target != &mTarget) {
            ++mElsewhere;
            return;
        }
        switch (c.kind) {
        case BitmapChange::Kind::Fill:
            mSteps.push_back([rect = c.rect, argb = c.argb](Bitmap& b) { b.fillRect(rect, argb); });
            break;
        case BitmapChange::Kind::Copy:
            // The source pixels are copied into the step. From the captured change itself just the
            // rectangle, position and merge flag are read later.
            mSteps.push_back([source = *c.source, c](Bitmap& b) {
                b.copyPixels(source, c.rect, c.destX, c.destY, c.mergeAlpha);
            });
            break;
        case BitmapChange::Kind::Draw: {
            // Null pointers mean that an argument was not given. The optionals keep that
            // distinction, and the replay passes pointers to the step's own copies.
            std::optional<ColorTransform> tint;
            std::optional<Rectangle> clip;
            std::optional<IntRect> sourceRect;
            if (c.colorTransform != nullptr) {
                tint = *c.colorTransform;
            }
            if (c.clip != nullptr) {
                clip = *c.clip;
            }
            if (c.sourceRect != nullptr) {
                sourceRect = *c.sourceRect;
            }
            mSteps.push_back([source = *c.source, m = *c.matrix, tint, clip, sourceRect,
                              smoothing = c.smoothing](Bitmap& b) {
                b.draw(source, m, tint ? &*tint : nullptr, clip ? &*clip : nullptr, smoothing,
                       sourceRect ? &*sourceRect : nullptr);
            });
            break;
        }
        case BitmapChange::Kind::Other:
            // Counted but not recorded, so a replay cannot reproduce these changes.
            ++mOther;
            break;
        }
    }

    // Replaying tells the observer again. The bitmap passed must not be the target, or the steps
    // would grow while this loop walks them; for another bitmap just the elsewhere count rises.
    void replay(Bitmap& b) const {
        for (const auto& step : mSteps) {
            step(b);
        }
    }

    int other() const { return mOther; }
    int elsewhere() const { return mElsewhere; }

private:
    const Bitmap& mTarget;
    std::vector<std::function<void(Bitmap&)>> mSteps;
    int mOther = 0;
    int mElsewhere = 0;
};

// The benchmarks record a frame through the observer and replay it: every change must be told,
// before it is made, with what it takes to make it again.
TEST(BitmapTest, ObserverIsToldEveryChangeWithItsArguments) {
    Bitmap target = noise(24, 20, 3);
    // The replay must begin from the same pixels, so they are copied before the first change.
    const Bitmap start = target;
    Bitmap sprite = noise(9, 7, 5);
    Bitmap other(6, 6, true, 0x80FF0000);
    Replayer replayer(target);
    ColorTransform tint{0.5, 1.2, 0.8, 0.9, 10, -20, 5, 0};
    Rectangle clip{2.3, 1.6, 15, 12};
    IntRect part{1, 2, 5, 4};
    target.fillRect({3, 4, 10, 5}, 0x80336699);
    target.copyPixels(sprite, {1, 1, 6, 5}, 15, 12, true);
    target.copyPixels(sprite, sprite.rect(), -2, 3, false);
    target.draw(sprite, {1.3, 0.4, -0.5, 1.1, 6.2, 2.9}, &tint, &clip, true, &part);
    target.draw(sprite, Matrix::translation(11, 2));
    // Into itself: the source told is the snapshot the draw reads, not the target.
    target.draw(target, {0.5, 0, 0, 0.5, 12, 10}, nullptr, nullptr, true);
    other.fillRect({0, 0, 2, 2}, 0xFF000000);
    // Taken before the next three calls, which are reported as Other and cannot be replayed. The
    // replayed bitmap is compared with this state, not with the final target.
    const Bitmap drawn = target;
    target.setPixel32(1, 1, 0xFF00FF00);
    target.applyColorTransform(target.rect(), tint);
    target.copyChannel(sprite, sprite.rect(), 0, 0, Channel::Red, Channel::Blue);

    Bitmap replayed = start;
    replayer.replay(replayed);
    EXPECT_EQ(replayed, drawn);
    EXPECT_NE(drawn, start);
    EXPECT_EQ(replayer.other(), 3);
    // The fill of the other bitmap, and the replay's own changes of a bitmap that is not the target.
    EXPECT_GE(replayer.elsewhere(), 1);
}

} // namespace
} // namespace platform

TEST(IntRect, IntersectionNearTheIntegerLimitDoesNotOverflow) {
    // The right edge of the first rectangle, INT_MAX + 90, does not fit an int. The overlap runs
    // from INT_MAX - 10 to the second one's edge at INT_MAX - 5, a width of 5.
    platform::IntRect huge{INT_MAX - 10, 0, 100, 5};
    platform::IntRect box{INT_MAX - 20, 0, 15, 5};
    EXPECT_EQ(huge.intersection(box), (platform::IntRect{INT_MAX - 10, 0, 5, 5}));
    EXPECT_TRUE((platform::IntRect{0, 0, 10, 10}.intersection({INT_MAX - 1, 0, INT_MAX, 10})).isEmpty());
}
