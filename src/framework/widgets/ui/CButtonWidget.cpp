/*
 * Renders a text label into one off-screen image per state and draws the one the base class picks.
 * A change of label, font or size updates the shared text block first and then rebuilds all the
 * images, so an ordinary draw is a single image copy.
 */
#include "framework/widgets/ui/CButtonWidget.h"

#include "platform/Bitmap.h"
#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageData.h"

namespace framework {

CButtonWidget::CButtonWidget(double id, IButtonListener* listener) : BaseButtonWidget(id, listener) {
    // These literals do not fit a signed 32-bit integer, so each is cast to the value with the
    // same bits.
    setColor(COLOR_LABEL, Color::fromInt(static_cast<int32_t>(0xFF000000)));
    setColor(COLOR_LABEL_HILITE, Color::fromInt(static_cast<int32_t>(0xFF000000)));
    setColor(COLOR_DARK_OUTLINE, Color::fromInt(static_cast<int32_t>(0xFF000000)));
    setColor(COLOR_LIGHT_OUTLINE, Color::fromInt(static_cast<int32_t>(0xFFFFFFFF)));
    setColor(COLOR_MEDIUM_OUTLINE, Color::fromInt(static_cast<int32_t>(0xFF848484)));
    setColor(COLOR_BKG, Color::fromInt(static_cast<int32_t>(0xFFD4D4D4)));
    hasAlpha = true;
}

void CButtonWidget::setLabel(std::string label) {
    mLabel = std::move(label);
    // Reads the member, because the parameter has been moved from.
    mTextImage.setText(mLabel);
    makeStateImages();
}

void CButtonWidget::setFont(std::shared_ptr<FontInst> font) {
    mFont = std::move(font);
    mTextImage.setFont(mFont);
    makeStateImages();
}

void CButtonWidget::resize(double newX, double newY, double newWidth, double newHeight) {
    // The new hover may reach a listener that destroys the button.
    WidgetRef<CWidget> self = this;
    CWidget::resize(newX, newY, newWidth, newHeight);
    if (!self) {
        return;
    }
    // The box starts at 0, 0 because the text is drawn into the button's own image, not at its
    // place in the parent.
    mTextImage.setBounds(0, 0, width, height);
    makeStateImages();
}

void CButtonWidget::setColor(int index, const Color& color) {
    CWidget::setColor(index, color);
    // Tints with the label slot whichever index was set, so the block keeps the plain label colour
    // between rebuilds.
    tintLabel(COLOR_LABEL);
}

void CButtonWidget::setColors(const std::vector<Color>& list) {
    CWidget::setColors(list);
    tintLabel(COLOR_LABEL);
}

void CButtonWidget::draw(Graphics2D& g) {
    if (width == 0 || height == 0) {
        return;
    }
    // Covers a button whose images could not be built earlier, such as one given its label before
    // it had a size.
    if (!mUpImage && !mDownImage) {
        makeStateImages();
    }
    if (const ImageInst* image = imageOf(shownState())) {
        g.drawImage(*image, 0, 0);
    }
}

void CButtonWidget::makeStateImages() {
    int w = platform::toInt32(width);
    int h = platform::toInt32(height);
    // Leaves any existing images as they are.
    if (w <= 0 || h <= 0) {
        return;
    }
    auto make = [&](int slot, double shift) {
        auto image =
            std::make_unique<ImageInst>(std::make_shared<ImageData>(platform::Bitmap(w, h, true, 0)));
        Graphics2D& g = image->graphics();
        // The block is shared by all four images, so it is tinted right before each draw; an empty
        // slot keeps the previous tint.
        tintLabel(slot);
        g.translate(shift, shift);
        mTextImage.draw(g);
        return image;
    };
    mUpImage = make(COLOR_LABEL, 0);
    mOverImage = make(COLOR_LABEL_HILITE, 0);
    // Pressed, the label sits one pixel right and down.
    mDownImage = make(COLOR_LABEL_HILITE, 1);
    mDisabledImage = make(COLOR_LABEL, 0);
    // Undoes the last tint for readers of labelBlock.
    tintLabel(COLOR_LABEL);
}

void CButtonWidget::tintLabel(int slot) {
    if (std::optional<Color> color = getColor(slot)) {
        mTextImage.setColor(color->alpha, color->red, color->green, color->blue);
    }
}

} // namespace framework
