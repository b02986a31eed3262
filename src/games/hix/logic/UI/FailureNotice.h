#pragma once

#include <string>
#include <vector>

#include "framework/graphics/Graphics2D.h"

namespace hix {

// Text in the runtime's built-in font, which needs no asset: what the game shows when the assets
// it would draw itself with could not be loaded.
class FailureNotice {
public:
    // Pixels per pixel of the built-in font on a notice screen.
    static constexpr int SCREEN_SCALE = 2;
    static constexpr int LINE_GAP = 4;

    // The whole screen dark, with the lines (each wrapped to its width) centred one under the other.
    static void DrawScreen(framework::Graphics2D& g, const std::vector<std::string>& lines);
    // One text, wrapped, in the font's own size on a dark band across the top of the screen.
    static void DrawNote(framework::Graphics2D& g, const std::string& text);
    // The text broken at spaces (a word too long for a line is cut) into lines of at most
    // maxChars characters.
    static std::vector<std::string> Wrap(const std::string& text, size_t maxChars);
};

} // namespace hix
