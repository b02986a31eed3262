#pragma once

namespace framework {

// The frames around an animation's time: the frame at or before it, the next one, and how far the
// time lies between them.
class ReanimFrameTime {
public:
    int mFrameBefore = 0;
    int mFrameAfter = 0;
    double mFraction = 0;

    // With hold set and the time exactly 1, both frames become the one before the range's last.
    void update(double animTime, int startFrame, int frameCount, bool hold = false);
};

} // namespace framework
