#include "games/hix/states/playing/PauseState.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"

namespace hix {

PauseState::PauseState(HixApp& app) : mApp(app), mShield(0, nullptr) {
    mShield.resize(0, 0, mApp.screenWidth(), mApp.screenHeight());
    mShield.setDisabled(true);
}

void PauseState::onEnter() {
    framework::CWidgetManager& widgets = mApp.widgetManager();
    // A bare removeAllWidgets by another state may have left the shield its parent, which would
    // make addWidget do nothing.
    widgets.removeWidget(&mShield);
    widgets.addWidget(&mShield);
    mCoveredFocus = widgets.focusWidget;
    widgets.setFocus(&mShield);
}

void PauseState::onExit() {
    framework::CWidgetManager& widgets = mApp.widgetManager();
    bool focused = widgets.focusWidget == &mShield;
    widgets.removeWidget(&mShield);
    if (focused) {
        widgets.setFocus(mCoveredFocus.get());
    }
    mCoveredFocus = nullptr;
}

void PauseState::draw(framework::Graphics2D& g) {
    g.fillRect(0, 0, mApp.screenWidth(), mApp.screenHeight(), VEIL_COLOR);
}

} // namespace hix
