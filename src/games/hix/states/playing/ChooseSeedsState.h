#pragma once

#include "games/hix/states/playing/LeadInState.h"

namespace hix {

// "SeedChooser": slides the seed chooser up, waits for the player's choice and slides it down.
class ChooseSeedsState : public LeadInState {
public:
    static constexpr int32_t TimeSeedChoserSlideOnStart = 500;
    static constexpr int32_t TimeSeedChoserSlideOnEnd = 750;
    static constexpr int32_t TimeSeedChoserSlideOffStart = 1000;
    static constexpr int32_t TimeSeedChoserSlideOffEnd = 1250;
    static constexpr int32_t SEED_CHOOSER_OFFSETSCREEN_OFFSET = 348;
    static constexpr int32_t SEED_CHOOSER_STARTBUTTON_OFFSET = 713;

    using LeadInState::LeadInState;

    void onEnter() override;
    void onExit() override;

protected:
    void Step() override;

private:
    void PlaceButtons(int32_t theY);
};

} // namespace hix
