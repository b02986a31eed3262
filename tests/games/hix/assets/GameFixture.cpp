/*
 * Runs the game on a private copy of its data folder under the headless runtime, and gives tests
 * the means to drive it and look at it. The constructor lays out the folder, prepares the runtime
 * and creates the app; startUp and loadTitle then run frames until the wanted state is reached.
 * Input and page calls go in through the runtime and the host, and results come back from the
 * state stack, the stored text or the screen.
 */
#include "games/hix/assets/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/OverlayFont.h"

#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/states/loading/LoadingState.h"
#include "games/hix/states/loading/TitleScreenState.h"
#include "games/hix/states/playing/PauseState.h"

namespace hix::test {

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

} // namespace

// Slides the rendered text over the screen and looks for an exact match. Unlit pixels count as
// well as lit ones, so the text must stand on a background free of the text colour. Text larger
// than the screen gives false.
bool showsText(const platform::Bitmap& screen, const std::string& text, int scale) {
    const platform::Bitmap glyphs = platform::OverlayFont::render(text, 1 << 20);
    const int width = glyphs.width() * scale;
    const int height = glyphs.height() * scale;
    auto lit = [](uint32_t argb) { return argb == platform::OverlayFont::TEXT_ARGB; };
    auto matches = [&](int left, int top) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Dividing by scale maps a block of screen pixels to one glyph pixel: at scale 2,
                // columns 0 and 1 both read glyph column 0.
                if (lit(glyphs.getPixel32(x / scale, y / scale)) !=
                    lit(screen.getPixel32(left + x, top + y))) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int top = 0; top + height <= screen.height(); ++top) {
        for (int left = 0; left + width <= screen.width(); ++left) {
            if (matches(left, top)) {
                return true;
            }
        }
    }
    return false;
}

GameFixture::GameFixture(const Options& options) {
    // The process id separates test processes running side by side, and the counter separates
    // fixtures within one process.
    static int counter = 0;
    mDir = (fs::temp_directory_path() /
            ("hix-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(mDir);
    fs::create_directories(mDir);
    std::string xml = readFile(gameDir() / "data.xml");
    // Edits apply in order, each to the first occurrence in the text as edited so far. One that
    // finds nothing is recorded as a failure, and the construction goes on.
    for (const auto& [from, to] : options.dataXmlEdits) {
        size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            xml.replace(at, from.size(), to);
        }
    }
    // Written as a real file, while the other items are links, so that edits never reach the built
    // folder.
    std::ofstream(fs::path(mDir) / "data.xml", std::ios::binary) << xml;
    for (const char* item : {"properties", "music"}) {
        fs::create_symlink(gameDir() / item, fs::path(mDir) / item);
    }
    if (options.mainPackage) {
        fs::create_symlink(options.mainPackageFile ? fs::path(*options.mainPackageFile)
                                                   : gameDir() / "main.pak",
                           fs::path(mDir) / "main.pak");
    }
    if (options.resources) {
        fs::create_symlink(options.resourcesFile ? fs::path(*options.resourcesFile)
                                                 : gameDir() / "resources.pak",
                           fs::path(mDir) / "resources.pak");
    }

    platform::log::setStderr(false);
    platform::HeadlessOptions runtimeOptions;
    runtimeOptions.dataDir = mDir;
    runtimeOptions.loadChunkBytes = options.loadChunkBytes;
    mRuntime = std::make_unique<platform::HeadlessRuntime>(runtimeOptions);
    // Host answers and stored text are put in place before HixMain is created, so the app finds
    // them from its first moment.
    host().setAvailable(options.hostAvailable);
    if (options.proxyReady) {
        host().setResult("isProxyReady", *options.proxyReady);
    }
    if (options.storedText) {
        mRuntime->memoryStores().flushedText(HixApp::APP_ID) = *options.storedText;
    }
    mApp = std::make_unique<HixMain>();
}

GameFixture::~GameFixture() {
    // The app goes before the runtime it was created on, and the folder goes last. Removing it
    // deletes the links, not their targets, and ec takes a failure that would otherwise be thrown
    // from a destructor.
    mApp.reset();
    mRuntime.reset();
    std::error_code ec;
    fs::remove_all(mDir, ec);
}

void GameFixture::startUp() {
    // Checked before each frame, so an app that has already started runs no more of them.
    for (int i = 0; i < 10 && !mApp->HasState(HixApp::STATE_LOADING); ++i) {
        mRuntime->frame(0);
    }
    ASSERT_TRUE(mApp->HasState(HixApp::STATE_LOADING)) << "the application did not start";
}

void GameFixture::ticks(int n) {
    for (int i = 0; i < n; ++i) {
        mRuntime->frame(10);
    }
}

// Null when the stack is empty or its front is another state, so callers test the result before
// use.
TitleScreenState* GameFixture::title() {
    const auto& states = static_cast<framework::CStateManager&>(mApp->stateManager()).stackedStates();
    return states.empty() ? nullptr : dynamic_cast<TitleScreenState*>(states.front());
}

void GameFixture::loadTitle() {
    for (int i = 0; i < 1000; ++i) {
        // title() is asked anew on each round, because the title screen may not be on the stack
        // yet.
        if (title() && title()->loadingComplete) {
            return;
        }
        ticks(1);
    }
    FAIL() << "the title screen never completed its loading";
}

// Runs no frame itself: a test has to call ticks for anything the game does in its update.
void GameFixture::click(double x, double y) {
    mRuntime->mouseMove(x, y);
    mRuntime->mouseDown(x, y);
    mRuntime->mouseUp(x, y);
}

void GameFixture::page(const std::string& name, const std::optional<std::string>& argument) {
    ASSERT_TRUE(host().invoke(name, argument)) << "the game has no callback " << name;
    mRuntime->frame(0);
}

// JSON null stands for both no stored text and a store without saveData. The text is the same
// entry that the storedText option fills, so a preset record is returned until the game replaces
// it.
nlohmann::json GameFixture::storedRecord() {
    std::string text = mRuntime->memoryStores().flushedText(HixApp::APP_ID);
    if (text.empty()) {
        return nullptr;
    }
    nlohmann::json store = nlohmann::json::parse(text);
    return store.contains("saveData") ? store["saveData"] : nlohmann::json(nullptr);
}

// Names follow the order of stackedStates(), and a state of a type not listed here appears as
// "other", so the length still equals the stack's depth.
std::vector<std::string> GameFixture::stack() {
    std::vector<std::string> names;
    for (framework::IState* state :
         static_cast<framework::CStateManager&>(mApp->stateManager()).stackedStates()) {
        if (dynamic_cast<LoadingState*>(state)) {
            names.push_back(HixApp::STATE_LOADING);
        } else if (dynamic_cast<TitleScreenState*>(state)) {
            names.push_back(HixApp::STATE_TITLE_SCREEN);
        } else if (dynamic_cast<PauseState*>(state)) {
            names.push_back(HixApp::STATE_PAUSE_SCREEN);
        } else {
            names.push_back("other");
        }
    }
    return names;
}

} // namespace hix::test
