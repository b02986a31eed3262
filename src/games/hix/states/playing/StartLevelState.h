#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "StartLevel": drops the seed chooser, starts the level's music, makes the lawn live and
// starts the board, then moves on to play inside its own entry.
class StartLevelState : public framework::IState {
public:
    explicit StartLevelState(HixApp& app) : app(app) {}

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
