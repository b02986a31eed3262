/*
 * Shows a full-screen picture with two buttons and routes their releases. The constructor builds
 * both buttons and picks the background from the screen type, so draw can rely on an image being
 * there. A buy request goes through the page's interface and returns to the main menu in a
 * continuation, which may run at once or after the screen has gone. The return button ends the
 * host game and changes state directly.
 */
#include "games/hix/logic/UI/UpsellScreen.h"

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HostGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/UI/ScreenPart.h"
#include "games/hix/logic/UI/UpsellLink.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

UpsellScreen::UpsellScreen(HixApp& theApp, int theType)
    : app(theApp), mType(theType), mUpsellLink(theApp.mUpsellLink) {
    mUpsellButton = MakeButton(UpsellLink, "[UPSELL_BUY_BUTTON]", "buy button", 99, 358, 153, 37);
    mBackToGameButton =
        MakeButton(BackToGame, "[UPSELL_RETURN_TO_GAME_BUTTON]", "return button", 287, 358, 152, 37);
    switch (mType) {
    case PUZZLE:
        Puzzle();
        break;
    case SURVIVAL:
        Survival();
        break;
    // A type that is neither puzzle nor survival falls back to the adventure picture, so
    // mBackgroundImage gets set for an unknown value too.
    default:
        Adventure();
        break;
    }
}

UpsellScreen::~UpsellScreen() = default;

std::unique_ptr<framework::CButtonWidget> UpsellScreen::MakeButton(int id, const char* labelKey,
                                                                   const std::string& part, double bx,
                                                                   double by, double bw, double bh) {
    auto button = std::make_unique<framework::CButtonWidget>(id, this);
    button->setColor(framework::CButtonWidget::COLOR_LABEL,
                     framework::Color::RGB(25.0 / 255, 30.0 / 255, 200.0 / 255));
    button->setColor(framework::CButtonWidget::COLOR_LABEL_HILITE,
                     framework::Color::RGB(100.0 / 255, 150.0 / 255, 240.0 / 255));
    // The label's font is the title screen's, which may be damaged: the button works without it.
    if (auto font = ScreenPart::Font(app.fontManager(), "upsell screen", "label on its " + part,
                                     HixFonts::FONT_TESKANERUV16)) {
        font->setScale(0.9);
        button->setFont(font);
    }
    button->setLabel(app.stringManager().translateString(labelKey));
    button->resize(bx, by, bw, bh);
    return button;
}

void UpsellScreen::Adventure() {
    mBackgroundImage = app.imageManager().getImageInst(HixImages::IMAGE_UPSELL1);
}

void UpsellScreen::Puzzle() {
    mBackgroundImage = app.imageManager().getImageInst(HixImages::IMAGE_UPSELL4);
}

void UpsellScreen::Survival() {
    mBackgroundImage = app.imageManager().getImageInst(HixImages::IMAGE_UPSELL3);
}

void UpsellScreen::CloseUpsell() {
    app.stateManager().changeState(HixApp::STATE_MAIN_MENU);
}

void UpsellScreen::draw(framework::Graphics2D& g) {
    g.drawImage(*mBackgroundImage, 0, 0);
}

void UpsellScreen::buttonRelease(double id) {
    if (id == UpsellLink) {
        // Copied first: with the interface off the continuation leaves the state at once and this
        // screen is dropped before the link opens.
        bool pageActs = app.adAPI->enabled();
        std::string link = mUpsellLink;
        // The continuation captures a raw this, so it tests the weak pointer before touching the
        // screen. Once mAlive is reset or destroyed, the callback does nothing.
        std::weak_ptr<bool> alive = mAlive;
        app.adAPI->CustomEvent(CUSTOM_EVENT_DATA, [alive, this] {
            if (!alive.expired()) {
                CloseUpsell();
            }
        });
        // Uses the value read before the event was sent. From here on just locals are touched, as
        // the screen may already be destroyed. With the interface enabled the page answers the
        // event itself, so no link is opened here.
        if (!pageActs) {
            // Before "::" the lookup ignores the button id of the same name, a constant of this
            // class, and finds the link helper class.
            UpsellLink::Open(link);
        }
    } else if (id == BackToGame) {
        // The host game is ended before the state change, which may drop this screen.
        HostGame::End(app);
        app.stateManager().changeState(HixApp::STATE_MAIN_MENU);
    }
}

} // namespace hix
