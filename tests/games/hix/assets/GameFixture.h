#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/states/IState.h"
#include "framework/widgets/CWidget.h"

#include "games/hix/HixMain.h"

namespace hix {
class TitleScreenState;
}

namespace hix::test {

// A state that notes what happens to it.
class ProbeState : public framework::IState {
public:
    void update() override { ++updates; }
    void onPop() override { journal.push_back("onPop"); }
    void draw(framework::Graphics2D&) override {}
    void onPush() override { journal.push_back("onPush"); }
    void onEnter() override { journal.push_back("onEnter"); }
    void onExit() override { journal.push_back("onExit"); }

    int updates = 0;
    std::vector<std::string> journal;
};

// A widget that notes the keys and presses it receives.
class ProbeWidget : public framework::CWidget {
public:
    void onKeyDown(uint32_t keyCode) override { keys.push_back(keyCode); }
    void onMouseDown(double, double) override { ++presses; }

    std::vector<uint32_t> keys;
    int presses = 0;
};

// Whether the screen shows the text as the runtime's built-in font draws it, enlarged `scale`
// times, somewhere: every pixel of its box lit where a glyph is, and unlit elsewhere.
bool showsText(const platform::Bitmap& screen, const std::string& text, int scale);

// The game on the headless runtime over a data folder of its own: the built game's texts, main
// package, songs and (unless left out) resource library, with the shipped configuration changed
// as a test asks. The log is captured from the start.
class GameFixture {
public:
    struct Options {
        // Replacements applied to the shipped data.xml, each "from" text found once.
        std::vector<std::pair<std::string, std::string>> dataXmlEdits;
        bool mainPackage = true;
        // The file served as the main package in place of the built one.
        std::optional<std::string> mainPackageFile;
        bool resources = true;
        // The file served as the resource library in place of the built one.
        std::optional<std::string> resourcesFile;
        // Bytes a package load reads per frame.
        size_t loadChunkBytes = 1 << 20;
        bool hostAvailable = true;
        // The page's answer to "isProxyReady"; none answers null.
        std::optional<nlohmann::json> proxyReady = true;
        // The store's text before the game opens it, such as {"saveData": {...}}.
        std::optional<std::string> storedText;
    };

    explicit GameFixture(const Options& options);
    ~GameFixture();

    // Frames of 10 ms until the application has started.
    void startUp();
    // n frames of 10 ms: n update steps.
    void ticks(int n);
    // Ticks until the title screen's bar is full (at most a few seconds of game time).
    void loadTitle();
    // A click at screen pixels, delivered as a press and a release.
    void click(double x, double y);

    HixApp& app() { return *mApp; }
    // The title screen state, while it is the bottom of the stack.
    TitleScreenState* title();
    platform::HeadlessRuntime& runtime() { return *mRuntime; }
    platform::ScriptedHost& host() { return mRuntime->scriptedHost(); }
    // The page calls of the game, as "call NAME [ARG]".
    const std::vector<std::string>& calls() { return host().calls(); }
    // The page calls a callback and the runtime delivers it, between frames as a page does.
    void page(const std::string& name, const std::optional<std::string>& argument = std::nullopt);
    // The save record as the store holds it.
    nlohmann::json storedRecord();
    // Names of the stacked states, bottom first.
    std::vector<std::string> stack();

    platform::log::Capture log;

private:
    std::string mDir;
    std::unique_ptr<platform::HeadlessRuntime> mRuntime;
    std::unique_ptr<HixMain> mApp;
};

} // namespace hix::test
