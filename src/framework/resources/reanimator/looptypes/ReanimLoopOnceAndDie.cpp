/*
 * Ends a one-shot animation by its dead flag alone: forward as soon as the time reaches 1,
 * backward only below 0, so a time of exactly 0 stays alive.
 */
#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndDie.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace framework {

void ReanimLoopOnceAndDie::updatePositive(Reanimation& reanim) {
    if (reanim.animTime() >= 1) {
        reanim.mIsDead = true;
    }
}

void ReanimLoopOnceAndDie::updateNegative(Reanimation& reanim) {
    if (reanim.animTime() < 0) {
        reanim.mIsDead = true;
    }
}

} // namespace framework
