#include "framework/resources/reanimator/ReanimFrameTime.h"

#include <algorithm>
#include <cmath>

namespace framework {

void ReanimFrameTime::update(double animTime, int startFrame, int frameCount, bool hold) {
    // A time set from outside or left running by a loop type that does not wrap it would point past
    // the range; such times show the range's ends.
    double time = std::isnan(animTime) ? 0 : std::clamp(animTime, 0.0, 1.0);
    double position = startFrame + frameCount * time;
    mFrameBefore = static_cast<int>(std::trunc(position));
    mFraction = position - mFrameBefore;
    mFrameAfter = mFrameBefore + 1;
    if (hold && animTime == 1) {
        mFrameBefore = startFrame + frameCount - 1;
        mFrameAfter = mFrameBefore;
        mFraction = 0;
    }
}

} // namespace framework
