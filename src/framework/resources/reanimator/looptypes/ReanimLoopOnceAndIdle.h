#pragma once

#include <string>

#include "framework/resources/reanimator/looptypes/ReanimLoopType.h"

namespace framework {

// Plays the range once, then goes over to an idle track that loops at the idle rate. Made new for
// each use.
class ReanimLoopOnceAndIdle : public ReanimLoopType {
public:
    ReanimLoopOnceAndIdle(std::string idleTrack, double idleRate)
        : mIdleTrack(std::move(idleTrack)), mIdleRate(idleRate) {}

    bool doHold() const override { return true; }
    void updatePositive(Reanimation& reanim) override;
    void updateNegative(Reanimation& reanim) override;

private:
    void goIdle(Reanimation& reanim, double startTime);

    std::string mIdleTrack;
    double mIdleRate;
};

} // namespace framework
