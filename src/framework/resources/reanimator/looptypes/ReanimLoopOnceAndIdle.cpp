#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndIdle.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace framework {

void ReanimLoopOnceAndIdle::updatePositive(Reanimation& reanim) {
    if (reanim.animTime() > 1) {
        goIdle(reanim, 0);
    }
}

void ReanimLoopOnceAndIdle::updateNegative(Reanimation& reanim) {
    if (reanim.animTime() < 0) {
        goIdle(reanim, 1);
    }
}

void ReanimLoopOnceAndIdle::goIdle(Reanimation& reanim, double startTime) {
    // Copied first: setting the loop type below releases this object unless the update holds it.
    double rate = mIdleRate;
    reanim.setCurrentTrack(mIdleTrack);
    reanim.setAnimTime(startTime);
    reanim.setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
    reanim.setAnimRate(rate);
}

} // namespace framework
