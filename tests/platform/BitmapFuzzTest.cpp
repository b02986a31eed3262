/*
 * Draws thousands of random pictures onto random targets twice, once with Bitmap::draw and once
 * with drawReference, and compares the results byte by byte. A single seeded generator makes the
 * pictures, then the matrix, tint, clip and source rectangle, so each case depends on all the
 * draws before it. Each case also carries a text of its settings, which is shown when a comparison
 * fails. Adding or removing a random draw changes the cases that follow.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/SplitMix64.h"

namespace platform {
namespace {

// The fuzz cases repeat from their seed on every platform and standard library.
class Rng : public SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    // Both ends are included: between(1, 3) asks for below(3) and adds 1. hi must not be less than
    // lo.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return real(0, 1) < p; }
};

// Rows of transparent, opaque and translucent runs, the shapes the fast path treats differently.
Bitmap randomBitmap(Rng& rng, int width, int height, bool transparent) {
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    size_t i = 0;
    while (i < argb.size()) {
        // Runs follow the flat pixel index and so carry on over the end of a row.
        size_t run = static_cast<size_t>(rng.between(1, 20));
        int kind = rng.below(3);
        for (; run > 0 && i < argb.size(); --run, ++i) {
            uint32_t colour = static_cast<uint32_t>(rng.next()) & 0xFFFFFF;
            // The kind holds for a whole run, but translucent pixels each get their own alpha.
            // Transparent pixels keep a random colour under alpha 0, which must not show in the
            // result.
            uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint32_t>(rng.between(1, 254));
            argb[i] = alpha << 24 | colour;
        }
    }
    return Bitmap::fromStraightArgb(width, height, argb.data(), transparent);
}

// One random draw. An empty optional is passed to draw as a null pointer, and alphaOnlyTint
// decides how exact the comparison is.
struct Case {
    Matrix matrix;
    std::optional<ColorTransform> tint;
    bool alphaOnlyTint = false;
    std::optional<Rectangle> clip;
    std::optional<IntRect> sourceRect;
    bool smoothing = false;
    std::string text;
};

// The linear part of each kind of draw; the translation then puts the picture's centre at a
// random point near the target, so that most draws reach it.
Matrix randomMatrix(Rng& rng, const Bitmap& source, const Bitmap& target, std::ostream& text) {
    Matrix m;
    // Set for the kinds whose translation is rounded below, so that they land on whole pixels or
    // very near them.
    bool whole = false;
    bool degenerate = false;
    switch (rng.below(8)) {
    case 0:
        text << "whole translation";
        whole = true;
        break;
    case 1:
        text << "translation";
        break;
    case 2:
        text << "scale";
        m = {rng.real(0.1, 4) * (rng.chance(0.2) ? -1 : 1), 0, 0,
             rng.real(0.1, 4) * (rng.chance(0.2) ? -1 : 1)};
        break;
    case 3: {
        text << "exact scale";
        // The negative factors mirror the picture, and the two axes are picked separately.
        // below(7) must match the number of entries.
        const double scales[] = {0.25, 0.5, 1, 2, 3, -1, -0.5};
        m = {scales[rng.below(7)], 0, 0, scales[rng.below(7)]};
        whole = true;
        break;
    }
    case 4:
        text << "rotation";
        m.scale(rng.real(0.3, 3), rng.real(0.3, 3));
        m.rotate(rng.real(-std::numbers::pi, std::numbers::pi));
        break;
    case 5:
        text << "quarter turn";
        m.rotate(std::numbers::pi / 2 * rng.between(1, 3));
        whole = true;
        break;
    case 6:
        text << "affine";
        m = {rng.real(-2, 2), rng.real(-2, 2), rng.real(-2, 2), rng.real(-2, 2)};
        break;
    default:
        text << "degenerate";
        degenerate = true;
        break;
    }
    // Only the linear part is applied, as the translation is not chosen yet. A 10x10 picture
    // scaled by 2 has its centre at 10,10; to put that at 30,20 the translation becomes 20,10.
    Point centre = m.deltaTransformPoint({source.width() / 2.0, source.height() / 2.0});
    m.tx = rng.real(0, target.width()) - centre.x;
    m.ty = rng.real(0, target.height()) - centre.y;
    if (whole) {
        // Sometimes a hair off whole pixels: smoothing then weighs the next texel by 0 of 128.
        double hair = rng.chance(0.3) ? rng.real(-0.004, 0.004) : 0;
        m.tx = std::round(m.tx) + hair;
        m.ty = std::round(m.ty) + hair;
    }
    // Spoils one of the six entries. This comes after the translation is worked out, or a NAN in a
    // would spread through the centre into tx as well.
    if (degenerate) {
        const double odd[] = {0, 1e-9, 1e9, 1e300, -1e300, NAN, INFINITY, 1e-6, 3e4};
        double* entries[] = {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty};
        *entries[rng.below(6)] = odd[rng.below(9)];
    }
    return m;
}

Case randomCase(Rng& rng, const Bitmap& source, const Bitmap& target) {
    Case c;
    std::ostringstream text;
    c.matrix = randomMatrix(rng, source, target, text);
    c.smoothing = rng.chance(0.5);
    // Two cases in six matter to the checks or to null handling: 0 leaves the tint empty, and 1
    // changes alpha alone and sets the flag that allows a difference of 1.
    switch (rng.below(6)) {
    case 0:
        break;
    case 1:
        c.tint = ColorTransform{};
        c.tint->alphaMultiplier = rng.real(0, 1);
        c.alphaOnlyTint = true;
        break;
    case 2:
        c.tint = ColorTransform{rng.real(0, 2), rng.real(0, 2), rng.real(0, 2), rng.real(0, 2)};
        break;
    case 3:
        c.tint = ColorTransform{rng.real(0, 2),    rng.real(0, 2),    rng.real(0, 2),    rng.real(0, 2),
                                rng.real(-80, 80), rng.real(-80, 80), rng.real(-80, 80), rng.real(-80, 80)};
        break;
    case 4:
        // Colours alone, the alpha kept: the lawn's chill and flash tints.
        c.tint = ColorTransform{rng.real(0, 2), rng.real(0, 2), rng.real(0, 2), 1};
        break;
    default:
        // Red and blue are NAN every time, alpha one time in four, so both paths must agree on
        // multipliers that are not numbers.
        c.tint = ColorTransform{NAN, rng.real(0, 2), NAN, rng.chance(0.25) ? NAN : rng.real(0, 2)};
        break;
    }
    if (rng.chance(0.4)) {
        // The clip may start outside the target, reach past it, or have a negative width or
        // height.
        c.clip = Rectangle{rng.real(-10, target.width()), rng.real(-10, target.height()), rng.real(-2, 40),
                           rng.real(-2, 40)};
    }
    if (rng.chance(0.3)) {
        // The rectangle may overhang the source on each side or be empty or negative. For a source
        // 10 wide, x runs from -3 to 9 and the width from -1 to 13.
        c.sourceRect = IntRect{rng.between(-3, source.width() - 1), rng.between(-3, source.height() - 1),
                               rng.between(-1, source.width() + 3), rng.between(-1, source.height() + 3)};
    }
    const Matrix& m = c.matrix;
    // The stream prints six significant digits, so the text describes a case but does not give its
    // exact values. To repeat one, run from the seed up to its number.
    text << " [" << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.tx << " " << m.ty << "]"
         << (c.smoothing ? " smooth" : " nearest");
    if (c.tint) {
        const ColorTransform& t = *c.tint;
        text << " tint " << t.redMultiplier << " " << t.greenMultiplier << " " << t.blueMultiplier << " "
             << t.alphaMultiplier << " " << t.redOffset << " " << t.greenOffset << " " << t.blueOffset << " "
             << t.alphaOffset;
    }
    if (c.clip) {
        text << " clip " << c.clip->x << " " << c.clip->y << " " << c.clip->width << " " << c.clip->height;
    }
    if (c.sourceRect) {
        const IntRect& r = *c.sourceRect;
        text << " sourceRect " << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
    c.text = text.str();
    return c;
}

// The fast path against the plain reference: identical pixels, except within 1 where an alpha-only
// tint scales premultiplied values directly.
TEST(BitmapFuzzTest, FastPathMatchesReference) {
    Rng rng(20240611);
    int drawn = 0;
    for (int n = 0; n < 4000; ++n) {
        Bitmap source = randomBitmap(rng, rng.between(1, 40), rng.between(1, 40), rng.chance(0.8));
        bool opaqueTarget = rng.chance(0.3);
        Bitmap target = randomBitmap(rng, rng.between(1, 48), rng.between(1, 48), !opaqueTarget);
        Case c = randomCase(rng, source, target);
        SCOPED_TRACE("case " + std::to_string(n) + ": " + std::to_string(source.width()) + "x" +
                     std::to_string(source.height()) + " onto " + std::to_string(target.width()) + "x" +
                     std::to_string(target.height()) + (opaqueTarget ? " opaque, " : ", ") + c.text);
        // These pointers look into c, which lives until the end of this round of the loop.
        const ColorTransform* tint = c.tint ? &*c.tint : nullptr;
        const Rectangle* clip = c.clip ? &*c.clip : nullptr;
        const IntRect* sourceRect = c.sourceRect ? &*c.sourceRect : nullptr;
        // Both paths start from their own copy of the target, which itself stays unchanged for the
        // count below.
        Bitmap fast = target;
        fast.draw(source, c.matrix, tint, clip, c.smoothing, sourceRect);
        Bitmap reference = target;
        reference.drawReference(source, c.matrix, tint, clip, c.smoothing, sourceRect);
        // Adds 1 when the draw changed at least one pixel.
        drawn += fast != target;
        int tolerance = c.alphaOnlyTint ? 1 : 0;
        for (int i = 0; i < target.width() * target.height(); ++i) {
            uint32_t f = fast.pixels()[i];
            uint32_t r = reference.pixels()[i];
            // Compares the four bytes of a pixel one at a time. They are cast to int before
            // subtracting, since an unsigned difference would wrap: 4 - 5 has to give 1, not a
            // huge number.
            for (int k = 0; k < 32; k += 8) {
                int diff = std::abs(static_cast<int>((f >> k) & 0xFF) - static_cast<int>((r >> k) & 0xFF));
                ASSERT_LE(diff, tolerance) << "pixel " << i % target.width() << "," << i / target.width()
                                           << std::hex << " fast " << f << " reference " << r;
            }
            // A target without transparency must keep alpha 255 in each pixel, whatever the tint
            // or the source's alpha. The comparison alone would miss both paths going wrong in the
            // same way.
            if (opaqueTarget) {
                ASSERT_EQ(f >> 24, 0xFFu);
                ASSERT_EQ(r >> 24, 0xFFu);
            }
        }
    }
    // Most cases must reach the target, or the comparison proves little.
    EXPECT_GT(drawn, 2000);
}

} // namespace
} // namespace platform
