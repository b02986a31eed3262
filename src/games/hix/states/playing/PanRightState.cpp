/*
 * Holds the board at its starting offset, then slides it left to x -257, where the seed chooser or
 * the pan back takes over.
 */
#include "games/hix/states/playing/PanRightState.h"

#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/RuvCommon.h"

namespace hix {

void PanRightState::onEnter() {
    app.mCutsceneTime = 0;
    MoveBoard(HixApp::BOARD_OFFSET);
    Board& board = *app.mBoard;
    // Adventure level 11 gets no house name.
    if (app.IsAdventureMode() && app.mLevel != 11) {
        board.mAdvice->SetLabel("[PLAYERS_HOUSE]", Board::MESSAGE_STYLE_HOUSE_NAME);
    } else if (app.IsSurvivalMode()) {
        board.mAdvice->SetLabel("[SURVIVAL_POOL_ENDLESS]", Board::MESSAGE_STYLE_HOUSE_NAME);
    }
}

void PanRightState::Step() {
    const int32_t clock = AdvanceClock();
    if (clock <= TimePanRightStart) {
        MoveBoard(HixApp::BOARD_OFFSET);
    } else if (clock <= TimePanRightEnd) {
        // The negated curve starts at BOARD_OFFSET, exactly where the hold left the board, so the
        // pan begins without a jump at 1500 ms and ends at -257 at 3500 ms.
        MoveBoard(-RuvCommon::RuvAnimateCurve(TimePanRightStart, TimePanRightEnd, clock,
                                              -HixApp::BOARD_OFFSET, 257, RuvCommon::CURVE_EASE_IN_OUT));
    }
    // The end is judged by position, not by the clock; PanLeftState's curve starts from this same
    // x.
    if (BoardX() <= -257) {
        app.stateManager().changeState(app.mBoard->ChooseSeedsOnCurrentLevel() ? HixApp::STATE_SEEDCHOOSER
                                                                               : HixApp::STATE_PAN_LEFT);
    }
}

} // namespace hix
