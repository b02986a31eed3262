/*
 * Gathers frame timings and turns them into one line of overlay text for each full 1000 units of
 * elapsed time. The sums build up through addFrame and addPlatformInterval; advance divides them
 * by the frame count, publishes the text and starts the next window.
 */
#include "framework/DebugOverlay.h"

#include "platform/Numbers.h"
#include "platform/Runtime.h"

namespace framework {

void DebugOverlay::toggle() {
    mShowDebugInfo = !mShowDebugInfo;
    platform::Runtime::current().setOverlayText(mShowDebugInfo ? std::optional<std::string>("Calculating...")
                                                               : std::nullopt);
}

void DebugOverlay::advance(double elapsed, const std::string& version) {
    fpsTime += elapsed;
    // Subtracting instead of zeroing carries the remainder into the next window: 990 plus 16 makes
    // 1006 and leaves 6.
    while (fpsTime >= 1000) {
        fpsTime -= 1000;
        int frames = fpsCount;
        // Without frames there is nothing to divide by, so the sums stay as they are for a later
        // window.
        if (frames > 0) {
            avgUpdateTime = platform::roundHalfUp(avgUpdateTime / frames);
            avgRenderTime = platform::roundHalfUp(avgRenderTime / frames);
            avgTaskTime = platform::roundHalfUp(avgTaskTime / frames);
            mPlatformIntervalSum = platform::roundHalfUp(mPlatformIntervalSum / frames);
        }
        std::string text = version + " [FPS: " + std::to_string(frames) +
                           "] [Avg. Update Time: " + platform::formatNumber(avgUpdateTime) +
                           "] [Avg. Render Time: " + platform::formatNumber(avgRenderTime) +
                           "] [Avg. Task Time: " + platform::formatNumber(avgTaskTime) +
                           "] [Avg. Platform Interval: " + platform::formatNumber(mPlatformIntervalSum) + "]";
        platform::Runtime::current().setOverlayText(text);
        if (frames > 0) {
            avgUpdateTime = avgRenderTime = avgTaskTime = mPlatformIntervalSum = 0;
        }
        fpsCount = 0;
    }
}

} // namespace framework
