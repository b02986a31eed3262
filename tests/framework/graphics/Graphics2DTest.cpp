/*
 * Checks the drawing context on small bitmaps whose pixels are compared one by one. The first
 * tests cover its state: the stack of saved states, the order in which matrix operations combine,
 * and clipping. The others cover the three ways of painting, which treat that state differently:
 * drawImage follows matrix and clip, blitImage takes only the translation and moves to whole
 * pixels, and fillRect ignores both. Tests of rounding and tinting run through tables of cases,
 * making a new target for each.
 */
#include "framework/graphics/Graphics2D.h"

#include <cmath>
#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/resources/images/ImageInst.h"

using framework::Graphics2D;
using framework::ImageInst;
using framework::test::bitmapOf;
using framework::test::clearBitmap;
using framework::test::errorOf;
using framework::test::imageOf;
using framework::test::solidImage;
using platform::Bitmap;
using platform::Matrix;
using platform::Rectangle;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t WHITE = 0xFFFFFFFF;

// Every pixel of the target inside [x0, x1) x [y0, y1) has colour inside and every other one
// outside; names the first pixel that differs.
::testing::AssertionResult paintedExactly(const Bitmap& b, int x0, int y0, int x1, int y1, uint32_t inside,
                                          uint32_t outside = 0) {
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            // The upper bounds are exclusive. An empty rectangle such as (0, 0, 0, 0) contains no
            // pixel, so it demands the outside colour everywhere. Parts of the rectangle beyond
            // the bitmap are not visited, which lets callers pass negative bounds.
            bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            uint32_t want = in ? inside : outside;
            if (b.getPixel32(x, y) != want) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << b.getPixel32(x, y) << ", want " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void expectMatrix(const Matrix& m, double a, double b, double c, double d, double tx, double ty) {
    // Compared exactly, without tolerance, so callers use values that doubles hold without
    // rounding.
    EXPECT_EQ(m, (Matrix{a, b, c, d, tx, ty}));
}

} // namespace

TEST(Graphics2DState, PopRestoresExactlyWhatWasPushed) {
    Bitmap target = clearBitmap(20, 10);
    Graphics2D g(target);
    g.translate(1, 1);
    g.pushState();
    g.translate(10, 20);
    g.scale(2, 2);
    g.setClipRect(1, 2, 3, 4);
    g.popState();
    expectMatrix(g.state().affineMatrix, 1, 0, 0, 1, 1, 1);
    EXPECT_EQ(g.state().clipRect, (Rectangle{0, 0, 20, 10}));

    // The pooled state is reused, and a later push overwrites what it held.
    framework::GraphicsState* first = nullptr;
    g.pushState();
    first = &g.state();
    // The reused object last held a scale and a translation of (22, 42). The push must replace
    // these with the current matrix, or the inner drawing would start from stale values.
    expectMatrix(g.state().affineMatrix, 1, 0, 0, 1, 1, 1);
    g.popState();
    g.pushState();
    EXPECT_EQ(&g.state(), first);
}

TEST(Graphics2DState, PopWithNothingPushedThrows) {
    Bitmap target = clearBitmap(4, 4);
    Graphics2D g(target);
    EXPECT_EQ(errorOf([&] { g.popState(); }), "Unable to pop empty stack.");

    // Three states stay pushed on purpose: reset must empty the stack as well as restore the
    // matrix and the clip, so that the next pop throws again.
    for (int i = 0; i < 3; ++i) {
        g.pushState();
        g.translate(5, 5);
        g.setClipRect(0, 0, 1, 1);
    }
    g.reset();
    expectMatrix(g.state().affineMatrix, 1, 0, 0, 1, 0, 0);
    EXPECT_EQ(g.state().clipRect, (Rectangle{0, 0, 4, 4}));
    EXPECT_EQ(errorOf([&] { g.popState(); }), "Unable to pop empty stack.");
}

TEST(Graphics2DState, MatrixOperationsFollowTheRuntimeOrder) {
    Bitmap target = clearBitmap(4, 4);
    Graphics2D g(target);
    g.translate(5, 0);
    g.scale(2, 3);
    // scale acts after what is already in the matrix, so it also multiplies the translation: 5 * 2
    // = 10.
    expectMatrix(g.getTransform(), 2, 0, 0, 3, 10, 0);

    g.setTransform(Matrix::translation(100, 0));
    g.transform(Matrix{2, 0, 0, 2, 0, 0});
    // transform works the other way round: the new matrix acts on the point first, giving 1 * 2 +
    // 100 = 102. The opposite order would give 202.
    platform::Point p = g.getTransform().transformPoint({1, 0});
    EXPECT_EQ(p.x, 102);
    EXPECT_EQ(p.y, 0);

    Matrix copy = g.getTransform();
    // getTransform returns a copy, so moving it leaves the context's own matrix at 100.
    copy.translate(50, 50);
    EXPECT_EQ(g.state().affineMatrix.tx, 100);
    g.identity();
    expectMatrix(g.getTransform(), 1, 0, 0, 1, 0, 0);
}

TEST(Graphics2DState, ClipIntersectsOrBecomesEmpty) {
    Bitmap target = clearBitmap(40, 40);
    Graphics2D g(target);
    g.setClipRect(0, 0, 10, 10);
    // Passing false intersects with the current clip instead of replacing it: (0, 0)..(10, 10) and
    // (5, 6)..(15, 16) share (5, 6)..(10, 10), which is 5 wide and 4 high.
    g.setClipRect(5, 6, 10, 10, false);
    EXPECT_EQ(g.state().clipRect, (Rectangle{5, 6, 5, 4}));
    // The rectangles do not meet, so the result is the empty rectangle, not one with negative
    // sizes.
    g.setClipRect(20, 20, 5, 5, false);
    EXPECT_EQ(g.state().clipRect, (Rectangle{}));
    g.clearClipRect();
    EXPECT_EQ(g.state().clipRect, (Rectangle{0, 0, 40, 40}));
}

TEST(Graphics2DDraw, DrawImageAddsItsOffsetUnscaledAndKeepsTheMatrix) {
    Bitmap target = clearBitmap(16, 8);
    Graphics2D g(target);
    ImageInst img = solidImage(2, 2, RED);
    img.doSmoothing = false;
    g.scale(2, 2);
    // The scale doubles the image to 4 by 4, but the offset stays at 10 instead of becoming 20.
    g.drawImage(img, 10, 0);
    EXPECT_TRUE(paintedExactly(target, 10, 0, 14, 4, RED));
    expectMatrix(g.getTransform(), 2, 0, 0, 2, 0, 0);

    // A translation that x does not cancel exactly when added and taken away again.
    g.setTransform(Matrix::translation(0.1, 0));
    // 0.1 + 1e17 rounds to 1e17, so subtracting 1e17 again would leave 0. The 0.1 survives only if
    // drawImage puts back a saved value.
    g.drawImage(img, 1e17, 0);
    EXPECT_EQ(g.getTransform().tx, 0.1);
}

TEST(Graphics2DDraw, NestedTransformsAndClipsLimitDrawImage) {
    Bitmap target = clearBitmap(12, 12);
    Graphics2D g(target);
    ImageInst img = solidImage(4, 4, RED);
    g.pushState();
    g.translate(2, 2);
    g.setClipRect(0, 0, 8, 8);
    g.pushState();
    g.translate(3, 3);
    // Clip rectangles are given in target pixels, so the translation does not move them. This one
    // is cut down to the outer clip's edge at 8.
    g.setClipRect(4, 4, 20, 20, false);
    g.drawImage(img);
    // Image at (5, 5)..(9, 9), clip (4, 4)..(8, 8).
    EXPECT_TRUE(paintedExactly(target, 5, 5, 8, 8, RED));
    g.popState();
    // Back at translation (2, 2), the offset puts the image at (3, 2)..(7, 6). Pixel (6, 5) is its
    // last one, (7, 6) is still red from the first image, and (2, 2) lies left of it.
    g.drawImage(img, 1, 0);
    EXPECT_EQ(target.getPixel32(3, 2), RED);
    EXPECT_EQ(target.getPixel32(6, 5), RED);
    EXPECT_EQ(target.getPixel32(7, 6), RED);
    EXPECT_EQ(target.getPixel32(2, 2), 0u);
    g.popState();
    expectMatrix(g.getTransform(), 1, 0, 0, 1, 0, 0);
}

TEST(Graphics2DDraw, ClipStopsDrawImageButNotBlitOrFill) {
    Bitmap target = clearBitmap(32, 32);
    Graphics2D g(target);
    ImageInst img = solidImage(2, 2, RED);
    g.setClipRect(0, 0, 10, 10);
    g.drawImage(img, 20, 20);
    EXPECT_TRUE(paintedExactly(target, 0, 0, 0, 0, 0));
    g.blitImage(img, 20, 20);
    EXPECT_TRUE(paintedExactly(target, 20, 20, 22, 22, RED));

    // This rectangle does not meet the current clip, which therefore becomes empty. drawString
    // must then return before it needs a font, while fillRect still paints.
    g.setClipRect(20, 20, 5, 5, false);
    g.drawImage(img, 0, 0);
    g.drawString("ignored without a font", 0, 0);
    g.blitImage(img, 0, 0);
    g.fillRect(0, 0, 2, 2, WHITE);
    EXPECT_EQ(target.getPixel32(0, 0), WHITE);
    EXPECT_EQ(target.getPixel32(1, 1), WHITE);
}

TEST(Graphics2DDraw, EmptyImagesDrawNothing) {
    Bitmap target = clearBitmap(4, 4);
    Graphics2D g(target);
    // An image over a bitmap without a size; both ways of drawing must accept it and leave the
    // matrix as it was.
    ImageInst empty = imageOf(Bitmap());
    g.translate(1, 1);
    g.drawImage(empty, 2, 2);
    g.blitImage(empty, 2, 2);
    EXPECT_TRUE(paintedExactly(target, 0, 0, 0, 0, 0));
    expectMatrix(g.getTransform(), 1, 0, 0, 1, 1, 1);
}

TEST(Graphics2DDraw, TintMultipliesEachChannelAndClampsTheResult) {
    // In the second case 0x80 * 2 = 256 is clamped to 0xFF, and 0x40 * 0.5 gives 0x20. Alpha is
    // multiplied in the same way, so 0x80 becomes 0xFF in the third. A NaN multiplier gives 0.
    struct Case {
        double a, r, g, b;
        uint32_t source;
        uint32_t drawn;
    } cases[] = {
        {1, 1, 0, 1, 0xFF808080, 0xFF800080},
        {1, 2, 2, 0.5, 0xFF808040, 0xFFFFFF20},
        {2, 1, 1, 1, 0x80FF0000, 0xFFFF0000},
        {1, NAN, 1, NAN, 0xFF404040, 0xFF004000},
    };
    for (const auto& c : cases) {
        for (bool blit : {false, true}) {
            Bitmap target = clearBitmap(3, 3);
            Graphics2D g(target);
            ImageInst img = solidImage(1, 1, c.source);
            img.useColor = true;
            img.setColor(c.a, c.r, c.g, c.b);
            g.translate(1, 1);
            if (blit) {
                g.blitImage(img);
            } else {
                g.drawImage(img);
            }
            EXPECT_TRUE(paintedExactly(target, 1, 1, 2, 2, c.drawn))
                << (blit ? "blit " : "draw ") << std::hex << c.source;
        }
    }
}

TEST(Graphics2DDraw, MultipliersApplyOnlyWhileUseColorIsSet) {
    Bitmap target = clearBitmap(2, 1);
    Graphics2D g(target);
    ImageInst img = solidImage(1, 1, RED);
    // These multipliers would turn the image black, but useColor has not been set, so red must
    // remain.
    img.setColor(1, 0, 0, 0);
    g.drawImage(img);
    g.blitImage(img, 1, 0);
    EXPECT_TRUE(paintedExactly(target, 0, 0, 2, 1, RED));
}

TEST(Graphics2DDraw, SmoothingBlendsNeighboursOnlyWhenAsked) {
    ImageInst img = imageOf(bitmapOf(2, 1, {0xFF000000, 0xFFFFFFFF}));
    for (bool smooth : {false, true}) {
        Bitmap target = clearBitmap(8, 4);
        Graphics2D g(target);
        img.doSmoothing = smooth;
        g.scale(4, 4);
        g.drawImage(img);
        // At scale 4 the black pixel covers columns 0 to 3 and the white one 4 to 7. Column 3 lies
        // next to the border, so smoothing mixes some white into it, while without smoothing it
        // stays black.
        uint32_t grey = target.getPixel32(3, 1) & 0xFF;
        if (smooth) {
            EXPECT_GT(grey, 0u);
            EXPECT_LT(grey, 0xFFu);
        } else {
            EXPECT_EQ(grey, 0u);
            EXPECT_EQ(target.getPixel32(4, 1), WHITE);
        }
    }
}

TEST(Graphics2DDraw, BlitAddsTranslationOffsetAndDestPtIgnoringScale) {
    Bitmap target = clearBitmap(24, 24);
    Graphics2D g(target);
    ImageInst img = solidImage(2, 3, RED);
    img.destPt = {3, 4};
    g.translate(10, 10);
    // The destination is 10 + 1 + 3 = 14 across and 10 + 0 + 4 = 14 down.
    g.blitImage(img, 1, 0);
    EXPECT_TRUE(paintedExactly(target, 14, 14, 16, 17, RED));

    Bitmap scaled = clearBitmap(24, 24);
    Graphics2D h(scaled);
    h.translate(2, 1);
    // The scale multiplies the earlier translation, (2, 1) to (6, 3), and the blit starts there.
    // The image itself keeps its size of 2 by 3.
    h.scale(3, 3);
    // Takes back the destPt set above, which would otherwise shift this blit as well.
    img.setX(0);
    img.setY(0);
    h.blitImage(img);
    EXPECT_TRUE(paintedExactly(scaled, 6, 3, 8, 6, RED));
}

TEST(Graphics2DDraw, BlitRoundsItsDestinationToTheNearestPixel) {
    // Halves round upwards, so 2.5 goes to 3 and -0.5 to 0. At -1 only the image's second column
    // falls on the target. The value 99 marks the case in which nothing may be drawn.
    struct Case {
        double at;
        int pixel;
    } cases[] = {{2.4, 2}, {2.5, 3}, {2.6, 3}, {-0.5, 0}, {-0.6, -1}, {NAN, 99}};
    for (const auto& c : cases) {
        Bitmap target = clearBitmap(6, 6);
        Graphics2D g(target);
        ImageInst img = solidImage(2, 2, RED);
        g.translate(c.at, 1);
        g.blitImage(img);
        if (c.pixel == 99) {
            EXPECT_TRUE(paintedExactly(target, 0, 0, 0, 0, 0)) << "NaN";
        } else {
            EXPECT_TRUE(paintedExactly(target, c.pixel, 1, c.pixel + 2, 3, RED)) << c.at;
        }
    }
}

// The part of an image outside which it is transparent draws exactly what the whole image draws,
// wherever the destination rounds to and whether tinted or not.
TEST(Graphics2DDraw, BlitOfTheDrawnPartEqualsTheWholeBlit) {
    // A 7 x 6 picture, transparent but for a translucent and an opaque pixel inside (2, 1, 3, 4).
    std::vector<uint32_t> argb(7 * 6, 0);
    // The index is y * 7 + x, so the pixels are (4, 1) and (2, 4). They sit in opposite corners of
    // the part, so a part shifted or cut by one pixel would lose at least one of them.
    argb[1 * 7 + 4] = 0x80FF8040;
    argb[4 * 7 + 2] = 0xFF2060A0;
    ImageInst img = imageOf(bitmapOf(7, 6, argb));
    const platform::IntRect part{2, 1, 3, 4};
    // With 3.0 the destination is 3 + 0.5 + 1.25 = 4.75 across and 0.25 + 1 + 3 = 4.25 down,
    // rounded to (5, 4). The part must then start at (7, 5), its own offset (2, 1) further on.
    for (double at : {3.0, 3.4, 3.5, 3.6, -2.5, 0.49999999999999994}) {
        for (bool tinted : {false, true}) {
            img.useColor = tinted;
            img.setColor(2, 0.5, 1.5, 0.25);
            img.destPt = {1.25, at};
            // An opaque background makes the blending of the translucent pixel part of the
            // comparison.
            const Bitmap before = bitmapOf(12, 12, std::vector<uint32_t>(144, 0xFF336699));
            Bitmap whole = before;
            Bitmap drawn = before;
            Graphics2D g(whole);
            g.translate(at, 0.25);
            g.blitImage(img, 0.5, 1);
            Graphics2D h(drawn);
            h.translate(at, 0.25);
            h.blitImage(img, 0.5, 1, part);
            EXPECT_EQ(drawn, whole) << at << (tinted ? " tinted" : "");
            // Without this check the test would also pass if both calls drew nothing.
            EXPECT_NE(drawn, before) << at;
        }
    }
}

TEST(Graphics2DDraw, FillRectBlendsIgnoringMatrixAndClip) {
    Bitmap target(6, 6, false, WHITE);
    Graphics2D g(target);
    g.translate(3, 3);
    g.setClipRect(0, 0, 1, 1);
    // A colour with alpha 0 must leave the white target unchanged.
    g.fillRect(1, 1, 2, 2, 0x00000000);
    EXPECT_TRUE(paintedExactly(target, 0, 0, 0, 0, 0, WHITE));
    g.fillRect(1, 1, 2, 2, 0xFF000000);
    EXPECT_TRUE(paintedExactly(target, 1, 1, 3, 3, 0xFF000000, WHITE));
    g.fillRect(0, 4, 6, 2, 0x80FF0000);
    // Half-transparent red over white keeps alpha and red at 0xFF, which the shift by 16 checks
    // together. Blue falls to about 255 - 128 = 127, with 1 allowed for rounding.
    uint32_t tinted = target.getPixel32(5, 5);
    EXPECT_EQ(tinted >> 16, 0xFFFFu);
    EXPECT_NEAR(static_cast<int>(tinted & 0xFF), 0x7F, 1);
    EXPECT_EQ(target.getPixel32(5, 3), WHITE);
}

TEST(Graphics2DDraw, FillRectRoundsEdgesAndClipsToTheTarget) {
    // Both edges are rounded, not the size: 0.5 to 2.5 covers columns 1 and 2. In the second case
    // the top 1.6 and the bottom 2.4 both round to 2, so nothing is filled. Negative widths and
    // NaN fill nothing, and huge rectangles are cut to the 5 by 5 target.
    struct Case {
        double x, y, w, h;
        int x0, y0, x1, y1;
    } cases[] = {
        {0.5, 0.4, 2, 2, 1, 0, 3, 2},           {1.4, 1.6, 1.2, 0.8, 1, 2, 3, 2}, {2, 2, -1, 3, 0, 0, 0, 0},
        {-1e12, -1e12, 1e30, 1e30, 0, 0, 5, 5}, {NAN, 0, 2, 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Over a transparent target even the translucent colour must arrive unchanged, so one
        // expected value serves both.
        for (uint32_t color : {0xFF0000FFu, 0x80000000u}) {
            Bitmap target = clearBitmap(5, 5);
            Graphics2D g(target);
            g.fillRect(c.x, c.y, c.w, c.h, color);
            EXPECT_TRUE(paintedExactly(target, c.x0, c.y0, c.x1, c.y1, color)) << c.x << " " << c.w;
        }
    }
}

// Fills and tinted blits once were limited to the size of the first context ever made.
TEST(Graphics2DDraw, FillsAndTintedBlitsCoverAnySize) {
    Bitmap small = clearBitmap(2, 2);
    Graphics2D first(small);
    // This small fill has to come first, so that anything contexts share has already been used at
    // 2 by 2 before the large ones need it.
    first.fillRect(0, 0, 2, 2, 0x80FFFFFF);

    Bitmap large = clearBitmap(70, 50);
    Graphics2D g(large);
    g.fillRect(0, 0, 70, 50, 0x80FFFFFF);
    EXPECT_TRUE(paintedExactly(large, 0, 0, 70, 50, 0x80FFFFFF));

    Bitmap tinted = clearBitmap(70, 50);
    Graphics2D h(tinted);
    ImageInst img = solidImage(70, 50, WHITE);
    img.useColor = true;
    img.setColor(1, 1, 0, 0);
    h.blitImage(img);
    EXPECT_TRUE(paintedExactly(tinted, 0, 0, 70, 50, RED));
}
