/*
 * Puts a new award screen into the widget tree and adds its start button only after the fade-in.
 * The button belongs to the screen but is a separate entry in the tree. On exit both are taken out
 * before the screen is handed to deferred release.
 */
#include "games/hix/states/playing/ShowAwardState.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixMusic.h"
#include "games/hix/logic/AwardScreen.h"
#include "games/hix/logic/UI/DeferredRelease.h"

namespace hix {

void ShowAwardState::onEnter() {
    app.mAwardScreen = std::make_shared<AwardScreen>(app);
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.addWidget(app.mAwardScreen.get());
    widgets.setFocus(app.mAwardScreen.get());
    app.musicManager().playMusic(HixMusic::RAVIRARUZ, true, 0);
}

void ShowAwardState::update() {
    app.widgetManager().updateFrame();
    if (app.mAwardScreen && app.mAwardScreen->mFadedIn) {
        // This runs on every update after the fade-in. Adding a widget that already has a parent
        // does nothing, so the repeats are harmless.
        app.widgetManager().addWidget(app.mAwardScreen->mStartButton.get());
    }
}

void ShowAwardState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void ShowAwardState::onExit() {
    framework::CWidgetManager& widgets = app.widgetManager();
    // The local pointer keeps the screen and its button alive while they are removed, though the
    // app no longer has an award screen.
    std::shared_ptr<AwardScreen> screen = std::move(app.mAwardScreen);
    if (screen) {
        widgets.removeWidget(screen->mStartButton.get());
        widgets.removeWidget(screen.get());
    }
    widgets.removeAllWidgets();
    // The exit usually runs inside the screen's own button release.
    DeferredRelease::Later(std::move(screen));
}

} // namespace hix
