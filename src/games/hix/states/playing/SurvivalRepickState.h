#pragma once

#include <cstdint>

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "SurvivalRepick": between two survival stages, the page's advert break, then a pan to
// the street and on to the seed chooser.
class SurvivalRepickState : public framework::IState {
public:
    static constexpr int32_t TimePanRightStart = 1000;
    static constexpr int32_t TimePanRightEnd = TimePanRightStart + 1500;

    explicit SurvivalRepickState(HixApp& app) : app(app) {}

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override {}

    // The break's continuation: the pan may begin.
    void GameContinue();

    bool mPaused = false;

private:
    HixApp& app;
};

} // namespace hix
