#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The first state: it hands over to the title screen on its first update once the program's own
// assets (the title screen's, in the main package) are there.
class LoadingState : public framework::IState {
public:
    explicit LoadingState(HixApp& app) : mApp(app) {}

    void update() override;
    void onPop() override {}
    // Without the main package the game cannot start: the screen says so and why.
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override {}
    void onExit() override {}

private:
    HixApp& mApp;
};

} // namespace hix
