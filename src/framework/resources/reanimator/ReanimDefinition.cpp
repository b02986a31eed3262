/*
 * Owns the tracks of an animation in drawing order and finds them by name. The name map holds
 * plain pointers into the owned tracks, so the list and the map have to change together, which
 * addTrack does.
 */
#include "framework/resources/reanimator/ReanimDefinition.h"

#include "platform/Error.h"

namespace framework {

void ReanimDefinition::addTrack(std::unique_ptr<ReanimTrack> track) {
    // The map entry is made before the move below empties the pointer. The track itself stays at
    // its heap address when the vector grows, so the mapped pointer remains valid.
    trackNameMap[track->name] = track.get();
    tracks.push_back(std::move(track));
    numTracks = static_cast<int>(tracks.size());
}

ReanimTrack& ReanimDefinition::getTrack(const std::string& name) const {
    auto found = trackNameMap.find(name);
    if (found == trackNameMap.end()) {
        throw platform::Error("Track '" + name + "' does not exist!");
    }
    return *found->second;
}

} // namespace framework
