#pragma once

#include "framework/widgets/CWidget.h"

namespace hix {

// The screen where the player chooses the level's seeds: a widget over the lawn while the level
// intro offers it. The board leaves the hand pointer alone while the pointer is over it.
class SeedChooserScreen : public framework::CWidget {
public:
    SeedChooserScreen() = default;
    ~SeedChooserScreen() override = default;
};

} // namespace hix
