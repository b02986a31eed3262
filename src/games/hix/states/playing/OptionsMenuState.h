#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "OptionsMenu": the options panel over a level in play. While it is up the board is
// paused, sound and music are paused and the host page's score clock stands still; its exit
// applies and stores the two switches.
class OptionsMenuState : public framework::IState {
public:
    explicit OptionsMenuState(HixApp& app) : app(app) {}

    void update() override;
    void onPop() override;
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override;

private:
    HixApp& app;
};

} // namespace hix
