/*
 * Runs the board inside the widget frame and tests its completion flag right after, so a finished
 * level is left in the same update. Entry makes the menu button usable and gives the board the
 * scene and the focus. Each way out treats the board differently: the last level and survival keep
 * it, the other adventure levels drop it.
 */
#include "games/hix/states/playing/PlayLevelState.h"

#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/UI/DeferredRelease.h"

namespace hix {

void PlayLevelState::onEnter() {
    Board* board = app.mBoard.get();
    if (!board) {
        return;
    }
    board->mMenuButton->setVisible(true);
    board->mMenuButton->setDisabled(false);
    if (app.mLevel > 4 || app.IsSurvivalMode()) {
        board->mShowShovel = true;
    }
    board->mGameScene = HixApp::SCENE_PLAYING;
    app.widgetManager().setFocus(board);
}

void PlayLevelState::update() {
    app.widgetManager().updateFrame();
    CheckForGameEnd();
}

void PlayLevelState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void PlayLevelState::CheckForGameEnd() {
    // The board may change the state within its tick; hold it for this call.
    std::shared_ptr<Board> board = app.mBoard;
    if (!board || !board->mLevelComplete) {
        return;
    }
    // This has to come before the general adventure case, which would drop the board that is kept
    // here.
    if (app.IsAdventureMode() && board->mLevel == HixApp::LAST_LEVEL) {
        app.stateManager().changeState(HixApp::STATE_CRAZY_REVA);
    } else if (app.IsAdventureMode()) {
        KillBoard();
        app.stateManager().changeState(HixApp::STATE_SHOWAWARD);
    } else if (app.IsSurvivalMode()) {
        // The raised stage also makes SlideUIState skip its slides and StartLevelState leave out
        // the gravestone particles.
        ++board->mChallenge->mSurvivalStage;
        board->InitSurvivalStage();
        board->PlaceStreetZombies();
        app.mCutsceneTime = 0;
        app.stateManager().changeState(HixApp::STATE_SURVIVAL_REPICK);
    }
}

void PlayLevelState::KillBoard() {
    // Moving the pointer out leaves the app without a board at once, and a second call returns
    // early. The board owns its menu button, so both leave the tree before the board is passed on
    // for release.
    std::shared_ptr<Board> board = std::move(app.mBoard);
    if (!board) {
        return;
    }
    app.widgetManager().removeWidget(board.get());
    app.widgetManager().removeWidget(board->mMenuButton.get());
    DeferredRelease::Later(std::move(board));
}

} // namespace hix
