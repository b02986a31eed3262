/*
 * Runs the platform without a screen: the caller moves the clock, sends input and plays the page's
 * part, while links, overlay changes and host calls are passed to listeners. frame() adds time to
 * mClock and then runs one frame; the silent audio reads the same clock. ScriptedHost stores the
 * game's calls as lines of text and sends callbacks the other way through the event queue.
 */
#include "platform/headless/HeadlessRuntime.h"

#include "platform/Log.h"
#include "platform/SilentAudio.h"

namespace platform {

void ScriptedHost::record(std::string line) {
    // Stored before the listener hears it, so calls() already includes the line by then.
    mCalls.push_back(line);
    if (mListener) {
        mListener(line);
    }
}

void ScriptedHost::call(const std::string& name, const std::optional<std::string>& argument) {
    record(argument ? "call " + name + " " + *argument : "call " + name);
}

nlohmann::json ScriptedHost::callWithResult(const std::string& name) {
    record("call " + name);
    // A result stays set after use, so repeated calls find the same answer; a name without one
    // gives JSON null.
    auto it = mResults.find(name);
    return it == mResults.end() ? nlohmann::json(nullptr) : readAnswer(name, it->second);
}

void ScriptedHost::addCallback(const std::string& name, Callback callback) {
    mCallbacks[name] = std::move(callback);
}

bool ScriptedHost::invoke(const std::string& name, const std::optional<std::string>& argument) {
    if (!hasCallback(name)) {
        return false;
    }
    // The callback is looked up again when the queue runs, so one replaced in the meantime is
    // called in its new form. The host must still exist at that time, since the task captures
    // this.
    mQueue.post([this, name, argument] {
        auto it = mCallbacks.find(name);
        if (it != mCallbacks.end()) {
            it->second(argument);
        }
    });
    return true;
}

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options) : mOptions(std::move(options)) {
    auto host = std::make_unique<ScriptedHost>(queue());
    // Taken before ownership moves to setServices, to keep the scripted host within reach.
    mHost = host.get();
    setServices(std::make_unique<FileLoader>(mOptions.dataDir, queue(), mOptions.loadChunkBytes),
                std::make_unique<SilentAudio>([this] { return mClock; }, queue(), mOptions.dataDir),
                std::move(host));
}

HeadlessRuntime::~HeadlessRuntime() = default;

std::unique_ptr<LocalStore> HeadlessRuntime::openStore(const std::string& name) {
    if (mOptions.storeDir.empty()) {
        return mMemoryStores.open(name);
    }
    return std::make_unique<FileStore>(mOptions.storeDir, name);
}

void HeadlessRuntime::openLink(const std::string& url) {
    if (!isOpenableLink(url)) {
        log::write("ERROR", "Refused to open link '" + url + "': only http and https links open");
        return;
    }
    mLinks.push_back(url);
    if (mLinkListener) {
        mLinkListener(url);
    }
}

void HeadlessRuntime::setOverlayText(const std::optional<std::string>& text) {
    // Compared before the base class gets the new text; setting the same text again tells the
    // listener nothing.
    bool changed = text != overlayText();
    Runtime::setOverlayText(text);
    if (changed && mOverlayListener) {
        mOverlayListener(text);
    }
}

void HeadlessRuntime::frame(double ms) {
    // The clock moves first, so the frame sees the new time.
    advance(ms);
    runFrame();
}

void HeadlessRuntime::mouseMove(double x, double y) {
    // Kept for wheel and over events, whose callers give no position: a wheel after a move to 30,
    // 40 reports 30, 40.
    mMouseX = x;
    mMouseY = y;
    deliverInput(MouseEvent(MouseEvent::MOUSE_MOVE, x, y));
}

void HeadlessRuntime::mouseDown(double x, double y) {
    mMouseX = x;
    mMouseY = y;
    deliverInput(MouseEvent(MouseEvent::MOUSE_DOWN, x, y));
}

void HeadlessRuntime::mouseUp(double x, double y) {
    mMouseX = x;
    mMouseY = y;
    deliverInput(MouseEvent(MouseEvent::MOUSE_UP, x, y));
}

void HeadlessRuntime::mouseWheel(int delta) {
    deliverInput(MouseEvent(MouseEvent::MOUSE_WHEEL, mMouseX, mMouseY, delta));
}

void HeadlessRuntime::mouseOver() {
    deliverInput(MouseEvent(MouseEvent::MOUSE_OVER, mMouseX, mMouseY));
}

void HeadlessRuntime::keyDown(int keyCode, int charCode, bool ctrl, bool alt, bool shift) {
    deliverInput(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode, ctrl, alt, shift));
}

void HeadlessRuntime::keyUp(int keyCode) {
    deliverInput(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, 0, false, false, false));
}

} // namespace platform
