#pragma once

#include <array>

#include "games/hix/states/playing/LeadInState.h"

namespace hix {

// "SlideUI": slides the seed bank down and the lawn mowers in.
class SlideUIState : public LeadInState {
public:
    static constexpr int32_t TimeSeedBankOnStart = 0;
    static constexpr int32_t TimeSeedBankOnEnd = 500;
    // By row 0 to 4: the bottom row's mower moves first.
    static constexpr std::array<int32_t, 5> TimeLawnMowerStart = {700, 650, 600, 550, 500};
    static constexpr int32_t TimeLawnMowerDuration = 250;

    using LeadInState::LeadInState;

    void onEnter() override;

protected:
    void Step() override;
};

} // namespace hix
