/*
 * Bounds-checked access to a track's frames, for const and mutable tracks alike.
 */
#include "framework/resources/reanimator/ReanimTrack.h"

namespace framework {

const ReanimTransform* ReanimTrack::transformAt(int frame) const {
    // The vector's own size is the limit, not numTransforms. Negative frames do occur: Reanimation
    // starts its range at -1 when a track shows nothing.
    if (frame < 0 || static_cast<size_t>(frame) >= transforms.size()) {
        return nullptr;
    }
    return &transforms[static_cast<size_t>(frame)];
}

ReanimTransform* ReanimTrack::transformAt(int frame) {
    return const_cast<ReanimTransform*>(static_cast<const ReanimTrack*>(this)->transformAt(frame));
}

} // namespace framework
