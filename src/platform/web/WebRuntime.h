#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Letterbox.h"
#include "platform/Runtime.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebLoader.h"
#include "platform/web/WebPage.h"

namespace platform {

struct WebOptions {
    // The URL of the data folder, relative to the page.
    std::string dataUrl = "data/";
    // The prefix of the game's keys in the page's local storage: a store is "<prefix>/<name>".
    std::string storeName = "hix";
};

// The runtime in a browser page. The page drives it: each animation frame, each input event, and
// each answer to a load or a song comes in through the entry points below, one at a time and
// never inside one another, so nothing here blocks or waits. The clock stops while the page is
// hidden: no frames run, sound is suspended, and when the page shows again the game goes on where
// it was instead of catching up the hidden time.
class WebRuntime : public Runtime {
public:
    WebRuntime(WebPage& page, WebOptions options = {});
    ~WebRuntime() override;

    double now() const override;
    std::unique_ptr<LocalStore> openStore(const std::string& name) override;
    void openLink(const std::string& url) override;
    void setHandCursor(bool on) override;

    // One animation frame: the runtime's frame, then the picture, once the application has revealed
    // the display (or shows a text over it); until then the page keeps its own loader up. Nothing
    // while hidden.
    void animationFrame();
    void setHidden(bool hidden);
    bool hidden() const { return mHidden; }
    // The page's area for the game, in CSS pixels, and its device pixels per CSS pixel.
    void resize(double cssWidth, double cssHeight, double devicePixelRatio);

    // Pointer events at CSS pixels of the game's area. A press over the bars around the picture
    // is not on it; moves and releases there count, clamped to its edge.
    void mouse(const char* type, double cssX, double cssY);
    // The wheel turned by `notches` (positive away from the user).
    void wheel(int notches);
    // A key; true when the runtime delivered it (the page then keeps the browser's own action).
    bool key(bool down, std::string_view key, std::string_view code, bool ctrl, bool alt, bool shift);
    // The user's first gesture lets the page make sound.
    void userGesture();

    WebLoader& webLoader() { return *mLoader; }
    WebAudio& webAudio() { return *mAudio; }
    WebHost& webHost() { return *mHost; }

private:
    void present();
    void presentOverlay(const Letterbox& box);
    Letterbox letterbox() const;

    WebPage& mPage;
    WebOptions mOptions;
    WebLoader* mLoader;
    WebAudio* mAudio;
    WebHost* mHost;
    int mLogSink;
    bool mHidden = false;
    double mHiddenSince = 0;
    double mHiddenTotal = 0;
    double mCssWidth = STAGE_WIDTH;
    double mCssHeight = STAGE_HEIGHT;
    double mPixelRatio = 1;
    std::optional<IntRect> mPlaced;
    std::vector<uint32_t> mPicture;
    std::optional<std::string> mOverlayShown;
    int mOverlayLimit = -1;
    double mPointerX = 0;
    double mPointerY = 0;
};

} // namespace platform
