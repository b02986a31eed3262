#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Error.h"
#include "platform/RasterDraw.h"
#include "platform/RasterPixel.h"
#include "platform/RasterSetup.h"

// Conventions of the rasteriser
//
// Storage: premultiplied ARGB32, at most kMaxSide pixels a side and kMaxPixels in all. A straight
// colour premultiplies as c * a / 255 rounded; a pixel un-premultiplies as c * 255 / a rounded
// (all 0 when alpha is 0). An opaque bitmap holds alpha 255, so its pixels are their straight
// colours.
//
// Sampling: destination pixel (x, y) is sampled at its centre (x + 0.5, y + 0.5) mapped through
// the inverse matrix in 16.16 fixed point: the inverse's entries round to 1/65536 and the centre
// offset (a + c) / 2 rounds half up once. Nearest takes texel (floor u, floor v). Bilinear takes
// the 2 x 2 texels from (floor(u - 0.5), floor(v - 0.5)), weighted by the fractions truncated to
// 7 bits, and truncates the weighted sum. That is pixman's arithmetic (transform point, weights,
// rounding), so the benchmark's pictures match pixman's. Texels outside the source (or the
// sourceRect) are transparent. The picture covers the pixels whose position lies in
// [0, w) x [0, h), with smoothing in (-1, w) x (-1, h) after the half-texel shift; coverage
// matters only for a colour transform that makes transparent pixels visible (an alpha offset).
// A non-finite or singular matrix, or one that shrinks by more than 2^15, draws nothing. A pixel
// is inside the clip when its centre is.
//
// Colour transform: on straight values. The sample is un-premultiplied without rounding, each
// channel becomes c * multiplier + offset clamped to 0..255, colours are premultiplied by the new
// alpha and rounded once (in float, computed in the equivalent premultiplied form). A NaN
// multiplier or offset counts as 0; multipliers are bounded to +-16384 and offsets to +-2^22,
// beyond which the clamped result barely changes. The identity transform is skipped. An alpha
// multiplier within 0..1 alone scales premultiplied values by round(m * 255) / 255 directly,
// within 1 per channel of the straight computation.
//
// Blending: source-over per channel, d = s + d * (255 - sa) / 255 rounded to nearest, exact. An
// opaque destination keeps alpha 255 by this arithmetic.
//
// Reference and fast path share the geometry (RasterSetup) and the colour arithmetic
// (RasterPixel). The reference evaluates every pixel of the clip on its own; the fast path
// (RasterDraw) sorts draws into whole-texel translations, axis-aligned scales and general affine
// maps, works on runs of covered pixels, skips transparent blocks and copies opaque ones. Both give
// the same pixels, except the alpha-only transform above (within 1).
//
// Copies map the sourceRect's top-left corner to (destX, destY); what falls outside either
// bitmap is dropped. copyPixels without mergeAlpha replaces pixels (an opaque bitmap takes the
// straight colour), with it blends source-over. copyChannel writes the straight value of one
// source channel as the straight value of a destination channel, the other channels keeping
// theirs; an opaque bitmap's alpha stays 255.

namespace platform {

namespace {

using raster::channelOf;
using raster::premultiply;
using raster::unpremultiply;

constexpr uint32_t kOpaque = 0xFF000000;

// The corresponding rectangles of a copy, both inside their bitmaps.
struct CopyRegion {
    int sourceX = 0;
    int sourceY = 0;
    int destX = 0;
    int destY = 0;
    int width = 0;
    int height = 0;
};

std::optional<CopyRegion> copyRegion(const Bitmap& source, const IntRect& sourceRect, const Bitmap& dest,
                                     int destX, int destY) {
    IntRect s = raster::clipToBounds(sourceRect, source.width(), source.height());
    if (s.isEmpty() || dest.empty()) {
        return std::nullopt;
    }
    int64_t dx = int64_t{destX} + (int64_t{s.x} - sourceRect.x);
    int64_t dy = int64_t{destY} + (int64_t{s.y} - sourceRect.y);
    int64_t l = std::max<int64_t>(dx, 0);
    int64_t t = std::max<int64_t>(dy, 0);
    int64_t r = std::min<int64_t>(dx + s.width, dest.width());
    int64_t b = std::min<int64_t>(dy + s.height, dest.height());
    if (r <= l || b <= t) {
        return std::nullopt;
    }
    return CopyRegion{static_cast<int>(s.x + (l - dx)),
                      static_cast<int>(s.y + (t - dy)),
                      static_cast<int>(l),
                      static_cast<int>(t),
                      static_cast<int>(r - l),
                      static_cast<int>(b - t)};
}

int channelIndex(Channel channel) {
    switch (channel) {
    case Channel::Blue:
        return 0;
    case Channel::Green:
        return 1;
    case Channel::Red:
        return 2;
    case Channel::Alpha:
        return 3;
    }
    throw ArgumentError("Channel " + std::to_string(static_cast<uint32_t>(channel)) +
                        " is not one of red (1), green (2), blue (4) or alpha (8)");
}

uint32_t referenceOver(uint32_t d, uint32_t s) {
    uint32_t inverseAlpha = 255 - (s >> 24);
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        out |= (channelOf(s, k) + raster::div255(channelOf(d, k) * inverseAlpha)) << (8 * k);
    }
    return out;
}

uint32_t referenceBilinear(const raster::SourceView& src, int64_t u, int64_t v) {
    int x = static_cast<int>(u >> raster::kFixedBits);
    int y = static_cast<int>(v >> raster::kFixedBits);
    uint32_t wx = static_cast<uint32_t>(u >> 9) & 127;
    uint32_t wy = static_cast<uint32_t>(v >> 9) & 127;
    auto texel = [&](int tx, int ty) {
        return tx >= 0 && tx < src.width && ty >= 0 && ty < src.height ? src.at(tx, ty) : 0;
    };
    const uint32_t texels[4] = {texel(x, y), texel(x + 1, y), texel(x, y + 1), texel(x + 1, y + 1)};
    const uint32_t weights[4] = {(128 - wx) * (128 - wy), wx * (128 - wy), (128 - wx) * wy, wx * wy};
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        uint32_t sum = 0;
        for (int t = 0; t < 4; ++t) {
            sum += channelOf(texels[t], k) * weights[t];
        }
        out |= (sum >> 14) << (8 * k);
    }
    return out;
}

} // namespace

Bitmap::Bitmap(int width, int height, bool transparent, uint32_t fillArgb) : mTransparent(transparent) {
    if (width <= 0 || height <= 0) {
        return;
    }
    if (width > kMaxSide || height > kMaxSide || int64_t{width} * height > kMaxPixels) {
        throw ArgumentError("Bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels exceeds " + std::to_string(kMaxSide) + " pixels a side or " +
                            std::to_string(kMaxPixels) + " pixels");
    }
    mWidth = width;
    mHeight = height;
    mPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                   premultiply(transparent ? fillArgb : fillArgb | kOpaque));
}

uint32_t Bitmap::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    return unpremultiply(row(y)[x]);
}

void Bitmap::setPixel32(int x, int y, uint32_t argb) {
    notify(BitmapChange{});
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return;
    }
    row(y)[x] = premultiply(mTransparent ? argb : argb | kOpaque);
}

void Bitmap::fillRect(const IntRect& rect, uint32_t argb) {
    BitmapChange change;
    change.kind = BitmapChange::Kind::Fill;
    change.rect = rect;
    change.argb = argb;
    notify(change);
    IntRect r = raster::clipToBounds(rect, mWidth, mHeight);
    uint32_t pixel = premultiply(mTransparent ? argb : argb | kOpaque);
    for (int y = r.y; y < r.y + r.height; ++y) {
        std::fill_n(row(y) + r.x, r.width, pixel);
    }
}

void Bitmap::copyPixels(const Bitmap& source, const IntRect& sourceRect, int destX, int destY,
                        bool mergeAlpha) {
    if (&source == this) {
        Bitmap copy = source;
        copyPixels(copy, sourceRect, destX, destY, mergeAlpha);
        return;
    }
    BitmapChange change;
    change.kind = BitmapChange::Kind::Copy;
    change.source = &source;
    change.rect = sourceRect;
    change.destX = destX;
    change.destY = destY;
    change.mergeAlpha = mergeAlpha;
    notify(change);
    std::optional<CopyRegion> c = copyRegion(source, sourceRect, *this, destX, destY);
    if (!c) {
        return;
    }
    if (mergeAlpha && source.transparent()) {
        raster::blendRect(row(c->destY) + c->destX, mWidth, source.row(c->sourceY) + c->sourceX,
                          source.width(), c->width, c->height);
        return;
    }
    for (int y = 0; y < c->height; ++y) {
        const uint32_t* from = source.row(c->sourceY + y) + c->sourceX;
        uint32_t* to = row(c->destY + y) + c->destX;
        if (mTransparent || !source.transparent()) {
            std::memcpy(to, from, static_cast<size_t>(c->width) * sizeof(uint32_t));
        } else {
            for (int x = 0; x < c->width; ++x) {
                to[x] = unpremultiply(from[x]) | kOpaque;
            }
        }
    }
}

void Bitmap::copyChannel(const Bitmap& source, const IntRect& sourceRect, int destX, int destY,
                         Channel sourceChannel, Channel destChannel) {
    int from = channelIndex(sourceChannel);
    int to = channelIndex(destChannel);
    if (&source == this) {
        Bitmap copy = source;
        copyChannel(copy, sourceRect, destX, destY, sourceChannel, destChannel);
        return;
    }
    notify(BitmapChange{});
    std::optional<CopyRegion> c = copyRegion(source, sourceRect, *this, destX, destY);
    if (!c || (to == 3 && !mTransparent)) {
        return;
    }
    uint32_t keep = ~(0xFFu << (8 * to));
    for (int y = 0; y < c->height; ++y) {
        const uint32_t* src = source.row(c->sourceY + y) + c->sourceX;
        uint32_t* dst = row(c->destY + y) + c->destX;
        for (int x = 0; x < c->width; ++x) {
            uint32_t value = channelOf(unpremultiply(src[x]), from);
            dst[x] = premultiply((unpremultiply(dst[x]) & keep) | (value << (8 * to)));
        }
    }
}

void Bitmap::applyColorTransform(const IntRect& rect, const ColorTransform& transform) {
    notify(BitmapChange{});
    IntRect r = raster::clipToBounds(rect, mWidth, mHeight);
    raster::ColorParams params = raster::makeColorParams(&transform);
    if (!mTransparent) {
        params.mult[3] = 0;
        params.offset[3] = 255;
    }
    if (params.kind == raster::ColorParams::Kind::Identity || r.isEmpty()) {
        return;
    }
    for (int y = r.y; y < r.y + r.height; ++y) {
        raster::transformSpan(row(y) + r.x, row(y) + r.x, r.width, params);
    }
}

void Bitmap::draw(const Bitmap& source, const Matrix& matrix, const ColorTransform* colorTransform,
                  const Rectangle* clip, bool smoothing, const IntRect* sourceRect) {
    if (&source == this) {
        Bitmap copy = source;
        draw(copy, matrix, colorTransform, clip, smoothing, sourceRect);
        return;
    }
    BitmapChange change;
    change.kind = BitmapChange::Kind::Draw;
    change.source = &source;
    change.matrix = &matrix;
    change.colorTransform = colorTransform;
    change.clip = clip;
    change.smoothing = smoothing;
    change.sourceRect = sourceRect;
    notify(change);
    raster::DrawSetup setup;
    if (raster::prepareDraw(*this, source, matrix, colorTransform, clip, smoothing, sourceRect, setup)) {
        raster::drawFast(*this, setup);
    }
}

void Bitmap::drawReference(const Bitmap& source, const Matrix& matrix, const ColorTransform* colorTransform,
                           const Rectangle* clip, bool smoothing, const IntRect* sourceRect) {
    if (&source == this) {
        Bitmap copy = source;
        drawReference(copy, matrix, colorTransform, clip, smoothing, sourceRect);
        return;
    }
    notify(BitmapChange{});
    raster::DrawSetup s;
    if (!raster::prepareDraw(*this, source, matrix, colorTransform, clip, smoothing, sourceRect, s)) {
        return;
    }
    const IntRect& area = s.clipArea;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            int64_t u = s.u0 + s.dux * x + s.duy * y;
            int64_t v = s.v0 + s.dvx * x + s.dvy * y;
            if (u < s.uMin || u > s.uMax || v < s.vMin || v > s.vMax) {
                continue;
            }
            uint32_t sample = s.smooth ? referenceBilinear(s.source, u, v)
                                       : s.source.at(static_cast<int>(u >> raster::kFixedBits),
                                                     static_cast<int>(v >> raster::kFixedBits));
            if (s.color.kind != raster::ColorParams::Kind::Identity) {
                sample = raster::transformPixel(sample, s.color);
            }
            row(y)[x] = referenceOver(row(y)[x], sample);
        }
    }
}

std::vector<uint32_t> Bitmap::toStraightArgb() const {
    std::vector<uint32_t> out(mPixels.size());
    std::transform(mPixels.begin(), mPixels.end(), out.begin(), unpremultiply);
    return out;
}

Bitmap Bitmap::fromStraightArgb(int width, int height, const uint32_t* argb, bool transparent) {
    Bitmap bitmap(width, height, transparent, 0);
    for (size_t i = 0; i < bitmap.mPixels.size(); ++i) {
        bitmap.mPixels[i] = premultiply(transparent ? argb[i] : argb[i] | kOpaque);
    }
    return bitmap;
}

} // namespace platform
