/*
 * Fits the stage into a window at the largest scale that keeps its proportions and centres it,
 * leaving bars on the sides with room to spare. The constructor works out mViewport, and the
 * conversions in both directions rest on it.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace platform {

Letterbox::Letterbox(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    double scale = std::min(static_cast<double>(windowWidth) / Runtime::STAGE_WIDTH,
                            static_cast<double>(windowHeight) / Runtime::STAGE_HEIGHT);
    // The lower bound keeps a very thin window from rounding a side to 0, by which toStage would
    // divide.
    int width = std::clamp(static_cast<int>(std::lround(Runtime::STAGE_WIDTH * scale)), 1, windowWidth);
    int height = std::clamp(static_cast<int>(std::lround(Runtime::STAGE_HEIGHT * scale)), 1, windowHeight);
    mViewport = {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Rectangle Letterbox::toWindow(const Rectangle& r) const {
    // Each axis has its own factor because width and height were rounded separately.
    double sx = static_cast<double>(mViewport.width) / Runtime::STAGE_WIDTH;
    double sy = static_cast<double>(mViewport.height) / Runtime::STAGE_HEIGHT;
    return {mViewport.x + r.x * sx, mViewport.y + r.y * sy, r.width * sx, r.height * sy};
}

Letterbox::StagePoint Letterbox::toStage(double windowX, double windowY) const {
    if (mViewport.width <= 0 || mViewport.height <= 0) {
        return {0, 0, false};
    }
    double x = (windowX - mViewport.x) * Runtime::STAGE_WIDTH / mViewport.width;
    double y = (windowY - mViewport.y) * Runtime::STAGE_HEIGHT / mViewport.height;
    // Judged before clamping: a point on a bar is moved to the nearest stage edge but still
    // reported as outside.
    bool inside = x >= 0 && y >= 0 && x < Runtime::STAGE_WIDTH && y < Runtime::STAGE_HEIGHT;
    return {std::clamp(x, 0.0, static_cast<double>(Runtime::STAGE_WIDTH)),
            std::clamp(y, 0.0, static_cast<double>(Runtime::STAGE_HEIGHT)), inside};
}

// Gives n only when the viewport is exactly n times the picture both ways: 320 by 240 gives 3 in
// 960 by 720, but 0 in 960 by 700.
int Letterbox::wholeScale(int pictureWidth, int pictureHeight) const {
    if (pictureWidth <= 0 || pictureHeight <= 0 || mViewport.width % pictureWidth != 0) {
        return 0;
    }
    int scale = mViewport.width / pictureWidth;
    return scale > 0 && mViewport.height == scale * pictureHeight ? scale : 0;
}

} // namespace platform
