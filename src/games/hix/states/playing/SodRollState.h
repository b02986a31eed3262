#pragma once

#include "games/hix/states/playing/LeadInState.h"

namespace hix {

// "SodRoll": rolls the sod strips out on the levels that start on bare soil; passes at once on
// the others.
class SodRollState : public LeadInState {
public:
    static constexpr int32_t TimeRollSodStart = 500;
    static constexpr int32_t TimeRollSodEnd = 2510;

    using LeadInState::LeadInState;

    void onEnter() override;

protected:
    void Step() override;

private:
    // The rolls and their dirt for the board's level.
    void StartRolls();
};

} // namespace hix
