#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "ShowAward": the award screen after an adventure level; its button comes once the
// screen has faded in.
class ShowAwardState : public framework::IState {
public:
    explicit ShowAwardState(HixApp& app) : app(app) {}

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
