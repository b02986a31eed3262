/*
 * Builds the one application that the lawn tests share and hands out fresh boards on it. The first
 * call to LawnApp::get starts the app on the built game's runtime, binds inert states, and runs
 * frames while the resource library loads. Afterwards newBoard swaps the current board, and a
 * BoundState guard swaps a single state for the length of a scope. Since app, resources and state
 * bindings outlast each test, whatever a test changes there is seen by the next one.
 */
#include "games/hix/assets/logic/LawnTestSupport.h"

#include <string>

#include "framework/resources/ResourceManager.h"
#include "framework/states/IState.h"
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

// Stands for every state, so that lawn code that changes the state (a lost game, the options)
// finds the id bound and the change does nothing more.
class QuietState : public framework::IState {
public:
    void update() override {}
    void onPop() override {}
    void draw(framework::Graphics2D&) override {}
    void onPush() override {}
    void onEnter() override {}
    void onExit() override {}
};

// One object can serve under many ids because it holds no data.
QuietState quietState;

constexpr const char* kStateIds[] = {
    HixApp::STATE_LOADING,         HixApp::STATE_TITLE_SCREEN, HixApp::STATE_MAIN_MENU,
    HixApp::STATE_LEVEL_INTRO,     HixApp::STATE_LAWN_VIEW,    HixApp::STATE_PAN_LEFT,
    HixApp::STATE_PAN_RIGHT,       HixApp::STATE_SEEDCHOOSER,  HixApp::STATE_READY_SET_START,
    HixApp::STATE_SLIDE_UI,        HixApp::STATE_START_LEVEL,  HixApp::STATE_SODROLL,
    HixApp::STATE_SHOWAWARD,       HixApp::STATE_ZOMBIES_WON,  HixApp::STATE_CRAZY_REVA,
    HixApp::STATE_SURVIVAL_REPICK, HixApp::STATE_OPTIONS_MENU, HixApp::STATE_CHALLENGE_SCREEN,
    HixApp::STATE_DIALOG_BOX,      HixApp::STATE_PLAY_LEVEL,   HixApp::STATE_UPSELL_SCREEN,
    HixApp::STATE_PAUSE_SCREEN,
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
    for (const char* id : kStateIds) {
        mApp->stateManager().bindState(id, &quietState);
    }
    // This has to follow the loop, which also binds the zombies' win to the quiet state; the later
    // binding replaces that one.
    mApp->stateManager().bindState(HixApp::STATE_ZOMBIES_WON, &mZombiesWon);
    framework::ResourceManager& resources = mApp->resourceManager();
    resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<HixResources>(std::move(package));
    });
    resources.loadResourceLibrary("resources.pak");
    // Loading moves on as frames run, so the wait drives the runtime itself; the limit of 200
    // frames keeps it from looping forever.
    for (int i = 0; i < 200 && resources.isLoading(); ++i) {
        mRuntime->frame(10);
    }
}

std::shared_ptr<Board> LawnApp::newBoard(int32_t mode, int32_t level) {
    // The application lets go of the old board before mode and level change; a test that still
    // holds the pointer keeps that board alive, though no longer current.
    mApp->mBoard.reset();
    mApp->mGameMode = mode;
    mApp->mLevel = level;
    mApp->mBoard = std::make_shared<Board>(mApp.get());
    return mApp->mBoard;
}

// Only the pointer to the id is kept, so its text must outlive the guard.
BoundState::BoundState(const char* id, framework::IState* state) : mId(id) {
    LawnApp::get().app().stateManager().bindState(id, state);
}

BoundState::~BoundState() {
    // The id is compared as text, not by address. The cast gives both branches one pointer type,
    // which two unrelated state classes would otherwise lack.
    framework::IState* idle = std::string(mId) == HixApp::STATE_ZOMBIES_WON
                                  ? static_cast<framework::IState*>(&LawnApp::get().mZombiesWon)
                                  : &quietState;
    LawnApp::get().app().stateManager().bindState(mId, idle);
}

} // namespace hix::test
