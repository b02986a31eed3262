#include "platform/RasterSetup.h"

#include <algorithm>
#include <cmath>

namespace platform::raster {

namespace {

// Beyond these the picture is either smaller than the sampling step or lies far outside any
// bitmap (positions below 2^15 reach at most 2^31 source pixels).
constexpr double kMaxInverseScale = 32768.0;
constexpr double kMaxInverseOffset = 1099511627776.0; // 2^40

// v clamped to lo..hi; NaN gives lo.
int clampIndex(double v, int lo, int hi) {
    if (!(v > lo)) {
        return lo;
    }
    if (!(v < hi)) {
        return hi;
    }
    return static_cast<int>(v);
}

// The pixels of a width x height bitmap whose centre lies in the clip.
IntRect pixelsOfClip(const Rectangle& clip, int width, int height) {
    if (clip.isEmpty()) {
        return {};
    }
    int l = clampIndex(std::ceil(clip.x - 0.5), 0, width);
    int r = clampIndex(std::ceil(clip.x + clip.width - 0.5), 0, width);
    int t = clampIndex(std::ceil(clip.y - 0.5), 0, height);
    int b = clampIndex(std::ceil(clip.y + clip.height - 0.5), 0, height);
    if (r <= l || b <= t) {
        return {};
    }
    return {l, t, r - l, b - t};
}

// The destination pixels whose source position can fall in the drawn range, found by mapping the
// corners of that range back through the fixed-point mapping itself (so that the rounding of the
// matrix cannot move a drawn pixel outside), widened by one pixel for the double arithmetic.
IntRect reachableArea(const DrawSetup& s) {
    double det = static_cast<double>(s.dux) * static_cast<double>(s.dvy) -
                 static_cast<double>(s.duy) * static_cast<double>(s.dvx);
    if (det == 0) {
        return s.clipArea;
    }
    double inverseDet = 1 / det;
    double minX = INFINITY;
    double maxX = -INFINITY;
    double minY = INFINITY;
    double maxY = -INFINITY;
    for (int64_t u : {s.uMin, s.uMax + 1}) {
        for (int64_t v : {s.vMin, s.vMax + 1}) {
            double du = static_cast<double>(u - s.u0);
            double dv = static_cast<double>(v - s.v0);
            double x = (static_cast<double>(s.dvy) * du - static_cast<double>(s.duy) * dv) * inverseDet;
            double y = (static_cast<double>(s.dux) * dv - static_cast<double>(s.dvx) * du) * inverseDet;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    const IntRect& c = s.clipArea;
    int l = clampIndex(std::floor(minX) - 1, c.x, c.x + c.width);
    int r = clampIndex(std::ceil(maxX) + 2, c.x, c.x + c.width);
    int t = clampIndex(std::floor(minY) - 1, c.y, c.y + c.height);
    int b = clampIndex(std::ceil(maxY) + 2, c.y, c.y + c.height);
    if (r <= l || b <= t) {
        return {};
    }
    return {l, t, r - l, b - t};
}

// The least x in [from, to] where the monotone test holds (to when it holds nowhere), found by
// walking from an estimate.
template <class Test>
int settle(const Test& holds, int64_t estimate, int from, int to) {
    int64_t x = std::clamp<int64_t>(estimate, from, to);
    while (x > from && holds(x - 1)) {
        --x;
    }
    while (x < to && !holds(x)) {
        ++x;
    }
    return static_cast<int>(x);
}

} // namespace

std::optional<FixedMatrix> fixedInverse(const Matrix& m) {
    // Rounded half away from zero, as llround does; the WebAssembly build's llround is a library
    // call, trunc an instruction. x - trunc(x) is exact.
    auto fixed = [](double v) {
        double x = v * static_cast<double>(kFixedOne);
        double whole = std::trunc(x);
        if (std::abs(x - whole) >= 0.5) {
            whole += std::copysign(1.0, x);
        }
        return static_cast<int64_t>(whole);
    };
    for (double e : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        if (!std::isfinite(e)) {
            return std::nullopt;
        }
    }
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && std::abs(m.tx) <= kMaxInverseOffset &&
        std::abs(m.ty) <= kMaxInverseOffset) {
        return FixedMatrix{kFixedOne, 0, 0, kFixedOne, fixed(-m.tx), fixed(-m.ty)};
    }
    double det = m.a * m.d - m.b * m.c;
    if (det == 0 || !std::isfinite(det)) {
        return std::nullopt;
    }
    double ia = m.d / det;
    double ib = -m.b / det;
    double ic = -m.c / det;
    double id = m.a / det;
    double itx = -(ia * m.tx + ic * m.ty);
    double ity = -(ib * m.tx + id * m.ty);
    for (double e : {ia, ib, ic, id}) {
        if (!(std::abs(e) <= kMaxInverseScale)) {
            return std::nullopt;
        }
    }
    if (!(std::abs(itx) <= kMaxInverseOffset && std::abs(ity) <= kMaxInverseOffset)) {
        return std::nullopt;
    }
    return FixedMatrix{fixed(ia), fixed(ib), fixed(ic), fixed(id), fixed(itx), fixed(ity)};
}

bool prepareDraw(const Bitmap& dest, const Bitmap& source, const Matrix& matrix,
                 const ColorTransform* colorTransform, const Rectangle* clip, bool smoothing,
                 const IntRect* sourceRect, DrawSetup& s) {
    if (dest.empty() || source.empty()) {
        return false;
    }
    IntRect view = source.rect();
    int64_t originX = 0;
    int64_t originY = 0;
    if (sourceRect != nullptr) {
        view = clipToBounds(*sourceRect, source.width(), source.height());
        if (view.isEmpty()) {
            return false;
        }
        originX = int64_t{view.x} - sourceRect->x;
        originY = int64_t{view.y} - sourceRect->y;
    }
    s.source = {source.pixels() + static_cast<ptrdiff_t>(view.y) * source.width() + view.x, source.width(),
                view.width, view.height, !source.transparent()};
    s.color = makeColorParams(colorTransform);
    if (s.color.kind == ColorParams::Kind::AlphaScale && s.color.alphaScale == 0) {
        return false;
    }
    s.clipArea = clip != nullptr ? dest.rect().intersection(pixelsOfClip(*clip, dest.width(), dest.height()))
                                 : dest.rect();
    if (s.clipArea.isEmpty()) {
        return false;
    }
    std::optional<FixedMatrix> inverse = fixedInverse(matrix);
    if (!inverse) {
        return false;
    }
    const FixedMatrix& f = *inverse;
    // Pixel centres sit at +0.5: the exact centre offset (a + c) / 2 rounds half up once.
    int64_t half = smoothing ? kFixedOne / 2 : 0;
    s.smooth = smoothing;
    s.u0 = f.tx + ((f.a + f.c + 1) >> 1) - originX * kFixedOne - half;
    s.v0 = f.ty + ((f.b + f.d + 1) >> 1) - originY * kFixedOne - half;
    s.dux = f.a;
    s.dvx = f.b;
    s.duy = f.c;
    s.dvy = f.d;
    s.uMin = smoothing ? 1 - kFixedOne : 0;
    s.vMin = s.uMin;
    s.uMax = int64_t{view.width} * kFixedOne - 1;
    s.vMax = int64_t{view.height} * kFixedOne - 1;
    s.area = reachableArea(s);
    return !s.area.isEmpty();
}

std::pair<int, int> solveSpan(int64_t base, int64_t step, int64_t lo, int64_t hi, int from, int to) {
    if (from >= to) {
        return {from, from};
    }
    if (step == 0) {
        return lo <= base && base <= hi ? std::pair{from, to} : std::pair{from, from};
    }
    // A rising expression enters the run at lo and leaves it past hi, a falling one the other way.
    // Each end is estimated in floating point and then settled exactly, whatever the rounding.
    const bool rising = step > 0;
    auto entered = [&](int64_t x) {
        int64_t p = base + step * x;
        return rising ? p >= lo : p <= hi;
    };
    auto left = [&](int64_t x) {
        int64_t p = base + step * x;
        return rising ? p > hi : p < lo;
    };
    auto estimate = [&](int64_t bound) {
        double x = static_cast<double>(bound - base) / static_cast<double>(step);
        return static_cast<int64_t>(std::clamp(x, from - 1.0, to + 1.0));
    };
    int first = settle(entered, estimate(rising ? lo : hi), from, to);
    int last = settle(left, estimate(rising ? hi : lo) + 1, first, to);
    return {first, last};
}

IntRect clipToBounds(const IntRect& rect, int width, int height) {
    if (rect.width <= 0 || rect.height <= 0) {
        return {};
    }
    int64_t l = std::max<int64_t>(0, rect.x);
    int64_t t = std::max<int64_t>(0, rect.y);
    int64_t r = std::min<int64_t>(width, int64_t{rect.x} + rect.width);
    int64_t b = std::min<int64_t>(height, int64_t{rect.y} + rect.height);
    if (r <= l || b <= t) {
        return {};
    }
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
}

} // namespace platform::raster
