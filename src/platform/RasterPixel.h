#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Geometry.h"

// Per-pixel arithmetic of the rasteriser on premultiplied ARGB32 (alpha in bits 24..31, then red,
// green, blue). Channel k sits at bits 8k: 0 blue, 1 green, 2 red, 3 alpha.
namespace platform::raster {

inline uint32_t channelOf(uint32_t pixel, int k) {
    return (pixel >> (8 * k)) & 0xFF;
}

// x / 255 rounded to nearest, for 0 <= x <= 255 * 255.
inline uint32_t div255(uint32_t x) {
    return (x + 127) / 255;
}

inline uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) {
        return argb;
    }
    uint32_t out = a << 24;
    for (int k = 0; k < 3; ++k) {
        out |= div255(channelOf(argb, k) * a) << (8 * k);
    }
    return out;
}

inline uint32_t unpremultiply(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    if (a == 255 || a == 0) {
        return a == 0 ? 0 : pixel;
    }
    uint32_t out = a << 24;
    for (int k = 0; k < 3; ++k) {
        out |= std::min<uint32_t>(255, (channelOf(pixel, k) * 255 + a / 2) / a) << (8 * k);
    }
    return out;
}

// A colour transform prepared for drawing. kind tells the cheapest exact way to apply it; mult and
// offset (NaN replaced by 0, channel order as in a pixel) always describe the full transform.
struct ColorParams {
    enum class Kind {
        Identity,
        // Only the alpha multiplier differs, within 0..1, no offsets: premultiplied values scale by
        // alphaScale / 255 without un-premultiplying.
        AlphaScale,
        General,
    };
    Kind kind = Kind::Identity;
    uint32_t alphaScale = 255;
    float mult[4] = {1, 1, 1, 1};
    float offset[4] = {0, 0, 0, 0};
    // The transform turns a transparent pixel into a visible one (an alpha offset), so every pixel
    // the picture covers must be drawn, not only those its texels reach.
    bool coloursTransparent = false;
};

// Multipliers and offsets are bounded so that a * multiplier + offset stays below 2^23, where
// clampChannel is exact outside 0..255, and premultiplied results fit 32-bit integers before they
// are clamped. A larger multiplier acts as the bound; a larger offset would swamp any product.
constexpr float kMaxMultiplier = 16384.0f;
constexpr float kMaxOffset = 4194304.0f;

// v clamped to 0..255 without comparisons, which would keep GCC from vectorising the loops that
// call it. Exact for |v| < 2^23 outside 0..255, within 1e-5 inside.
inline float clampChannel(float v) {
    return 0.5f * (std::fabs(v) - std::fabs(v - 255.0f) + 255.0f);
}

// The transform on straight values: un-premultiply (without rounding), c * mult + offset clamped
// to 0..255, premultiply by the new alpha and round once. Computed without un-premultiplying each
// channel: with f = alpha / a, the premultiplied result is c * mult * f + offset * alpha / 255
// clamped to 0..alpha, and clamping after rounding gives the same integer.
inline uint32_t transformPixel(uint32_t pixel, const ColorParams& t) {
    int32_t a = static_cast<int32_t>(pixel >> 24);
    float alpha = clampChannel(static_cast<float>(a) * t.mult[3] + t.offset[3]);
    int32_t alphaOut = static_cast<int32_t>(alpha + 0.5f);
    float f = alpha / static_cast<float>(a > 1 ? a : 1);
    auto channel = [&](int k) {
        float c = static_cast<float>(static_cast<int32_t>(channelOf(pixel, k)));
        int32_t v = static_cast<int32_t>(c * (t.mult[k] * f) + t.offset[k] * (alpha / 255.0f) + 0.5f);
        v = v > 0 ? v : 0;
        return static_cast<uint32_t>(v < alphaOut ? v : alphaOut);
    };
    return static_cast<uint32_t>(alphaOut) << 24 | channel(2) << 16 | channel(1) << 8 | channel(0);
}

inline ColorParams makeColorParams(const ColorTransform* transform) {
    ColorParams p;
    if (transform == nullptr || transform->isIdentity()) {
        return p;
    }
    const double mult[4] = {transform->blueMultiplier, transform->greenMultiplier, transform->redMultiplier,
                            transform->alphaMultiplier};
    const double offset[4] = {transform->blueOffset, transform->greenOffset, transform->redOffset,
                              transform->alphaOffset};
    for (int k = 0; k < 4; ++k) {
        p.mult[k] = std::isnan(mult[k])
                        ? 0.0f
                        : static_cast<float>(std::clamp<double>(mult[k], -kMaxMultiplier, kMaxMultiplier));
        p.offset[k] = std::isnan(offset[k])
                          ? 0.0f
                          : static_cast<float>(std::clamp<double>(offset[k], -kMaxOffset, kMaxOffset));
    }
    bool alphaOnly = p.mult[0] == 1 && p.mult[1] == 1 && p.mult[2] == 1 && p.offset[0] == 0 &&
                     p.offset[1] == 0 && p.offset[2] == 0 && p.offset[3] == 0;
    if (alphaOnly && p.mult[3] >= 0 && p.mult[3] <= 1) {
        p.alphaScale = static_cast<uint32_t>(std::lround(p.mult[3] * 255.0f));
        p.kind = p.alphaScale == 255 ? ColorParams::Kind::Identity : ColorParams::Kind::AlphaScale;
        return p;
    }
    p.kind = ColorParams::Kind::General;
    p.coloursTransparent = transformPixel(0, p) != 0;
    return p;
}

} // namespace platform::raster
