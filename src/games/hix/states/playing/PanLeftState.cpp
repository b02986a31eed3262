/*
 * Moves the board from x -257 back to 0 by the cut-scene clock and hands over to the sod roll when
 * it arrives.
 */
#include "games/hix/states/playing/PanLeftState.h"

#include "framework/states/IStateManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"

namespace hix {

void PanLeftState::onEnter() {
    app.mBoard->mMenuButton->setDisabled(true);
    app.mCutsceneTime = 0;
}

void PanLeftState::Step() {
    const int32_t clock = AdvanceClock();
    if (clock > TimePanLeftStart) {
        // The curve yields a distance that is negated into x: 257 at 500 ms becomes -257, and 0 at
        // 2000 ms becomes 0.
        MoveBoard(-RuvCommon::RuvAnimateCurve(TimePanLeftStart, TimePanLeftEnd, clock, 257, 0,
                                              RuvCommon::CURVE_EASE_IN_OUT));
    }
    if (BoardX() == 0) {
        app.stateManager().changeState(HixApp::STATE_SODROLL);
    }
}

} // namespace hix
