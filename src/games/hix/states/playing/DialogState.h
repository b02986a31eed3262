#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "DialogBox": the game-over dialog of the adventure, or the retry dialog of survival and
// the puzzle mode, over the lost lawn.
class DialogState : public framework::IState {
public:
    explicit DialogState(HixApp& app) : app(app) {}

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
