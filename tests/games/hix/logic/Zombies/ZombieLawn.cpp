/*
 * This fixture code prepares one application for all suites that use it and a new board for each
 * test. The application runs on the built game's shared runtime, and frames are stepped by hand
 * until it has started and its library has loaded.
 */
#include "games/hix/logic/Zombies/ZombieLawn.h"

#include "platform/Random.h"

#include "framework/resources/ResourceManager.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/resources/HixResources.h"

namespace hix::test {

namespace {

class LawnApp : public HixApp {
public:
    void start() override {
        HixApp::start();
        started = true;
    }
    bool started = false;
};

LawnApp* gApp = nullptr;

} // namespace

void ZombieLawn::SetUpTestSuite() {
    // Later suites reuse the loaded application.
    if (gApp) {
        return;
    }
    platform::HeadlessRuntime& runtime = BuiltGame::get().runtime();
    static LawnApp lawnApp;
    lawnApp.setAppWidth(540);
    lawnApp.setAppHeight(405);
    lawnApp.setScreenWidth(540);
    lawnApp.setScreenHeight(405);
    lawnApp.init();
    for (int i = 0; i < 5 && !lawnApp.started; ++i) {
        runtime.frame(10);
    }
    framework::ResourceManager& resources = lawnApp.resourceManager();
    resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<HixResources>(std::move(package));
    });
    resources.loadResourceLibrary("resources.pak");
    for (int i = 0; i < 100 && resources.isLoading(); ++i) {
        runtime.frame(10);
    }
    ASSERT_TRUE(resources.library()) << "the built resource library loads";
    // Set only after the library check, so a failed load leaves it null and SetUp stops each test.
    gApp = &lawnApp;
}

HixApp& ZombieLawn::app() {
    return *gApp;
}

void ZombieLawn::SetUp() {
    ASSERT_TRUE(gApp);
    platform::seedRandom(21);
    // The application outlives each test, so a mode changed by an earlier one is put back before
    // the new board is built.
    app().mGameMode = HixApp::GAMEMODE_ADVENTURE;
    mBoard = std::make_shared<Board>(gApp);
}

void ZombieLawn::TearDown() {
    mBoard.reset();
}

} // namespace hix::test
