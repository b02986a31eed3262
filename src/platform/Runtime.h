#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/Bitmap.h"
#include "platform/Events.h"
#include "platform/HostBridge.h"
#include "platform/Loader.h"
#include "platform/LocalStore.h"

namespace platform {

// The runtime the game stands on: clock, display, input, loading, audio, local store, host page
// and links. A backend makes one and it is the current runtime while it lives.
//
// Everything is delivered on one thread: each frame the backend calls runFrame, which pumps the
// audio, delivers the queued work, then the frame event; input events are delivered one by one
// between frames. Each delivery catches and logs what its handlers throw.
class Runtime {
public:
    // The display area, in logical pixels.
    static constexpr int STAGE_WIDTH = 540;
    static constexpr int STAGE_HEIGHT = 405;

    Runtime();
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that lives now; throws an Error when there is none.
    static Runtime& current();

    // Milliseconds since the runtime started.
    virtual double now() const = 0;

    // The display area's events: "enterFrame", mouse and keyboard events.
    EventDispatcher& stage() { return mStage; }
    EventQueue& queue() { return mQueue; }
    Loader& loader() { return *mLoader; }
    AudioDevice& audio() { return *mAudio; }
    HostBridge& host() { return *mHost; }
    virtual std::unique_ptr<LocalStore> openStore(const std::string& name) = 0;
    // Opens an http or https link in the user's browser; anything else is refused with a log line.
    virtual void openLink(const std::string& url) = 0;

    // The picture on the display area: the bitmap, scaled to width x height at the top-left.
    void setDisplay(const Bitmap* bitmap, double width, double height);
    const Bitmap* displayBitmap() const { return mDisplay; }
    double displayWidth() const { return mDisplayWidth; }
    double displayHeight() const { return mDisplayHeight; }
    // The application has drawn its first picture worth showing. Until then a backend with a
    // loading screen of its own (the web page's) keeps that up rather than show a blank display;
    // the others show the display from the start.
    void revealDisplay() { mDisplayRevealed = true; }
    bool displayRevealed() const { return mDisplayRevealed; }

    virtual void setHandCursor(bool on) { mHandCursor = on; }
    bool handCursor() const { return mHandCursor; }
    // The one-line debug text shown over the picture; nothing hides it.
    virtual void setOverlayText(const std::optional<std::string>& text) { mOverlayText = text; }
    const std::optional<std::string>& overlayText() const { return mOverlayText; }
    // Frames per second the application asks for; a backend may give fewer.
    void setFrameRate(double fps) { mFrameRate = fps; }
    double frameRate() const { return mFrameRate; }
    // Whether frames are drawn. A headless run that only looks at some frames switches drawing
    // off; the updates run the same either way.
    void setDrawing(bool on) { mDrawing = on; }
    bool drawing() const { return mDrawing; }

    // For backends: one frame, and one input event.
    void runFrame();
    void deliverInput(const Event& event);

protected:
    void setServices(std::unique_ptr<Loader> loader, std::unique_ptr<AudioDevice> audio,
                     std::unique_ptr<HostBridge> host);

private:
    EventDispatcher mStage;
    EventQueue mQueue;
    std::unique_ptr<Loader> mLoader;
    std::unique_ptr<AudioDevice> mAudio;
    std::unique_ptr<HostBridge> mHost;
    const Bitmap* mDisplay = nullptr;
    double mDisplayWidth = STAGE_WIDTH;
    double mDisplayHeight = STAGE_HEIGHT;
    bool mDisplayRevealed = false;
    bool mHandCursor = false;
    std::optional<std::string> mOverlayText;
    double mFrameRate = 60;
    bool mDrawing = true;
};

// True for a link the runtime may open: http or https with a host.
bool isOpenableLink(const std::string& url);

} // namespace platform
