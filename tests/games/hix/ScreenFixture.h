#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessRuntime.h"

#include "framework/states/IState.h"

#include "games/hix/HixApp.h"

namespace hix::test {

// A state that notes its entries and exits as "<name>.onEnter" and the like.
class JournalState : public framework::IState {
public:
    JournalState(std::string name, std::vector<std::string>* journal)
        : mName(std::move(name)), mJournal(journal) {}
    void update() override { ++updates; }
    void onPop() override { note("onPop"); }
    void draw(framework::Graphics2D&) override {}
    void onPush() override { note("onPush"); }
    void onEnter() override { note("onEnter"); }
    void onExit() override { note("onExit"); }
    int updates = 0;

private:
    void note(const char* what) {
        if (mJournal) {
            mJournal->push_back(mName + "." + what);
        }
    }
    std::string mName;
    std::vector<std::string>* mJournal;
};

// What a test changes of the shipped configuration.
struct GameConfig {
    bool hostInterface = false;
    bool upsell = false;
    std::string upsellUrl = "https://example.org/full";
    bool cheats = false;
    // A store folder shared with another run of the program; empty gives the fixture its own.
    std::filesystem::path storeDir = {};
};

// The game's application on the headless runtime over the built data folder (its resource
// library loaded, a configuration of the test's own), started with no state entered yet. Update
// ticks run only through tick(), so a test enters the state it needs and counts exactly.
class ScreenFixture {
public:
    explicit ScreenFixture(GameConfig config = {}, const nlohmann::json* storedRecord = nullptr);
    ~ScreenFixture();

    platform::HeadlessRuntime& runtime() { return *mRuntime; }
    HixApp& app() { return *mApp; }
    platform::ScriptedHost& host() { return mRuntime->scriptedHost(); }

    // One 10 ms frame each: one update step and a drawing.
    void tick(int count = 1);
    // A press and release at the point, each delivered as the runtime does, then one frame.
    void click(double x, double y);
    // The host calls made since the last call of this, the handshake's left out.
    std::vector<std::string> takeHostCalls();
    // The page answers; delivered at the next frame.
    void answer(const std::string& callback);
    void changeState(const std::string& id);
    // The screen picture as it stands now (after drawing a frame).
    void shot(const std::string& name);
    // Makes the resource fail when it is built (a font, picture or animation, by its id's prefix),
    // as a damaged entry of the main package does: its descriptor goes to the local table, where
    // the title screen registers that package's entries over the library's.
    void damage(const std::string& id);

    std::filesystem::path dir;

private:
    std::unique_ptr<platform::HeadlessRuntime> mRuntime;
    std::unique_ptr<HixApp> mApp;
    size_t mCallsSeen = 0;
};

} // namespace hix::test
