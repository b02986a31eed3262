#pragma once

#include "framework/resources/reanimator/looptypes/ReanimLoopType.h"

namespace framework {

// Wraps the time round: the range plays again and again.
class ReanimLoopAlways : public ReanimLoopType {
public:
    void updatePositive(Reanimation& reanim) override;
    void updateNegative(Reanimation& reanim) override;
};

} // namespace framework
