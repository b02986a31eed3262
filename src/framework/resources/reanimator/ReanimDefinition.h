#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/ResourceObject.h"
#include "framework/resources/reanimator/ReanimTrack.h"

namespace framework {

// One loaded animation, shared by every instance of its id; read-only apart from the frames'
// picture caches.
class ReanimDefinition : public ResourceObject {
public:
    // The readers refuse an animation of more frames than this in all its tracks: the formats spend
    // as little as 4 bytes on a frame that costs far more in memory.
    static constexpr int MAX_TRANSFORMS = 1 << 18;

    // As authored; playback runs at the rate its owner sets and never reads it.
    double fps = 0;
    // File order, which is the drawing order.
    std::vector<std::unique_ptr<ReanimTrack>> tracks;
    // By name; of tracks sharing a name, the last one.
    std::map<std::string, ReanimTrack*> trackNameMap;
    int numTracks = 0;

    // Appends the track, maps it under its name (replacing an earlier track of that name) and
    // counts it.
    void addTrack(std::unique_ptr<ReanimTrack> track);
    // The track of that name; throws "Track '<name>' does not exist!".
    ReanimTrack& getTrack(const std::string& name) const;
};

} // namespace framework
