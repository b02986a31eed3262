/*
 * Creates, shares and writes text into off-screen images, so a picture can be composed once and
 * then drawn as a whole.
 */
#include "games/hix/logic/UI/UIImages.h"

#include <algorithm>

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageData.h"

namespace hix {

std::unique_ptr<framework::ImageInst> UIImages::Blank(int width, int height) {
    // Clamping each side to 1 means a zero or negative size still yields a valid bitmap.
    auto data = std::make_shared<framework::ImageData>(
        platform::Bitmap(std::max(width, 1), std::max(height, 1), true, 0));
    return std::make_unique<framework::ImageInst>(std::move(data));
}

std::unique_ptr<framework::ImageInst> UIImages::Share(const framework::ImageInst& image) {
    return std::make_unique<framework::ImageInst>(image.data());
}

void UIImages::DrawText(framework::ImageInst& target, const std::shared_ptr<framework::FontInst>& font,
                        const std::string& text, double x, double y) {
    framework::Graphics2D& g = target.graphics();
    // The saved state keeps this font from staying selected for later drawing into the target.
    g.pushState();
    g.setFont(font);
    g.drawString(text, x, y);
    g.popState();
}

} // namespace hix
