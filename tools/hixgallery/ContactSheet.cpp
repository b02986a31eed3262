/*
 * Places labelled tiles from left to right in rows and paints them on request. add() fixes a
 * tile's place at once from a running position, so height() can be asked between tiles, and
 * render() only draws what is stored.
 */
#include "hixgallery/ContactSheet.h"

#include <algorithm>

#include "hixassets/LabelFont.h"

namespace hixgallery {

namespace {

constexpr int kChecker = 8;
constexpr uint32_t kLight = 0xFF74747C;
constexpr uint32_t kDark = 0xFF5C5C64;
constexpr uint32_t kPaper = 0xFF303038;
constexpr uint32_t kInk = 0xFFF0F0F0;

} // namespace

void ContactSheet::add(platform::Bitmap tile, std::string label) {
    int width = std::max(tile.width(), hixassets::LabelFont::width(label, 1));
    // A row that is still empty does not wrap, or a tile wider than the sheet would leave a blank
    // row above itself.
    if (mRowX > GAP && mRowX + width > mWidth - GAP) {
        mRowX = GAP;
        mRowY += mRowHeight + GAP;
        mRowHeight = 0;
    }
    mTiles.push_back({std::move(tile), std::move(label), mRowX, mRowY});
    mRowX += width + GAP;
    mRowHeight = std::max(mRowHeight, LABEL_HEIGHT + mTiles.back().bitmap.height());
}

int ContactSheet::height() const {
    return mRowY + mRowHeight + GAP;
}

platform::Bitmap ContactSheet::render() const {
    // The sheet grows past its set width when a tile needs it, so wide tiles are not cut.
    int width = mWidth;
    for (const Tile& t : mTiles) {
        width = std::max(width, t.x + t.bitmap.width() + GAP);
    }
    platform::Bitmap sheet(width, height(), false, kPaper);
    for (const Tile& t : mTiles) {
        hixassets::LabelFont::draw(sheet, t.x, t.y, t.label, 1, kInk);
        int top = t.y + LABEL_HEIGHT;
        for (int y = 0; y < t.bitmap.height(); y += kChecker) {
            for (int x = 0; x < t.bitmap.width(); x += kChecker) {
                int w = std::min(kChecker, t.bitmap.width() - x);
                int h = std::min(kChecker, t.bitmap.height() - y);
                // Squares at the right and bottom edges are cut to the tile. At (8, 0) the sum
                // gives 1, dark; at (8, 8) it gives 2, light.
                sheet.fillRect({t.x + x, top + y, w, h}, ((x + y) / kChecker) % 2 ? kDark : kLight);
            }
        }
        sheet.copyPixels(t.bitmap, t.bitmap.rect(), t.x, top, true);
    }
    return sheet;
}

} // namespace hixgallery
