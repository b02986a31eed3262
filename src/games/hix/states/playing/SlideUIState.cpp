/*
 * Slides the seed bank and then the lawn mowers into place by the cut-scene clock, and goes on to
 * the captions or straight to the level start. Some entries skip all of this and change the state
 * at once.
 */
#include "games/hix/states/playing/SlideUIState.h"

#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"

namespace hix {

void SlideUIState::onEnter() {
    app.mCutsceneTime = 0;
    Board& board = *app.mBoard;
    // Only levels without a seed choice have their bank slid in here, so it is shown at the
    // slide's starting height. Otherwise the bank is left as it is.
    if (!board.ChooseSeedsOnCurrentLevel()) {
        board.mSeedBank->Move(0, -78);
        board.mSeedBank->mVisible = true;
    }
    if (app.DaVozorUdovezEvuvu() || board.mChallenge->mSurvivalStage > 0) {
        app.stateManager().changeState(HixApp::STATE_START_LEVEL);
    }
}

void SlideUIState::Step() {
    const int32_t clock = AdvanceClock();
    Board& board = *app.mBoard;
    if (clock > TimeSeedBankOnStart && clock <= TimeSeedBankOnEnd && !board.ChooseSeedsOnCurrentLevel()) {
        board.mSeedBank->Move(0, RuvCommon::RuvAnimateCurve(TimeSeedBankOnStart, TimeSeedBankOnEnd, clock,
                                                            -78, 0, RuvCommon::CURVE_EASE_IN_OUT));
    }
    for (int32_t row = 0; row < Board::GRIDSIZEY; ++row) {
        // Row 4 starts at 500 ms and row 0 at 700, so the last mower arrives at 950. The table is
        // indexed by row and must cover GRIDSIZEY. Rows without a mower are skipped.
        const int32_t start = TimeLawnMowerStart[row];
        LawnMower* mower = board.FindLawnMowerInRow(row);
        if (clock > start && mower != nullptr) {
            mower->mVisible = true;
            mower->mPosX = RuvCommon::RuvAnimateCurve(start, start + TimeLawnMowerDuration, clock, -54, -25,
                                                      RuvCommon::CURVE_EASE_IN_OUT);
        }
    }
    // The sum is 500 + 650 + 250 = 1400 ms. Equality works because the clock starts at 0 and moves
    // in tens; a time that is no multiple of 10 would never match, and the state would not end.
    if (clock == TimeSeedBankOnEnd + TimeLawnMowerStart[1] + TimeLawnMowerDuration) {
        const bool quiet = app.IsSurvivalMode() || app.mLevel == 1 || app.mLevel == 5;
        app.stateManager().changeState(quiet ? HixApp::STATE_START_LEVEL : HixApp::STATE_READY_SET_START);
    }
}

} // namespace hix
