/*
 * Puts the upsell screen and its two buttons into the widget manager on entry and takes them out
 * on exit. The application holds the screen through mUpsellScreen while the manager is given raw
 * pointers, so exit removes the three widgets before it gives up ownership. In between, update and
 * draw just pass the frame to the manager.
 */
#include "games/hix/states/playing/UpsellScreenState.h"

#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/logic/UI/UpsellScreen.h"

namespace hix {

void UpsellScreenState::onEnter() {
    // The modes are tested in order, and a game that is none of the three also gets the ADVENTURE
    // screen.
    int type = app.IsAdventureMode()      ? UpsellScreen::ADVENTURE
               : app.IsSurvivalMode()     ? UpsellScreen::SURVIVAL
               : app.DaVozorUdovezEvuvu() ? UpsellScreen::PUZZLE
                                          : UpsellScreen::ADVENTURE;
    app.mUpsellScreen = std::make_shared<UpsellScreen>(app, type);
    UpsellScreen& screen = *app.mUpsellScreen;
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.addWidget(&screen);
    widgets.setFocus(&screen);
    widgets.addWidget(screen.mBackToGameButton.get());
    widgets.addWidget(screen.mUpsellButton.get());
}

void UpsellScreenState::update() {
    app.widgetManager().updateFrame();
}

void UpsellScreenState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void UpsellScreenState::onExit() {
    // Moving the pointer out leaves mUpsellScreen empty, so a second exit returns below without
    // touching the widgets.
    std::shared_ptr<UpsellScreen> screen = std::move(app.mUpsellScreen);
    if (!screen) {
        return;
    }
    screen->ForgetPendingAnswer();
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.removeWidget(screen.get());
    widgets.removeWidget(screen->mBackToGameButton.get());
    widgets.removeWidget(screen->mUpsellButton.get());
    // Usually left from inside one of the screen's own button releases.
    DeferredRelease::Later(std::move(screen));
}

} // namespace hix
