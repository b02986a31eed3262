#pragma once

#include <cstdint>

namespace framework {

// A colour of four channels, each meant to lie in 0..1. Only the factories check the range; the
// channels themselves are read and written freely.
class Color {
public:
    double alpha = 0;
    double red = 0;
    double green = 0;
    double blue = 0;

    // Throws an ArgumentError naming the first channel, in the order alpha, red, green, blue, that
    // lies below 0 or above 1. NaN passes.
    static Color ARGB(double alpha, double red, double green, double blue);
    static Color RGB(double red, double green, double blue);
    // Each byte of the packed ARGB value, read as 0..255, divided by 255.
    static Color fromInt(int32_t value);

    void copy(const Color& other);
};

} // namespace framework
