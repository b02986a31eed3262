#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/resources/reanimator/looptypes/ReanimLoopType.h"

namespace framework {

// Plays listed tracks one after another, each once from its start, and then loops the last one.
// The list belongs to one animation and empties as it plays.
class ReanimLoopQueue : public ReanimLoopType {
public:
    explicit ReanimLoopQueue(std::vector<std::string> tracks) : mTracks(tracks.begin(), tracks.end()) {}

    void updatePositive(Reanimation& reanim) override;
    void updateNegative(Reanimation& reanim) override;

    const std::deque<std::string>& tracks() const { return mTracks; }

private:
    void next(Reanimation& reanim, double startTime);

    std::deque<std::string> mTracks;
};

} // namespace framework
