#pragma once

#include "games/hix/states/playing/LeadInState.h"

namespace hix {

// "PanRight": holds on the house with its name, then pans to the street.
class PanRightState : public LeadInState {
public:
    static constexpr int32_t TimePanRightStart = 1500;
    static constexpr int32_t TimePanRightEnd = 3500;

    using LeadInState::LeadInState;

    void onEnter() override;

protected:
    void Step() override;
};

} // namespace hix
