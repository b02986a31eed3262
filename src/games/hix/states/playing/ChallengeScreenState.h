#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "ChallengeScreen": shows the area picker. Bound, though nothing changes to it.
class ChallengeScreenState : public framework::IState {
public:
    explicit ChallengeScreenState(HixApp& app) : app(app) {}

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override;

private:
    HixApp& app;
};

} // namespace hix
