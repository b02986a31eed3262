/*
 * Declares a lead-in state that listens to its own button: Step moves the board by the clock,
 * while buttonRelease switches theState from PANLEFT to PANRIGHT.
 */
#pragma once

#include <memory>

#include "framework/widgets/ui/IButtonListener.h"

#include "games/hix/states/playing/LeadInState.h"

namespace framework {
class CButtonWidget;
}

namespace hix {

// "LawnView": from the seed chooser, pans to the lawn, waits for a click anywhere and pans back.
class LawnViewState : public LeadInState, public framework::IButtonListener {
public:
    static constexpr int32_t PANLEFT = 0;
    static constexpr int32_t PANRIGHT = 1;
    static constexpr int32_t TimePanLeftStart = 500;
    static constexpr int32_t TimePanLeftEnd = 2000;
    // Counted from the click, not from entry: the board rests for 100 more, then takes 1000 to pan
    // back.
    static constexpr int32_t TimePanRightStart = 100;
    static constexpr int32_t TimePanRightEnd = 1100;

    explicit LawnViewState(HixApp& theApp);
    ~LawnViewState() override;

    void onEnter() override;
    void onExit() override;

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double id) override;

protected:
    void Step() override;

private:
    std::unique_ptr<framework::CButtonWidget> theButton;
    int32_t theState = PANLEFT;
    // True until the click prompt has been shown; onEnter sets it again.
    bool drawMessage = true;
};

} // namespace hix
