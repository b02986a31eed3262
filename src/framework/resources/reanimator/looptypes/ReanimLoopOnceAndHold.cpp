#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndHold.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace framework {

void ReanimLoopOnceAndHold::updatePositive(Reanimation& reanim) {
    if (reanim.animTime() > 1) {
        reanim.setAnimTime(1);
    }
    if (reanim.animTime() == 1) {
        callOnce();
    }
}

void ReanimLoopOnceAndHold::updateNegative(Reanimation& reanim) {
    if (reanim.animTime() < 0) {
        reanim.setAnimTime(0);
    }
    if (reanim.animTime() == 0) {
        callOnce();
    }
}

void ReanimLoopOnceAndHold::callOnce() {
    if (mCallback) {
        // Dropped before the call, so that a callback that sets a new loop type or asks again runs once.
        std::function<void()> callback = std::move(mCallback);
        mCallback = nullptr;
        callback();
    }
}

} // namespace framework
