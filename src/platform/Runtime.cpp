/*
 * Keeps the living runtimes in one shared list and runs each frame as separate deliveries.
 * runFrame uses the audio device, so setServices must come before the first frame.
 */
#include "platform/Runtime.h"

#include <vector>

#include "platform/Error.h"

namespace platform {

namespace {

// The living runtimes, newest last; the newest is current.
std::vector<Runtime*>& living() {
    // Built on first use, so even a runtime constructed during static initialisation finds it
    // ready.
    static std::vector<Runtime*> runtimes;
    return runtimes;
}

} // namespace

Runtime::Runtime() {
    living().push_back(this);
}

Runtime::~Runtime() {
    // Erasing by value lets runtimes die in any order; the newest survivor becomes current.
    std::erase(living(), this);
}

Runtime& Runtime::current() {
    if (living().empty()) {
        throw Error("No runtime is running");
    }
    return *living().back();
}

void Runtime::setServices(std::unique_ptr<Loader> loader, std::unique_ptr<AudioDevice> audio,
                          std::unique_ptr<HostBridge> host) {
    mLoader = std::move(loader);
    mAudio = std::move(audio);
    mHost = std::move(host);
}

void Runtime::setDisplay(const Bitmap* bitmap, double width, double height) {
    // Only the pointer is kept, so the bitmap must outlive its display.
    mDisplay = bitmap;
    mDisplayWidth = width;
    mDisplayHeight = height;
}

void Runtime::runFrame() {
    deliver([this] { mAudio->pump(); });
    mQueue.drain();
    deliver([this] { mStage.dispatchEvent(Event(Event::ENTER_FRAME)); });
}

void Runtime::deliverInput(const Event& event) {
    deliver([&] { mStage.dispatchEvent(event); });
}

bool isOpenableLink(const std::string& url) {
    std::string rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    // Unsigned, because UTF-8 bytes above 0x7F could otherwise be negative and fail the
    // control-character test.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace platform
