#pragma once

#include <string>

namespace framework {

// The debug overlay: once a second, while it is shown, the frames of the last second and the
// average time per frame of the updates, the drawing, the tasks and the platform between frames,
// as the runtime's overlay text.
class DebugOverlay {
public:
    bool shown() const { return mShowDebugInfo; }
    // Shows "Calculating..." until the first second is over, or hides the overlay.
    void toggle();
    // The time one frame spent updating, drawing, and outside the application since the last.
    void addFrame(double updateTime, double renderTime) {
        avgUpdateTime += updateTime;
        avgRenderTime += renderTime;
        ++fpsCount;
    }
    void addPlatformInterval(double interval) { mPlatformIntervalSum += interval; }
    // Advances the window by the frame's elapsed time, writing the overlay each whole second.
    void advance(double elapsed, const std::string& version);
    // A new window starts (at the application's start).
    void restart() {
        fpsTime = 0;
        fpsCount = 0;
    }

private:
    bool mShowDebugInfo = false;
    double fpsTime = 0;
    int fpsCount = 0;
    double avgUpdateTime = 0;
    double avgRenderTime = 0;
    double avgTaskTime = 0;
    double mPlatformIntervalSum = 0;
};

} // namespace framework
