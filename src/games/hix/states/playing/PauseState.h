#pragma once

#include "framework/states/IState.h"
#include "framework/widgets/WidgetRef.h"
#include "framework/widgets/ui/CButtonWidget.h"

namespace hix {

class HixApp;

// The pause screen over whatever state runs: a dark veil, and a disabled button over the whole
// screen on top of the widget tree that swallows every click. It also holds the key focus while it
// is up, so keys reach no game widget (the framework's cheat keys are checked before the focus).
class PauseState : public framework::IState {
public:
    static constexpr uint32_t VEIL_COLOR = 0x99000000;

    explicit PauseState(HixApp& app);

    void update() override {}
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override;

    const framework::CButtonWidget& shield() const { return mShield; }

private:
    HixApp& mApp;
    framework::CButtonWidget mShield;
    framework::WidgetRef<framework::CWidget> mCoveredFocus;
};

} // namespace hix
