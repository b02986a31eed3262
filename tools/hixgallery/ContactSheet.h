#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace hixgallery {

// Lays tiles out in rows, each with its label above it, over a grey checkerboard that shows what is
// transparent. A tile wider than the sheet gets a row of its own.
class ContactSheet {
public:
    static constexpr int GAP = 6;
    static constexpr int LABEL_HEIGHT = 8;

    explicit ContactSheet(int width) : mWidth(width) {}

    void add(platform::Bitmap tile, std::string label);
    bool empty() const { return mTiles.empty(); }
    // The sheet's height so far.
    int height() const;
    platform::Bitmap render() const;

private:
    struct Tile {
        platform::Bitmap bitmap;
        std::string label;
        int x;
        int y;
    };

    int mWidth;
    std::vector<Tile> mTiles;
    int mRowX = GAP;
    int mRowY = GAP;
    int mRowHeight = 0;
};

} // namespace hixgallery
