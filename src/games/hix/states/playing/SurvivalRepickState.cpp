/*
 * Holds a survival game still during an advert break, then slides the lawn aside and hands over to
 * the next state. Entry sets mPaused and passes GameContinue to GameBreak as the callback; until
 * that clears the flag, update runs the widgets but leaves the clock alone. After that, with a
 * board present, each update adds 10 to the shared mCutsceneTime. The board's x position, not the
 * clock, decides when to leave.
 */
#include "games/hix/states/playing/SurvivalRepickState.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixMusic.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"

namespace hix {

namespace {

// How far the lawn moves left to show the street: backdrop width less the house part and the screen.
constexpr int32_t STREET_PAN = HixApp::BACKGROUND_IMAGE_WIDTH - HixApp::BOARD_OFFSET - Board::BOARD_WIDTH;

} // namespace

void SurvivalRepickState::onEnter() {
    // Set before GameBreak, because the continuation may run inside that call; setting it
    // afterwards would undo GameContinue and the pan would never start.
    mPaused = true;
    app.musicManager().playMusic(HixMusic::CHOOSE_YOUR_SEEDS, true, 50);
    if (app.adAPI->enabled()) {
        app.musicManager().pauseMusic();
        app.soundManager().pauseAll();
    }
    Board* board = app.mBoard.get();
    const int32_t stage = board ? board->mChallenge->mSurvivalStage : 0;
    // With the interface off the continuation runs within this call.
    app.adAPI->GameBreak(stage, [this] { GameContinue(); });
    // The break is asked for even without a board; there is then nothing to prepare, and update
    // leaves the clock still.
    if (!board) {
        return;
    }
    board->mGameScene = HixApp::SCENE_LEVEL_INTRO;
    board->mShowShovel = false;
    board->mSeedBank->mVisible = false;
    app.mPlacedZombies = false;
    board->mAdvice->SetLabel(app.stringManager().translateString("[SURVIVAL_POOL_ENDLESS]"),
                             Board::MESSAGE_STYLE_HOUSE_NAME);
}

void SurvivalRepickState::GameContinue() {
    if (app.adAPI->enabled()) {
        app.ResumeRequestAudio();
    }
    mPaused = false;
}

void SurvivalRepickState::update() {
    app.widgetManager().updateFrame();
    Board* board = app.mBoard.get();
    if (mPaused || !board) {
        return;
    }
    app.mCutsceneTime += 10;
    const int32_t clock = app.mCutsceneTime;
    if (clock <= TimePanRightStart) {
        board->move(0, 0);
    } else if (clock <= TimePanRightEnd) {
        // The curve runs from 0 at clock 1000 to STREET_PAN at 2500; the minus sign makes it a
        // move to the left.
        board->move(-RuvCommon::RuvAnimateCurve(TimePanRightStart, TimePanRightEnd, clock, 0, STREET_PAN,
                                                RuvCommon::CURVE_EASE_IN_OUT),
                    0);
    }
    if (board->x <= -STREET_PAN) {
        app.stateManager().changeState(board->ChooseSeedsOnCurrentLevel() ? HixApp::STATE_SEEDCHOOSER
                                                                          : HixApp::STATE_PAN_LEFT);
    }
}

void SurvivalRepickState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

} // namespace hix
