#pragma once

#include "platform/Geometry.h"

namespace platform {

// Where the 540 x 405 display area sits in a window: the largest 4:3 rectangle that fits,
// centred, with bars on the two other sides. Sizes are in the window's pixels.
class Letterbox {
public:
    Letterbox(int windowWidth, int windowHeight);

    const IntRect& viewport() const { return mViewport; }
    // Window pixels of a rectangle given in logical pixels.
    Rectangle toWindow(const Rectangle& logical) const;

    // A pointer position in logical pixels. Over a bar, the point is clamped to the nearest edge
    // of the display area and `inside` is false, so the backend can ignore presses there while
    // a drag that leaves the picture still ends on its border.
    struct StagePoint {
        double x;
        double y;
        bool inside;
    };
    StagePoint toStage(double windowX, double windowY) const;

    // The whole number of window pixels per picture pixel when a picture of the given size fills the
    // display area exactly, so it can be shown by repeating its pixels; 0 when it cannot.
    int wholeScale(int pictureWidth, int pictureHeight) const;

private:
    IntRect mViewport;
};

} // namespace platform
