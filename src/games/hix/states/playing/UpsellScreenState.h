#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "UpsellScreen": shows the upsell screen of the current game mode.
class UpsellScreenState : public framework::IState {
public:
    explicit UpsellScreenState(HixApp& app) : app(app) {}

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
