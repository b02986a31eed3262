/*
 * Draws short labels by looking up each character's bit pattern and filling one square per set
 * bit. draw walks the text from left to right and asks rowsOf for the rows of each glyph. The
 * patterns are constants, so the reference rowsOf returns stays valid and nothing has to be loaded
 * first.
 */
#include "hixassets/LabelFont.h"

#include <array>

namespace hixassets {

namespace {

// Rows top to bottom, bit 2 the leftmost pixel.
struct Glyph {
    char c;
    // One number from 0 to 7 per row. The L is 4, 4, 4, 4, 7: the left pixel alone four times,
    // then all three.
    std::array<uint8_t, 5> rows;
};

constexpr Glyph kGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},  {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},  {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},  {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},  {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},  {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},  {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},  {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}},  {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},  {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {' ', {0, 0, 0, 0, 0}}, {'_', {0, 0, 0, 0, 7}},  {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}},
    {',', {0, 0, 0, 2, 4}}, {':', {0, 2, 0, 2, 0}},  {'/', {1, 1, 2, 4, 4}}, {'+', {0, 2, 7, 2, 0}},
    {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}},  {'#', {5, 7, 5, 7, 5}}, {'!', {2, 2, 2, 0, 2}},
    {'?', {6, 1, 2, 0, 2}}, {'\'', {2, 2, 0, 0, 0}}, {'=', {0, 7, 0, 7, 0}}, {'%', {5, 1, 2, 4, 5}},
};

constexpr std::array<uint8_t, 5> kBox = {7, 5, 5, 5, 7};

const std::array<uint8_t, 5>& rowsOf(char c) {
    // The table holds capitals only, so small letters are folded before the search.
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    for (const auto& g : kGlyphs) {
        if (g.c == c) {
            return g.rows;
        }
    }
    return kBox;
}

} // namespace

void LabelFont::draw(platform::Bitmap& target, int x, int y, std::string_view text, int scale,
                     uint32_t argb) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto& rows = rowsOf(text[i]);
        // The position depends on the index alone: each character takes a full cell, boxes and
        // spaces too, which keeps draw in step with width(). At scale 2 the third character starts
        // 16 pixels in.
        int left = x + static_cast<int>(i) * CELL_WIDTH * scale;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Column 0 tests bit 2 and column 2 tests bit 0. The cell's fourth column and
                // sixth row are not painted, which leaves the gap between letters and lines.
                if (rows[static_cast<size_t>(r)] & (4 >> c)) {
                    target.fillRect({left + c * scale, y + r * scale, scale, scale}, argb);
                }
            }
        }
    }
}

} // namespace hixassets
