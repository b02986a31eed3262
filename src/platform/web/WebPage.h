#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/AudioDecode.h"
#include "platform/Geometry.h"

namespace platform {

// What the web runtime asks of the page it runs in. The browser binding implements it with the
// page's scripts; tests implement it in memory. The page answers asynchronous requests (loads,
// songs) by calling the runtime's entry points with the same ids; nothing it does here calls
// back into the runtime before it returns.
class WebPage {
public:
    virtual ~WebPage() = default;

    // The page's clock in milliseconds; it runs on while the page is hidden.
    virtual double now() const = 0;
    // One line of the runtime's log.
    virtual void log(const std::string& line) = 0;

    // The canvas covers `area` of the page, in device pixels (devicePixelRatio of them per CSS
    // pixel); its backing store has the area's size.
    virtual void placeCanvas(const IntRect& area, double devicePixelRatio) = 0;
    // Draws the picture (opaque RGBA bytes, width x height) scaled into `dest`, in canvas pixels,
    // then the overlay last given to showOverlay.
    virtual void showPicture(const uint32_t* rgba, int width, int height, const Rectangle& dest) = 0;
    // The overlay (straight RGBA, width x height) to draw at x, y over every later picture,
    // clipped to `clip`; nullptr for none. Canvas pixels.
    virtual void showOverlay(const uint32_t* rgba, int width, int height, int x, int y,
                             const IntRect& clip) = 0;
    virtual void setHandCursor(bool on) = 0;

    // Starts fetching a URL; the page reports progress, the bytes or the failure under the id.
    virtual void fetch(int id, const std::string& url) = 0;

    // The page's local storage. A read gives nothing for a missing key; `problem` tells why a
    // read or write failed (storage refused, quota full), empty when it worked.
    struct StorageRead {
        std::optional<std::string> value;
        std::string problem;
    };
    virtual StorageRead readStorage(const std::string& key) = 0;
    // Empty when written, else the problem.
    virtual std::string writeStorage(const std::string& key, const std::string& value) = 0;

    // Opens the URL in a new browsing context; false when the browser refused.
    virtual bool openWindow(const std::string& url) = 0;

    // The page that hosts the game: whether it can be reached, its functions by name, and the
    // game's callbacks made callable by it.
    virtual bool hostAvailable() = 0;
    virtual void callHost(const std::string& name, const std::optional<std::string>& argument) = 0;
    // The function's answer as JSON text ("null" when it gave none or failed).
    virtual std::string callHostForResult(const std::string& name) = 0;
    // False when the name is taken by something else on the page.
    virtual bool exposeCallback(const std::string& name) = 0;

    // Audio. Clips are decoded sounds; channels play a clip or a song; songs stream from a URL
    // and report their length, a failure, and the position each time they start playing.
    virtual void createClip(int clip, const Pcm& pcm) = 0;
    virtual void releaseClip(int clip) = 0;
    // Plays `durationMs` of the clip from offsetMs, going round the whole clip when `loop` is set.
    virtual void startSound(int channel, int clip, double offsetMs, double durationMs, bool loop,
                            double volume) = 0;
    virtual void openSong(int song, const std::string& url) = 0;
    virtual void closeSong(int song) = 0;
    // Plays the song from offsetMs; with `loop` it goes round from its start until stopped.
    virtual void startSong(int channel, int song, double offsetMs, bool loop, double volume) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual void stopChannel(int channel) = 0;
    // Suspends (page hidden) or resumes everything that plays.
    virtual void suspendAudio(bool suspended) = 0;
};

} // namespace platform
