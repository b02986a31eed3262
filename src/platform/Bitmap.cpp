#include "platform/Bitmap.h"

#include <algorithm>

namespace platform {

namespace {

uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
}

uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 0) {
        return 0;
    }
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | div((p >> 16) & 0xFF) << 16 | div((p >> 8) & 0xFF) << 8 | div(p & 0xFF);
}

} // namespace

Bitmap::Bitmap(int width, int height, bool transparent, uint32_t fillArgb)
    : mWidth(width > 0 && height > 0 ? width : 0), mHeight(width > 0 && height > 0 ? height : 0),
      mTransparent(transparent), mPixels(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight),
                                         premultiply(transparent ? fillArgb : fillArgb | 0xFF000000u)) {}

uint32_t Bitmap::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    return unpremultiply(row(y)[x]);
}

void Bitmap::copyPixels(const Bitmap& source, const IntRect& sourceRect, int destX, int destY, bool) {
    IntRect src = sourceRect.intersection(source.rect());
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            int dx = destX + x;
            int dy = destY + y;
            if (dx >= 0 && dy >= 0 && dx < mWidth && dy < mHeight) {
                row(dy)[dx] = source.row(src.y + y)[src.x + x];
            }
        }
    }
}

std::vector<uint32_t> Bitmap::toStraightArgb() const {
    std::vector<uint32_t> out(mPixels.size());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = unpremultiply(mPixels[i]);
    }
    return out;
}

Bitmap Bitmap::fromStraightArgb(int width, int height, const uint32_t* argb, bool transparent) {
    Bitmap b(width, height, transparent, 0);
    for (size_t i = 0; i < b.mPixels.size(); ++i) {
        b.mPixels[i] = premultiply(transparent ? argb[i] : argb[i] | 0xFF000000u);
    }
    return b;
}

} // namespace platform
