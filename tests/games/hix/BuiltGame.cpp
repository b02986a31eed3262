/*
 * Starts an application of 540 x 405 on a headless runtime and keeps both for the tests that share
 * them.
 */
#include "games/hix/BuiltGame.h"

#include "platform/Log.h"

namespace hix::test {

namespace {

class App : public framework::AppBase {
public:
    App() : AppBase("hix") {}
    void start() override {
        started = true;
        AppBase::start();
    }
    bool started = false;
};

} // namespace

std::filesystem::path gameDir() {
    return std::filesystem::path(HIX_BINARY_DIR) / "game";
}

std::filesystem::path assetsDir() {
    return std::filesystem::path(HIX_SOURCE_DIR) / "assets";
}

BuiltGame& BuiltGame::get() {
    // Built on the first call; later calls return the same object.
    static BuiltGame game;
    return game;
}

BuiltGame::BuiltGame() {
    platform::log::setStderr(false);
    platform::HeadlessOptions options;
    options.dataDir = gameDir();
    // Created before the application and, as the earlier member, destroyed after it.
    mRuntime = std::make_unique<platform::HeadlessRuntime>(options);
    auto app = std::make_unique<App>();
    app->setAppWidth(540);
    app->setAppHeight(405);
    app->setScreenWidth(540);
    app->setScreenHeight(405);
    app->init();
    // The strings file, then the configuration, arrive a frame apart before the start.
    for (int i = 0; i < 5 && !app->started; ++i) {
        mRuntime->frame(10);
    }
    // Moved only now because the loop needs the started flag, which the base type of mApp lacks.
    mApp = std::move(app);
}

} // namespace hix::test
