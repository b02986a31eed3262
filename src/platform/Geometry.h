#pragma once

#include <cstdint>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

// A rectangle of reals: origin and size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // The common part of two rectangles; (0, 0, 0, 0) when they do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    bool operator==(const Rectangle&) const = default;
};

// A rectangle of whole pixels.
struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    IntRect intersection(const IntRect& other) const;
    bool operator==(const IntRect&) const = default;
};

// Affine matrix of the runtime: a point maps to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Transforms a direction: the matrix without its translation.
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // Applies this matrix first, then m.
    void concat(const Matrix& m);
    // Each acts after the existing transform.
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    // A positive angle (radians) turns clockwise on the screen, where y points down.
    void rotate(double radians);
    // Replaces the matrix by its inverse; a singular matrix keeps no scale and only its negated
    // translation, so it maps everything to one point instead of producing infinities.
    void invert();
    bool isInvertible() const { return a * d - b * c != 0; }
    void setIdentity() { *this = Matrix{}; }
    bool operator==(const Matrix&) const = default;
};

// Colour transform of the runtime: each channel c becomes c * multiplier + offset, on straight
// (un-premultiplied) 0..255 values, clamped to 0..255 afterwards. Multipliers may exceed 1.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const;
    // Applies this transform first, then second.
    void concat(const ColorTransform& second);
    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
