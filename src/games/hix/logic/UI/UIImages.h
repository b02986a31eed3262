#pragma once

#include <memory>
#include <string>

#include "framework/resources/images/ImageInst.h"

namespace framework {
class FontInst;
}

namespace hix {

// Helpers the screens share to compose their pictures once into off-screen images.
class UIImages {
public:
    UIImages() = delete;

    // A new transparent one-cel image of the size (at least 1 x 1).
    static std::unique_ptr<framework::ImageInst> Blank(int width, int height);
    // Another instance over the same pixels, with its own cel, colour and offset.
    static std::unique_ptr<framework::ImageInst> Share(const framework::ImageInst& image);
    // Draws one line of text with its glyph tops at (x, y) into the image.
    static void DrawText(framework::ImageInst& target, const std::shared_ptr<framework::FontInst>& font,
                         const std::string& text, double x, double y);
};

} // namespace hix
