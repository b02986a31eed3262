/*
 * Starts the game on the headless runtime in a temporary data folder and lets a test drive it
 * frame by frame. The constructor works in a fixed order: folder, configuration and save first,
 * then runtime and app, then the resource library, then the page's handshake. Loading and
 * handshake use frames of zero time, so no update step has run when a test begins. From then on
 * time passes only through tick(), while click() and answer() deliver their events in zero-time
 * frames.
 */
#include "games/hix/ScreenFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Png.h"

#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/TXTFontDescriptor.h"
#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"
#include "framework/states/IStateManager.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/resources/HixResources.h"

namespace hix::test {

namespace fs = std::filesystem;

namespace {

// Only the three switches and the address vary; the rest is fixed, including the cheat binding,
// which is written even when cheats are off. The address is inserted as it stands, so it has to be
// valid XML text already.
std::string configText(const GameConfig& config) {
    auto flag = [](bool on) { return on ? "true" : "false"; };
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n") +
           "<version><major>0</major><minor>9</minor></version>\n"
           "<saveData><canSave>true</canSave><canLoad>true</canLoad></saveData>\n" +
           "<Qel><enabled>" + flag(config.hostInterface) +
           "</enabled><loadBroadcastRate>3000</loadBroadcastRate><scoreBroadcastRate>5000</"
           "scoreBroadcastRate></Qel>\n" +
           "<upsell><enabled>" + flag(config.upsell) + "</enabled><url>" + config.upsellUrl +
           "</url></upsell>\n" + "<cheats><enabled>" + flag(config.cheats) +
           "</enabled><bind keyCombo=\"u\">unlockAllModes</bind></cheats>\n" + "</data>\n";
}

} // namespace

ScreenFixture::ScreenFixture(GameConfig config, const nlohmann::json* storedRecord) {
    static int counter = 0;
    platform::log::setStderr(false);
    // The process id keeps test programs running side by side apart, and the counter separates
    // fixtures within one: the second fixture of process 4711 gets "hix-game-4711-1".
    dir = fs::temp_directory_path() /
          ("hix-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir / "store");
    for (const char* entry : {"resources.pak", "main.pak", "properties", "music"}) {
        // Links avoid copying the built data, and removing the folder later deletes the links, not
        // what they point to.
        fs::create_symlink(gameDir() / entry, dir / entry);
    }
    std::ofstream(dir / "data.xml") << configText(config);
    // A shared store lies wherever the caller put it, and a save in it can outlive this fixture
    // for the next one to load.
    fs::path storeDir = config.storeDir.empty() ? dir / "store" : config.storeDir;
    // Without a record nothing is written, so a save already in a shared store stays as the
    // previous run left it.
    if (storedRecord) {
        std::ofstream(storeDir / "hix.json") << nlohmann::json{{"saveData", *storedRecord}}.dump();
    }

    platform::HeadlessOptions options;
    options.dataDir = dir;
    options.storeDir = storeDir;
    mRuntime = std::make_unique<platform::HeadlessRuntime>(options);
    host().setResult("isProxyReady", true);
    mApp = std::make_unique<HixApp>();
    mApp->setAppWidth(540);
    mApp->setAppHeight(405);
    mApp->setScreenWidth(540);
    mApp->setScreenHeight(405);
    mApp->init();
    // Set before the load, so that the package is wrapped in HixResources when it arrives.
    mApp->resourceManager().setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<HixResources>(std::move(package));
    });
    mApp->resourceManager().loadResourceLibrary("resources.pak");
    // Frames of no time deliver the loads without running an update step.
    for (int i = 0; i < 200 && mApp->resourceManager().isLoading(); ++i) {
        mRuntime->frame(0);
    }
    for (int i = 0; i < 20; ++i) {
        mRuntime->frame(0);
    }
    // Past the title screen's part of the page's protocol: the load broadcasts end there.
    mApp->adAPI->SessionReady([] {});
    // answer() fails the test when no such callback is registered, so it is called only if
    // SessionReady left one.
    if (host().hasCallback("onSessionStart")) {
        answer("onSessionStart");
    }
    // The result is dropped on purpose: the call moves mCallsSeen past the start-up calls.
    takeHostCalls();
}

ScreenFixture::~ScreenFixture() {
    // The app goes before the runtime it runs on, and both go before the folder that holds their
    // files.
    mApp.reset();
    mRuntime.reset();
    std::error_code ec;
    // The error_code form does not throw on a failed removal, which in a destructor would end the
    // program.
    fs::remove_all(dir, ec);
}

// Separate frames, not one long one: tick(3) is three frames of 10 ms.
void ScreenFixture::tick(int count) {
    for (int i = 0; i < count; ++i) {
        mRuntime->frame(10);
    }
}

void ScreenFixture::click(double x, double y) {
    mRuntime->mouseMove(x, y);
    mRuntime->mouseDown(x, y);
    mRuntime->mouseUp(x, y);
    mRuntime->frame(0);
}

// The host's log is kept whole and only the index moves: with five calls logged and three seen,
// this returns the last two, and an immediate second call returns none.
std::vector<std::string> ScreenFixture::takeHostCalls() {
    const auto& calls = host().calls();
    std::vector<std::string> fresh(calls.begin() + static_cast<long>(mCallsSeen), calls.end());
    mCallsSeen = calls.size();
    return fresh;
}

void ScreenFixture::answer(const std::string& callback) {
    EXPECT_TRUE(host().invoke(callback)) << callback;
    mRuntime->frame(0);
}

void ScreenFixture::changeState(const std::string& id) {
    mApp->stateManager().changeState(id);
}

void ScreenFixture::shot(const std::string& name) {
    fs::path out = fs::path(HIX_BINARY_DIR) / "screens";
    fs::create_directories(out);
    std::vector<uint8_t> png = platform::encodePng(mApp->screenData());
    std::ofstream(out / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Each kind breaks in its own way: malformed font text, a picture loader that throws when it is
// called, and XML that stops inside a tag. An id with another prefix fails the assertion and
// leaves the resource table unchanged.
void ScreenFixture::damage(const std::string& id) {
    std::shared_ptr<framework::ResourceObject> damaged;
    if (id.starts_with("FONT_")) {
        damaged = std::make_shared<framework::TXTFontDescriptor>(
            "Define LayerList no ( end", std::vector<framework::TXTFontDescriptor::BitmapAsset>{});
    } else if (id.starts_with("IMAGE_")) {
        damaged = std::make_shared<framework::ImageDescriptor>(
            []() -> platform::Bitmap { throw platform::Error("not a picture"); });
    } else if (id.starts_with("REANIM_")) {
        damaged = std::make_shared<framework::XMLReanimDescriptor>(std::vector<uint8_t>{'<', 'x'});
    }
    ASSERT_TRUE(damaged) << "no damage for " << id;
    mApp->resourceManager().setResource(id, std::move(damaged));
}

} // namespace hix::test
