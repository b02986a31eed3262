#pragma once

#include "platform/Geometry.h"

#include "framework/widgets/ui/BaseButtonWidget.h"

namespace framework {

// A button drawn from up to four images its owner supplies, each at its own offset, and hit where
// the image of its current state is not transparent.
class ImageButtonWidget : public BaseButtonWidget {
public:
    ImageButtonWidget(double id, IButtonListener* listener);

    void draw(Graphics2D& g) override;
    // Tests the over image while hovered, else the down image while pressed, else the disabled
    // image while disabled, else the up image, as if drawn at the button's corner; neither the
    // offsets nor the button's size take part.
    bool contains(double px, double py) const override;

    platform::Point mUpOffset;
    platform::Point mOverOffset;
    platform::Point mDownOffset;
    platform::Point mDisableOffset;
};

} // namespace framework
