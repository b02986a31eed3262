#include "games/hix/assets/logic/LawnTestSupport.h"

#include "framework/resources/ResourceManager.h"
#include "framework/states/IStateManager.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/resources/HixResources.h"

namespace hix::test {

namespace {

// The states are not needed: the lawn is driven directly.
class StatelessApp : public HixApp {
public:
    void start() override {}
};

} // namespace

LawnApp& LawnApp::get() {
    static LawnApp lawn;
    return lawn;
}

LawnApp::LawnApp() {
    // One runtime for the whole test program: the built game's.
    mRuntime = &BuiltGame::get().runtime();
    mApp = std::make_unique<StatelessApp>();
    mApp->setAppWidth(540);
    mApp->setAppHeight(405);
    mApp->setScreenWidth(540);
    mApp->setScreenHeight(405);
    mApp->init();
    mApp->stateManager().bindState(HixApp::STATE_ZOMBIES_WON, &mZombiesWon);
    framework::ResourceManager& resources = mApp->resourceManager();
    resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<HixResources>(std::move(package));
    });
    resources.loadResourceLibrary("resources.pak");
    for (int i = 0; i < 200 && resources.isLoading(); ++i) {
        mRuntime->frame(10);
    }
}

std::shared_ptr<Board> LawnApp::newBoard(int32_t mode, int32_t level) {
    mApp->mBoard.reset();
    mApp->mGameMode = mode;
    mApp->mLevel = level;
    mApp->mBoard = std::make_shared<Board>(mApp.get());
    return mApp->mBoard;
}

} // namespace hix::test
