#include "framework/resources/reanimator/looptypes/ReanimLoopAlways.h"

#include <cmath>

#include "framework/resources/reanimator/Reanimation.h"

namespace framework {

namespace {

// Removes whole passes. A time beyond one pass (set from outside) is brought back in one step, and
// one that is not finite starts the range again, where subtracting one pass at a time would never end.
double wrapped(double time) {
    if (!std::isfinite(time)) {
        return 0;
    }
    return time - std::floor(time);
}

} // namespace

void ReanimLoopAlways::updatePositive(Reanimation& reanim) {
    if (reanim.animTime() >= 1) {
        reanim.setAnimTime(wrapped(reanim.animTime()));
    }
}

void ReanimLoopAlways::updateNegative(Reanimation& reanim) {
    if (reanim.animTime() < 0) {
        reanim.setAnimTime(wrapped(reanim.animTime()));
    }
}

} // namespace framework
