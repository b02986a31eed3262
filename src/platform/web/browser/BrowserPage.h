#pragma once

#include "platform/web/WebPage.h"

namespace platform {

// The page as the browser gives it: every request goes to the page scripts of web/hix-page.js.
class BrowserPage : public WebPage {
public:
    // Wires the canvas, the input, the page's visibility and size, and the bridge.
    BrowserPage();

    // Page settings: the data folder's URL (the page's `hixDataUrl`, else "data/").
    static std::string dataUrl();

    double now() const override;
    void log(const std::string& line) override;
    void placeCanvas(const IntRect& area, double devicePixelRatio) override;
    void showPicture(const uint32_t* rgba, int width, int height, const Rectangle& dest) override;
    void showOverlay(const uint32_t* rgba, int width, int height, int x, int y, const IntRect& clip) override;
    void setHandCursor(bool on) override;
    void fetch(int id, const std::string& url) override;
    StorageRead readStorage(const std::string& key) override;
    std::string writeStorage(const std::string& key, const std::string& value) override;
    bool openWindow(const std::string& url) override;
    bool hostAvailable() override;
    void callHost(const std::string& name, const std::optional<std::string>& argument) override;
    std::string callHostForResult(const std::string& name) override;
    bool exposeCallback(const std::string& name) override;
    void createClip(int clip, const Pcm& pcm) override;
    void releaseClip(int clip) override;
    void startSound(int channel, int clip, double offsetMs, double durationMs, bool loop,
                    double volume) override;
    void openSong(int song, const std::string& url) override;
    void closeSong(int song) override;
    void startSong(int channel, int song, double offsetMs, bool loop, double volume) override;
    void setVolume(int channel, double volume) override;
    void stopChannel(int channel) override;
    void suspendAudio(bool suspended) override;
};

} // namespace platform
