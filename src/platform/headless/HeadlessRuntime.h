#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace platform {

// The page side of the bridge for tests and scripts: it records every call the game makes,
// answers calls with results set beforehand, and calls the game's callbacks on request.
class ScriptedHost : public HostBridge {
public:
    explicit ScriptedHost(EventQueue& queue) : mQueue(queue) {}

    bool available() const override { return mAvailable; }
    void call(const std::string& name, const std::optional<std::string>& argument) override;
    nlohmann::json callWithResult(const std::string& name) override;
    void addCallback(const std::string& name, Callback callback) override;

    void setAvailable(bool available) { mAvailable = available; }
    // The answer to the game's call `name`, as a value or as the JSON text a page gives; the text
    // is read when the game calls, as the browser's bridge reads the page's answer.
    void setResult(const std::string& name, const nlohmann::json& value) { mResults[name] = value.dump(); }
    void setResultText(const std::string& name, std::string json) { mResults[name] = std::move(json); }
    // The page calls one of the game's callbacks; delivered through the queue. False when the
    // game registered no such callback.
    bool invoke(const std::string& name, const std::optional<std::string>& argument = std::nullopt);
    bool hasCallback(const std::string& name) const { return mCallbacks.count(name) != 0; }

    // Each call as "call NAME" or "call NAME ARG", in order.
    const std::vector<std::string>& calls() const { return mCalls; }
    void onCall(std::function<void(const std::string&)> listener) { mListener = std::move(listener); }

private:
    void record(std::string line);

    EventQueue& mQueue;
    bool mAvailable = true;
    std::map<std::string, std::string> mResults;
    std::map<std::string, Callback> mCallbacks;
    std::vector<std::string> mCalls;
    std::function<void(const std::string&)> mListener;
};

struct HeadlessOptions {
    // The folder the game's files are loaded from.
    std::filesystem::path dataDir = ".";
    // Where stores are kept as files; empty keeps them in memory.
    std::filesystem::path storeDir;
    // Bytes a package load reads per frame.
    size_t loadChunkBytes = 1 << 20;
};

// A runtime without window or audio device, on a virtual clock that moves only when told.
class HeadlessRuntime : public Runtime {
public:
    explicit HeadlessRuntime(HeadlessOptions options = {});
    ~HeadlessRuntime() override;

    double now() const override { return mClock; }
    std::unique_ptr<LocalStore> openStore(const std::string& name) override;
    void openLink(const std::string& url) override;
    void setOverlayText(const std::optional<std::string>& text) override;

    void advance(double ms) { mClock += ms; }
    // Advances the clock and delivers one frame.
    void frame(double ms);

    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void mouseWheel(int delta);
    void mouseOver();
    void keyDown(int keyCode, int charCode = 0, bool ctrl = false, bool alt = false, bool shift = false);
    void keyUp(int keyCode);

    ScriptedHost& scriptedHost() { return *mHost; }
    MemoryStoreSpace& memoryStores() { return mMemoryStores; }
    const std::vector<std::string>& openedLinks() const { return mLinks; }
    void onOverlayChange(std::function<void(const std::optional<std::string>&)> listener) {
        mOverlayListener = std::move(listener);
    }
    void onLink(std::function<void(const std::string&)> listener) { mLinkListener = std::move(listener); }

private:
    HeadlessOptions mOptions;
    double mClock = 0;
    double mMouseX = 0;
    double mMouseY = 0;
    ScriptedHost* mHost;
    MemoryStoreSpace mMemoryStores;
    std::vector<std::string> mLinks;
    std::function<void(const std::optional<std::string>&)> mOverlayListener;
    std::function<void(const std::string&)> mLinkListener;
};

} // namespace platform
