/*
 * Connects the page's script to the one live runtime through the pointer gRuntime. Events enter
 * through the exported hix_web_ functions, which turn C values into C++ ones and reach the runtime
 * through onRuntime; with no runtime they do nothing. Animation frames take a separate path, from
 * the loop that run starts through frame to animationFrame. The pointer is set once the base is
 * built and cleared before it is torn down.
 */
#include "platform/web/browser/BrowserRuntime.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/browser/BrowserPage.h"

namespace platform {

namespace {

BrowserRuntime* gRuntime = nullptr;

// Built on first use and kept until the program ends, so it outlives the runtime that holds a
// reference to it.
BrowserPage& page() {
    static BrowserPage thePage;
    return thePage;
}

WebOptions pageOptions() {
    WebOptions options;
    std::string url = BrowserPage::dataUrl();
    if (!url.empty()) {
        options.dataUrl = url;
    }
    return options;
}

EM_BOOL frame(double, void*) {
    if (gRuntime) {
        gRuntime->animationFrame();
    }
    // True keeps the loop going, even while there is no runtime.
    return EM_TRUE;
}

// Runs a page event on the runtime, if there is one; nothing thrown reaches the page's script.
template <typename Work>
void onRuntime(Work work) {
    if (gRuntime) {
        deliver([&] { work(*gRuntime); });
    }
}

std::optional<std::string> optionalText(const char* text, int length) {
    // Null means no argument, which differs from an empty text. in_place builds the string from
    // pointer and length, so NULs are kept.
    return text ? std::optional<std::string>(std::in_place, text, static_cast<size_t>(std::max(length, 0)))
                : std::nullopt;
}

} // namespace

// The two arguments may be evaluated in either order, so pageOptions must not count on page()
// having been called.
BrowserRuntime::BrowserRuntime() : WebRuntime(page(), pageOptions()) {
    gRuntime = this;
}

BrowserRuntime::~BrowserRuntime() {
    // Runs before the WebRuntime part is destroyed, so an event raised during that finds no
    // runtime.
    gRuntime = nullptr;
}

int BrowserRuntime::run() {
    emscripten_request_animation_frame_loop(&frame, nullptr);
    return 0;
}

} // namespace platform

// The page's events, called by web/hix-page.js.
using platform::WebRuntime;

extern "C" {

EMSCRIPTEN_KEEPALIVE void hix_web_visibility(int hidden) {
    platform::onRuntime([&](WebRuntime& r) { r.setHidden(hidden != 0); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_resize(double width, double height, double ratio) {
    platform::onRuntime([&](WebRuntime& r) { r.resize(width, height, ratio); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_mouse(int kind, double x, double y) {
    using platform::MouseEvent;
    // The order must match the numbers the page sends: 0 is down, 1 up, 2 move, 3 over and 4 out.
    // Other numbers are ignored.
    static constexpr const char* kTypes[] = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                                             MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_OVER,
                                             MouseEvent::MOUSE_OUT};
    if (kind >= 0 && kind < 5) {
        platform::onRuntime([&](WebRuntime& r) { r.mouse(kTypes[kind], x, y); });
    }
}

EMSCRIPTEN_KEEPALIVE void hix_web_wheel(int notches) {
    platform::onRuntime([&](WebRuntime& r) { r.wheel(notches); });
}

EMSCRIPTEN_KEEPALIVE int hix_web_key(int down, const char* key, const char* code, int ctrl, int alt,
                                     int shift) {
    // Stays false when there is no runtime or the handler throws.
    bool used = false;
    platform::onRuntime(
        [&](WebRuntime& r) { used = r.key(down != 0, key, code, ctrl != 0, alt != 0, shift != 0); });
    return used;
}

EMSCRIPTEN_KEEPALIVE void hix_web_gesture() {
    platform::onRuntime([](WebRuntime& r) { r.userGesture(); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_load_progress(int id, double loaded, double total) {
    platform::onRuntime([&](WebRuntime& r) { r.webLoader().progress(id, loaded, total); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_load_done(int id, const uint8_t* bytes, int length) {
    platform::onRuntime([&](WebRuntime& r) {
        // Copies the bytes, so the loader's data does not depend on the page's buffer after the
        // call.
        r.webLoader().done(id, std::vector<uint8_t>(bytes, bytes + std::max(length, 0)));
    });
}

EMSCRIPTEN_KEEPALIVE void hix_web_load_failed(int id, const char* problem) {
    platform::onRuntime([&](WebRuntime& r) { r.webLoader().failed(id, problem); });
}

// The argument comes with its length: a NUL inside it is part of the text.
EMSCRIPTEN_KEEPALIVE void hix_web_host_invoke(const char* name, const char* argument, int argumentLength) {
    platform::onRuntime(
        [&](WebRuntime& r) { r.webHost().invoked(name, platform::optionalText(argument, argumentLength)); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_song_length(int song, double lengthMs) {
    platform::onRuntime([&](WebRuntime& r) { r.webAudio().songLength(song, lengthMs); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_song_failed(int song, const char* problem) {
    platform::onRuntime([&](WebRuntime& r) { r.webAudio().songFailed(song, problem); });
}

EMSCRIPTEN_KEEPALIVE void hix_web_song_playing(int channel, double positionMs) {
    platform::onRuntime([&](WebRuntime& r) { r.webAudio().songPlaying(channel, positionMs); });
}

} // extern "C"
