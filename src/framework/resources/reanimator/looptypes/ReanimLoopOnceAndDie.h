#pragma once

#include "framework/resources/reanimator/looptypes/ReanimLoopType.h"

namespace framework {

// Plays the range once; the animation is dead when its time leaves the range.
class ReanimLoopOnceAndDie : public ReanimLoopType {
public:
    void updatePositive(Reanimation& reanim) override;
    void updateNegative(Reanimation& reanim) override;
};

} // namespace framework
