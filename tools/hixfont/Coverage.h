#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hixfont {

// A grey map of glyph coverage, 0 (none) to 255 (full), row by row.
class Coverage {
public:
    Coverage() = default;
    Coverage(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mWidth <= 0 || mHeight <= 0; }
    // 0 outside the map.
    uint8_t at(int x, int y) const;
    void set(int x, int y, uint8_t value) { mValues[static_cast<size_t>(y) * mWidth + x] = value; }
    const std::vector<uint8_t>& values() const { return mValues; }

    // The map grown by radius on every side, each point taking the largest coverage within that
    // distance; beyond the radius it fades over one pixel so that round strokes stay smooth.
    Coverage dilated(int radius) const;
    // Each point's smallest coverage within radius, outside counting as none; same size.
    Coverage eroded(int radius) const;
    // This coverage where other has none: max(0, this - other) point by point; same size.
    Coverage minus(const Coverage& other) const;
    // Pastes source with its top-left at (x, y), keeping the larger coverage where they meet.
    void paste(const Coverage& source, int x, int y);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mValues;
};

} // namespace hixfont
