/*
 * Holds grey maps as one row-major array; growing, shrinking and subtracting return new maps,
 * while pasting changes the map in place. Reads outside a map give 0, which lets the filters run
 * over the edges without checks of their own.
 */
#include "hixfont/Coverage.h"

#include <algorithm>
#include <cmath>

namespace hixfont {

// Negative sizes become 0. mValues is sized from the clamped members, so it must stay declared
// after them.
Coverage::Coverage(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mValues(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), 0) {}

uint8_t Coverage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    return mValues[static_cast<size_t>(y) * mWidth + x];
}

Coverage Coverage::dilated(int radius) const {
    Coverage out(mWidth + 2 * radius, mHeight + 2 * radius);
    for (int y = 0; y < out.mHeight; ++y) {
        for (int x = 0; x < out.mWidth; ++x) {
            double best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Full weight up to radius, fading to 0 one pixel further: with radius 2, the
                    // offset (1, 2) lies 2.24 away and weighs 0.76, so coverage 255 counts as 195.
                    double weight = std::clamp(radius + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
                    best = std::max(best, weight * at(x - radius + dx, y - radius + dy));
                }
            }
            out.set(x, y, static_cast<uint8_t>(std::lround(best)));
        }
    }
    return out;
}

Coverage Coverage::eroded(int radius) const {
    Coverage out(mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            uint8_t least = 255;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The centre always counts, so no point gains coverage; with radius 1 it is
                    // compared with its four direct neighbours.
                    if (dx * dx + dy * dy <= radius * radius) {
                        least = std::min(least, at(x + dx, y + dy));
                    }
                }
            }
            out.set(x, y, least);
        }
    }
    return out;
}

Coverage Coverage::minus(const Coverage& other) const {
    Coverage out(mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            out.set(x, y, static_cast<uint8_t>(std::max(0, at(x, y) - other.at(x, y))));
        }
    }
    return out;
}

void Coverage::paste(const Coverage& source, int x, int y) {
    for (int sy = 0; sy < source.mHeight; ++sy) {
        for (int sx = 0; sx < source.mWidth; ++sx) {
            int tx = x + sx;
            int ty = y + sy;
            // set does not check its range, so points off the map are dropped here.
            if (tx >= 0 && ty >= 0 && tx < mWidth && ty < mHeight) {
                set(tx, ty, std::max(at(tx, ty), source.at(sx, sy)));
            }
        }
    }
}

} // namespace hixfont
