#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/RasterPixel.h"

// The geometry of a draw, shared by the reference and the fast path so that both sample the same
// texels with the same weights.
namespace platform::raster {

constexpr int kFixedBits = 16;
constexpr int64_t kFixedOne = int64_t{1} << kFixedBits;

// The inverse of a draw matrix in 16.16 fixed point: destination position (x, y) maps to source
// (a*x + c*y + tx, b*x + d*y + ty).
struct FixedMatrix {
    int64_t a = 0;
    int64_t b = 0;
    int64_t c = 0;
    int64_t d = 0;
    int64_t tx = 0;
    int64_t ty = 0;
};

// Nothing when the matrix is not finite, singular, or shrinks a picture more than 2^15 times (a
// source step per destination pixel that 16.16 sampling cannot follow).
std::optional<FixedMatrix> fixedInverse(const Matrix& matrix);

// The part of a bitmap a draw reads: texel (x, y) is pixels[y * stride + x].
struct SourceView {
    const uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;

    uint32_t at(int x, int y) const { return pixels[static_cast<ptrdiff_t>(y) * stride + x]; }
    const uint32_t* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
};

struct DrawSetup {
    SourceView source;
    bool smooth = false;
    // Source position, 16.16, sampled for destination pixel (x, y):
    // u = u0 + dux*x + duy*y, v = v0 + dvx*x + dvy*y. With smoothing it is already moved back by
    // half a texel, so its integer part is the top-left texel of the 2 x 2 footprint and its
    // fraction, truncated to 7 bits, the weight of the right (lower) texels.
    int64_t u0 = 0;
    int64_t v0 = 0;
    int64_t dux = 0;
    int64_t dvx = 0;
    int64_t duy = 0;
    int64_t dvy = 0;
    // A destination pixel is drawn when uMin <= u <= uMax and vMin <= v <= vMax.
    int64_t uMin = 0;
    int64_t uMax = 0;
    int64_t vMin = 0;
    int64_t vMax = 0;
    // Destination pixels the bitmap and the clip allow, and the part of them the picture can reach.
    IntRect clipArea;
    IntRect area;
    ColorParams color;
};

// Fills in everything a draw needs; false when it cannot change a pixel.
bool prepareDraw(const Bitmap& dest, const Bitmap& source, const Matrix& matrix,
                 const ColorTransform* colorTransform, const Rectangle* clip, bool smoothing,
                 const IntRect* sourceRect, DrawSetup& setup);

// The first and past-the-last x in [from, to) with lo <= base + step * x <= hi, which form one run
// because the expression is linear; an empty run has first >= last.
std::pair<int, int> solveSpan(int64_t base, int64_t step, int64_t lo, int64_t hi, int from, int to);

// The common part of a rectangle with a bitmap of width x height, free of overflow for any input.
IntRect clipToBounds(const IntRect& rect, int width, int height);

} // namespace platform::raster
