/*
 * Draws a button from the image of its shown state and hit-tests it by pixel opacity. Drawing asks
 * shownState for the state, while contains reads the hover, press and disabled flags itself, so
 * both must be kept in step when a state is added.
 */
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "framework/graphics/Graphics2D.h"

namespace framework {

ImageButtonWidget::ImageButtonWidget(double id, IButtonListener* listener) : BaseButtonWidget(id, listener) {}

void ImageButtonWidget::draw(Graphics2D& g) {
    if (width == 0 || height == 0) {
        return;
    }
    State state = shownState();
    const ImageInst* image = imageOf(state);
    if (!image) {
        return;
    }
    const platform::Point& offset = state == State::Over       ? mOverOffset
                                    : state == State::Down     ? mDownOffset
                                    : state == State::Disabled ? mDisableOffset
                                                               : mUpOffset;
    g.drawImage(*image, offset.x, offset.y);
}

bool ImageButtonWidget::contains(double px, double py) const {
    const ImageInst* image = isOver     ? mOverImage.get()
                             : isDown   ? mDownImage.get()
                             : disabled ? mDisabledImage.get()
                                        : mUpImage.get();
    if (!image) {
        return false;
    }
    // The image is tested in its own pixels: 10 wide accepts 0 to 9, and 9.5 already misses.
    double lx = px - x;
    double ly = py - y;
    // Written so that NaN falls outside too.
    if (!(lx >= 0 && ly >= 0 && lx <= image->width() - 1 && ly <= image->height() - 1)) {
        return false;
    }
    // The top byte is alpha, so 0x01000000 hits and 0x00FFFFFF misses.
    return (image->pixels().getPixel32(static_cast<int>(lx), static_cast<int>(ly)) >> 24) != 0;
}

} // namespace framework
