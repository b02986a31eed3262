#pragma once

#include <functional>

#include "framework/resources/reanimator/looptypes/ReanimLoopType.h"

namespace framework {

// Plays the range once and rests at its end; the callback, if any, runs once when the time first
// rests there. The callback must not destroy the animation it belongs to: it runs inside its update.
class ReanimLoopOnceAndHold : public ReanimLoopType {
public:
    explicit ReanimLoopOnceAndHold(std::function<void()> callback = {}) : mCallback(std::move(callback)) {}

    bool doHold() const override { return true; }
    void updatePositive(Reanimation& reanim) override;
    void updateNegative(Reanimation& reanim) override;

private:
    void callOnce();

    std::function<void()> mCallback;
};

} // namespace framework
