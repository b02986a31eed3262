#pragma once

namespace framework {

class Reanimation;

// What an animation does when its time leaves the range. The base type does nothing: the time runs
// on. Shared instances keep no per-animation state.
class ReanimLoopType {
public:
    virtual ~ReanimLoopType() = default;

    // True when the time resting at 1 shows the frame before the range's last.
    virtual bool doHold() const { return false; }
    // Called after each advance at a rate above 0.
    virtual void updatePositive(Reanimation& reanim) { (void)reanim; }
    // Called after each advance at a rate of 0 or below.
    virtual void updateNegative(Reanimation& reanim) { (void)reanim; }
};

} // namespace framework
