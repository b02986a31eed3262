#include "games/hix/states/loading/LoadingState.h"

#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/UI/FailureNotice.h"

namespace hix {

void LoadingState::update() {
    // Without its assets the title screen could show nothing; the main package's failure is
    // logged where it is loaded.
    if (mApp.mainPackage()) {
        mApp.stateManager().changeState(HixApp::STATE_TITLE_SCREEN);
    }
}

void LoadingState::draw(framework::Graphics2D& g) {
    if (std::optional<std::string> problem = mApp.mainPackageProblem()) {
        FailureNotice::DrawScreen(
            g, {"The game cannot start:",
                std::string("its file ") + HixApp::MAIN_PACKAGE + " could not be loaded.", *problem});
    }
}

} // namespace hix
