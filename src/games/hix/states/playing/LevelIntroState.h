#pragma once

#include "games/hix/states/playing/LeadInState.h"

namespace hix {

// "LevelIntro": makes and sets up the new lawn, places the street zombies and picks the first
// cut-scene. Its entry always changes the state, so it never updates.
class LevelIntroState : public LeadInState {
public:
    static constexpr int32_t TimeRollSodStart = 7500;
    static constexpr int32_t TimeRollSodEnd = 9500;

    using LeadInState::LeadInState;

    void onEnter() override;
    void onExit() override;
};

} // namespace hix
