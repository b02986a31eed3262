/*
 * Pans the board from x -257 to 0, holds it there until a click, and pans it back before returning
 * to the seed chooser. theState splits Step into the two pans, and both are timed by the app's
 * cutscene clock, which buttonRelease sets back to 0 between them. The click catcher is enabled
 * only while the board rests at 0.
 */
#include "games/hix/states/playing/LawnViewState.h"

#include "framework/graphics/Color.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/CButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/resources/HixFonts.h"

namespace hix {

LawnViewState::LawnViewState(HixApp& theApp) : LeadInState(theApp) {}

// Defined here because the header only forward-declares CButtonWidget, which the unique_ptr needs
// complete.
LawnViewState::~LawnViewState() = default;

void LawnViewState::onEnter() {
    theState = PANLEFT;
    drawMessage = true;
    app.mBoard->mMenuButton->setVisible(false);
    app.mCutsceneTime = 0;
    // The click catcher is remade at every entry; the last one may still be in its own release.
    DeferredRelease::Later(std::move(theButton));
    theButton = std::make_unique<framework::CButtonWidget>(0, this);
    theButton->setLabel("");
    theButton->setColor(framework::CButtonWidget::COLOR_LABEL, framework::Color::RGB(1, 1, 1));
    // The click catcher's label is empty: it does without its font (the title screen's, which may
    // be damaged).
    theButton->setFont(app.fontManager().findFontInst(HixFonts::FONT_TESKANERUV16));
    // Clicks must not count during the first pan; Step enables the button once the board has
    // arrived.
    theButton->setDisabled(true);
    theButton->setVisible(true);
    theButton->resize(0, 0, 540, 405);
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.addWidget(theButton.get());
    widgets.setFocus(theButton.get());
}

void LawnViewState::Step() {
    const int32_t clock = AdvanceClock();
    if (theState == PANLEFT) {
        if (clock > TimePanLeftStart) {
            MoveBoard(-RuvCommon::RuvAnimateCurve(TimePanLeftStart, TimePanLeftEnd, clock, 257, 0,
                                                  RuvCommon::CURVE_EASE_IN_OUT));
        }
        // drawMessage makes this happen once per entry, although the board stays at 0 for many
        // steps. It relies on the board starting away from 0; otherwise the prompt would come
        // before the pan.
        if (BoardX() == 0 && drawMessage) {
            drawMessage = false;
            theButton->setDisabled(false);
            app.mBoard->DisplayAdvice("[CLICK_TO_CONTINUE]", Board::MESSAGE_STYLE_HINT_STAY,
                                      Board::ADVICE_NONE);
        }
        // Keeps the first pan out of the code below, where a board still at -257 would end the
        // state at once.
        return;
    }
    if (clock <= TimePanRightStart) {
        MoveBoard(0);
    } else if (clock <= TimePanRightEnd) {
        // The end is inclusive, so a step that lands on 1100 still carries the board all the way
        // to -257, the position the check below waits for.
        MoveBoard(-RuvCommon::RuvAnimateCurve(TimePanRightStart, TimePanRightEnd, clock, 0, 257,
                                              RuvCommon::CURVE_EASE_IN_OUT));
    }
    if (BoardX() <= -257) {
        app.stateManager().changeState(HixApp::STATE_SEEDCHOOSER);
    }
}

// Disabling the button stops a second click from restarting the pan. The clock goes to 0 because
// the return times count from the click, however long the player looked.
void LawnViewState::buttonRelease(double) {
    theButton->setDisabled(true);
    app.mCutsceneTime = 0;
    theState = PANRIGHT;
    app.mBoard->ClearAdvice(Board::ADVICE_NONE);
}

void LawnViewState::onExit() {
    framework::CWidgetManager& widgets = app.widgetManager();
    if (theButton != nullptr) {
        widgets.removeWidget(theButton.get());
    }
    if (app.mSeedChooserScreen != nullptr) {
        widgets.setFocus(app.mSeedChooserScreen.get());
    }
    if (app.mBoard != nullptr) {
        app.mBoard->ClearAdvice(Board::ADVICE_NONE);
    }
    // The clock belongs to the app, so a leftover count would outlive this state.
    app.mCutsceneTime = 0;
}

} // namespace hix
