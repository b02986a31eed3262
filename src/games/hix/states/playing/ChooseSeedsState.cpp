/*
 * Slides the seed chooser on screen, waits while the player picks, then slides it off and changes
 * to the next state. Entering needs app.mBoard, parks the chooser off screen and sets
 * CHOOSE_ENTER. Step then works from the chooser's mChooseState and the clock. Once the slide-on
 * ends it does nothing until mChooseState is changed elsewhere.
 */
#include "games/hix/states/playing/ChooseSeedsState.h"

#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/UI/ToolTipWidget.h"

namespace hix {

void ChooseSeedsState::onEnter() {
    Board& board = *app.mBoard;
    framework::CWidgetManager& widgets = app.widgetManager();
    // Leaving the state keeps the chooser, so its widgets are registered just once. A later entry
    // reuses it and resets only what follows.
    if (app.mSeedChooserScreen == nullptr) {
        app.mSeedChooserScreen = std::make_shared<SeedChooserScreen>(&app, &board);
        SeedChooserScreen& chooser = *app.mSeedChooserScreen;
        widgets.addWidget(&chooser);
        widgets.addWidget(chooser.mStartButton.get());
        widgets.addWidget(chooser.mLawnViewButton.get());
        widgets.addWidget(chooser.mDialogBox.get());
        widgets.addWidget(chooser.mDialogBox->mOkButton.get());
        widgets.addWidget(chooser.mDialogBox->mCancelButton.get());
    }
    SeedChooserScreen& chooser = *app.mSeedChooserScreen;
    board.mMenuButton->setVisible(false);
    board.mSeedBank->mVisible = true;
    board.mToolTip->mVisible = false;
    chooser.mToolTip->mVisible = false;

    app.mCutsceneTime = 0;
    widgets.setFocus(&chooser);
    chooser.setVisible(true);
    // The lawn can be viewed from here only outside adventure mode and once the survival stage is
    // past 0.
    const bool lawnView = !app.IsAdventureMode() && board.mChallenge->mSurvivalStage != 0;
    chooser.mLawnViewButton->setVisible(lawnView);
    chooser.mStartButton->setVisible(true);
    chooser.mStartButton->move(115, SEED_CHOOSER_STARTBUTTON_OFFSET);
    chooser.mLawnViewButton->move(20, SEED_CHOOSER_STARTBUTTON_OFFSET + 5);
    chooser.move(0, SEED_CHOOSER_OFFSETSCREEN_OFFSET);
    chooser.mChooseState = SeedChooserScreen::CHOOSE_ENTER;
}

void ChooseSeedsState::PlaceButtons(int32_t theY) {
    SeedChooserScreen& chooser = *app.mSeedChooserScreen;
    chooser.mStartButton->move(115, theY);
    // Keeps the 5 pixel drop used on entry: theY 370 puts this button at 375.
    chooser.mLawnViewButton->move(20, theY + 5);
}

void ChooseSeedsState::Step() {
    SeedChooserScreen& chooser = *app.mSeedChooserScreen;
    const int32_t state = chooser.mChooseState;
    // Returns before AdvanceClock, so the time spent picking does not use up the slide-off that
    // follows.
    if (state == SeedChooserScreen::CHOOSE_NORMAL) {
        return;
    }
    const int32_t clock = AdvanceClock();
    if (state == SeedChooserScreen::CHOOSE_ENTER) {
        // The comparison is strict: a clock equal to TimeSeedChoserSlideOnEnd still moves the
        // chooser and buttons to the end of their curves, and a later step switches to
        // CHOOSE_NORMAL.
        if (clock > TimeSeedChoserSlideOnEnd) {
            chooser.mToolTip->mVisible = true;
            chooser.mChooseState = SeedChooserScreen::CHOOSE_NORMAL;
        } else if (clock > TimeSeedChoserSlideOnStart) {
            chooser.move(0, RuvCommon::RuvAnimateCurve(TimeSeedChoserSlideOnStart, TimeSeedChoserSlideOnEnd,
                                                       clock, SEED_CHOOSER_OFFSETSCREEN_OFFSET, 0,
                                                       RuvCommon::CURVE_EASE_IN_OUT));
            PlaceButtons(RuvCommon::RuvAnimateCurve(TimeSeedChoserSlideOnStart, TimeSeedChoserSlideOnEnd,
                                                    clock, SEED_CHOOSER_STARTBUTTON_OFFSET, 370,
                                                    RuvCommon::CURVE_EASE_IN_OUT));
        }
        return;
    }
    // CHOOSE_NORMAL and CHOOSE_ENTER have returned by now, so every state but CHOOSE_VIEW_LAWN
    // leads to the pan left.
    const char* next =
        state == SeedChooserScreen::CHOOSE_VIEW_LAWN ? HixApp::STATE_LAWN_VIEW : HixApp::STATE_PAN_LEFT;
    if (clock > TimeSeedChoserSlideOffEnd) {
        app.stateManager().changeState(next);
        return;
    }
    if (clock > TimeSeedChoserSlideOffStart) {
        const int32_t chooserY =
            RuvCommon::RuvAnimateCurve(TimeSeedChoserSlideOffStart, TimeSeedChoserSlideOffEnd, clock, 0,
                                       SEED_CHOOSER_OFFSETSCREEN_OFFSET, RuvCommon::CURVE_EASE_IN_OUT);
        chooser.move(0, chooserY);
        chooser.mStartButton->setVisible(false);
        chooser.mLawnViewButton->setVisible(false);
        // The curve may reach its end value before the clock passes TimeSeedChoserSlideOffEnd, so
        // the change happens as soon as the chooser is fully off.
        if (chooserY >= SEED_CHOOSER_OFFSETSCREEN_OFFSET) {
            chooser.setVisible(false);
            app.stateManager().changeState(next);
        }
    }
}

void ChooseSeedsState::onExit() {
    // Lets the state be left after the board has been released.
    if (app.mBoard != nullptr) {
        app.mBoard->mToolTip->mVisible = false;
    }
}

} // namespace hix
