#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Bitmap.h"

namespace hixassets {

// A tiny pixel font for labels on interim pictures and contact sheets: 3 x 5 glyphs of capitals,
// digits and a little punctuation in cells 4 pixels wide and 6 high, drawn at a whole-number
// scale. Small letters draw as capitals; any other character as a box.
class LabelFont {
public:
    static constexpr int CELL_WIDTH = 4;
    static constexpr int CELL_HEIGHT = 6;

    static int width(std::string_view text, int scale) {
        return static_cast<int>(text.size()) * CELL_WIDTH * scale;
    }
    // Draws the text with its top-left corner at (x, y); pixels outside the bitmap are dropped.
    static void draw(platform::Bitmap& target, int x, int y, std::string_view text, int scale, uint32_t argb);
};

} // namespace hixassets
