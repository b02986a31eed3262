#pragma once

#include "games/hix/states/playing/LeadInState.h"

namespace hix {

// "PanLeft": pans from the street back to the lawn.
class PanLeftState : public LeadInState {
public:
    static constexpr int32_t TimePanLeftStart = 500;
    static constexpr int32_t TimePanLeftEnd = 2000;

    using LeadInState::LeadInState;

    void onEnter() override;

protected:
    void Step() override;
};

} // namespace hix
