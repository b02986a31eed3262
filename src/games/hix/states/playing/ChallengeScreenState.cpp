/*
 * Puts the area picker on screen for as long as the state is entered. Entering stores a new screen
 * in the app and registers it and its two buttons with the widget manager, which then does the
 * per-frame work for update and draw. Leaving takes the same three widgets out before the screen
 * is given up.
 */
#include "games/hix/states/playing/ChallengeScreenState.h"

#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/ChallengeScreen.h"
#include "games/hix/logic/UI/DeferredRelease.h"

namespace hix {

void ChallengeScreenState::onEnter() {
    app.mChallengeScreen = std::make_shared<ChallengeScreen>(app, app.mBoard.get());
    ChallengeScreen& screen = *app.mChallengeScreen;
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.addWidget(&screen);
    widgets.setFocus(&screen);
    widgets.addWidget(screen.mStartButton.get());
    widgets.addWidget(screen.mBackToMenuButton.get());
}

void ChallengeScreenState::update() {
    app.widgetManager().updateFrame();
}

void ChallengeScreenState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void ChallengeScreenState::onExit() {
    // The move leaves app.mChallengeScreen null, so a repeated exit returns below without removing
    // anything twice.
    std::shared_ptr<ChallengeScreen> screen = std::move(app.mChallengeScreen);
    if (!screen) {
        return;
    }
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.removeWidget(screen.get());
    widgets.removeWidget(screen->mStartButton.get());
    widgets.removeWidget(screen->mBackToMenuButton.get());
    // Left from inside its own buttons' releases.
    DeferredRelease::Later(std::move(screen));
}

} // namespace hix
