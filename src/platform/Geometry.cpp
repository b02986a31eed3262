/*
 * Does the arithmetic of rectangles, affine matrices and colour transforms. Intersections return a
 * new rectangle, while the matrix and colour operations change their object in place. What the
 * object already does comes first and the new step acts on its result, so the order of calls
 * matters.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    double l = std::max(x, other.x);
    double t = std::max(y, other.y);
    double r = std::min(right(), other.right());
    double bt = std::min(bottom(), other.bottom());
    // Negated so that a NaN reaching the comparison also gives the empty rectangle; edges that
    // merely touch do too.
    if (!(r > l && bt > t)) {
        return {};
    }
    return {l, t, r - l, bt - t};
}

IntRect IntRect::intersection(const IntRect& other) const {
    // In 64 bits: x + width may not fit an int.
    int64_t l = std::max<int64_t>(x, other.x);
    int64_t t = std::max<int64_t>(y, other.y);
    int64_t r = std::min<int64_t>(int64_t{x} + width, int64_t{other.x} + other.width);
    int64_t bt = std::min<int64_t>(int64_t{y} + height, int64_t{other.y} + other.height);
    if (r <= l || bt <= t) {
        return {};
    }
    // Fits an int again: the origin is one of the inputs and the size is no larger than either
    // input's.
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(bt - t)};
}

void Matrix::concat(const Matrix& m) {
    // Built apart because each old value is needed more than once, and m may be this very matrix.
    Matrix r;
    r.a = a * m.a + b * m.c;
    r.b = a * m.b + b * m.d;
    r.c = c * m.a + d * m.c;
    r.d = c * m.b + d * m.d;
    r.tx = tx * m.a + ty * m.c + m.tx;
    r.ty = tx * m.b + ty * m.d + m.ty;
    *this = r;
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

// The translation scales as well: x = 3 with tx = 10 lands on 13, and after scaling by 2 on 26.
void Matrix::scale(double sx, double sy) {
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

void Matrix::rotate(double radians) {
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    concat(Matrix{cs, sn, -sn, cs, 0, 0});
}

void Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0) {
        *this = Matrix{0, 0, 0, 0, -tx, -ty};
        return;
    }
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Sends the old translation back through the inverted part: scale 2 with tx = 10 inverts to a
    // = 0.5, tx = -5, so 16 returns to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    *this = r;
}

bool ColorTransform::isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

void ColorTransform::concat(const ColorTransform& second) {
    // For c + 20 followed by c * 0.5 + 5 the offset is 20 * 0.5 + 5 = 15 and the multiplier 0.5.
    // Nothing is clamped between the two steps.
    redOffset = redOffset * second.redMultiplier + second.redOffset;
    greenOffset = greenOffset * second.greenMultiplier + second.greenOffset;
    blueOffset = blueOffset * second.blueMultiplier + second.blueOffset;
    alphaOffset = alphaOffset * second.alphaMultiplier + second.alphaOffset;
    redMultiplier *= second.redMultiplier;
    greenMultiplier *= second.greenMultiplier;
    blueMultiplier *= second.blueMultiplier;
    alphaMultiplier *= second.alphaMultiplier;
}

} // namespace platform
