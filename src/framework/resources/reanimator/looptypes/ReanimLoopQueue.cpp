/*
 * Hands an animation the next listed track, front first, whenever its time reaches the end of the
 * range.
 */
#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace framework {

void ReanimLoopQueue::updatePositive(Reanimation& reanim) {
    if (reanim.animTime() >= 1) {
        next(reanim, 0);
    }
}

void ReanimLoopQueue::updateNegative(Reanimation& reanim) {
    if (reanim.animTime() <= 0) {
        next(reanim, 1);
    }
}

void ReanimLoopQueue::next(Reanimation& reanim, double startTime) {
    // With the list used up, the track in play restarts and loops; the loop type is set last
    // because that can release this object.
    if (mTracks.empty()) {
        reanim.setAnimTime(startTime);
        reanim.setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
        return;
    }
    std::string track = std::move(mTracks.front());
    mTracks.pop_front();
    reanim.setCurrentTrack(track);
    reanim.setAnimTime(startTime);
}

} // namespace framework
