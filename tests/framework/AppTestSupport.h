#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/AppBase.h"
#include "framework/states/IState.h"
#include "framework/states/IStateManager.h"

namespace hixtest {

// A data folder in the temporary directory, removed afterwards.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    const std::filesystem::path& path() const { return mPath; }
    void write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path mPath;
};

// The shipped configuration with the cheat switch set as asked.
std::string shippedDataXml(bool cheatsEnabled);

// A state that records what happens to it.
class RecordingState : public framework::IState {
public:
    RecordingState(std::string name, std::vector<std::string>* journal)
        : mName(std::move(name)), mJournal(journal) {}
    void update() override;
    void onPop() override { note("onPop"); }
    void draw(framework::Graphics2D&) override;
    void onPush() override { note("onPush"); }
    void onEnter() override;
    void onExit() override { note("onExit"); }

    int updates = 0;
    int draws = 0;
    std::function<void()> onEnterDo;
    std::function<void()> onUpdateDo;

private:
    void note(const char* what);
    std::string mName;
    std::vector<std::string>* mJournal;
};

// An application on the headless runtime with a data folder holding a strings file and the
// shipped configuration; `started` turns true when start runs.
class TestApp : public framework::AppBase {
public:
    TestApp() : AppBase("hix") {}
    void start() override {
        started = true;
        AppBase::start();
    }
    bool started = false;
    using AppBase::updateStep;
};

struct AppFixture {
    explicit AppFixture(bool cheatsEnabled = false, bool writeData = true);
    // Delivers frames of ms milliseconds until the application has started (at most a few).
    void startUp(double ms = 0);

    TempDataDir dir;
    std::unique_ptr<platform::HeadlessRuntime> runtime;
    std::unique_ptr<TestApp> app;
    std::vector<std::string> journal;
    RecordingState state{"S", &journal};
};

} // namespace hixtest
