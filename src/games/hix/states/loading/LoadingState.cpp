#include "games/hix/states/loading/LoadingState.h"

#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"

namespace hix {

void LoadingState::update() {
    // Without its assets the title screen could show nothing; the main package's failure is
    // logged where it is loaded.
    if (mApp.mainPackage()) {
        mApp.stateManager().changeState(HixApp::STATE_TITLE_SCREEN);
    }
}

} // namespace hix
