/*
 * Builds colours from range-checked channels or from a packed integer. RGB passes through ARGB and
 * so shares its checks; fromInt needs none, since a byte divided by 255 cannot leave 0..1.
 */
#include "framework/graphics/Color.h"

#include <string>

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace framework {

namespace {

void checkChannel(const char* name, double value) {
    if (value < 0 || value > 1) {
        throw platform::ArgumentError(std::string(name) + " channel must be in the range [0.0, 1.0], was " +
                                      platform::formatNumber(value));
    }
}

double channelOf(int32_t value, int shift) {
    // The mask drops the channels above the wanted one: 0x80FF0000 shifted by 16 is 0x80FF, masked
    // 0xFF, giving 1.0.
    return static_cast<double>((static_cast<uint32_t>(value) >> shift) & 0xFF) / 255.0;
}

} // namespace

Color Color::ARGB(double alpha, double red, double green, double blue) {
    checkChannel("Alpha", alpha);
    checkChannel("Red", red);
    checkChannel("Green", green);
    checkChannel("Blue", blue);
    return Color{alpha, red, green, blue};
}

Color Color::RGB(double red, double green, double blue) {
    return ARGB(1, red, green, blue);
}

Color Color::fromInt(int32_t value) {
    return Color{channelOf(value, 24), channelOf(value, 16), channelOf(value, 8), channelOf(value, 0)};
}

void Color::copy(const Color& other) {
    *this = other;
}

} // namespace framework
