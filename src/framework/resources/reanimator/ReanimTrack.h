#pragma once

#include <string>
#include <vector>

#include "framework/resources/reanimator/ReanimTransform.h"

namespace framework {

// One named track: a transform per frame, the index being the frame number.
class ReanimTrack {
public:
    std::string name;
    std::vector<ReanimTransform> transforms;
    int numTransforms = 0;

    // The transform of a frame, or null where the track has no such frame. Tracks of one animation
    // are meant to be equally long, but nothing in the formats ensures it, so every lookup goes
    // through here and callers read a missing frame as hidden.
    const ReanimTransform* transformAt(int frame) const;
    ReanimTransform* transformAt(int frame);
};

} // namespace framework
