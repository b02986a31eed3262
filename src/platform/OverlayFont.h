#pragma once

#include <string_view>

#include "platform/Bitmap.h"

namespace platform {

// The small built-in font of the debug overlay: 5 x 8 glyphs for printable ASCII in cells 6
// pixels wide, drawn white with a dark glow so the text reads over any picture.
class OverlayFont {
public:
    static constexpr int CELL_WIDTH = 6;
    static constexpr int GLYPH_HEIGHT = 8;
    // The glow around the text on every side.
    static constexpr int MARGIN = 1;

    // The text as a transparent picture at most maxWidth pixels wide (characters that would not
    // fit are left out). A character outside printable ASCII shows as '?'; one that continues a
    // UTF-8 sequence adds nothing.
    static Bitmap render(std::string_view text, int maxWidth);

    // The 8 rows of a printable character's glyph, bit 4 the leftmost pixel; nullptr otherwise.
    static const unsigned char* glyph(char c);

    // The strip at the bottom of the display area the text is shown in, in logical pixels.
    static constexpr Rectangle STRIP{0, 385, 540, 20};

    static constexpr uint32_t TEXT_ARGB = 0xFFFFFFFF;
    static constexpr uint32_t GLOW_ARGB = 0xB0000000;
};

} // namespace platform
