/*
 * Runs the game inside a page. The constructor builds the loader, audio and host, gives them to
 * the base Runtime and keeps plain pointers for its own calls. The page drives it from outside:
 * animationFrame runs one frame and presents it, and the input and resize calls come between
 * frames. The size kept by resize feeds letterbox, which both mouse and present use, so pointer
 * and picture agree. Hiding the page stops the frames, the clock and the audio together.
 */
#include "platform/web/WebRuntime.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/OverlayFont.h"
#include "platform/web/DomKeys.h"
#include "platform/web/WebStore.h"

namespace platform {

namespace {

// ARGB words as the canvas's RGBA bytes (the word's bytes in little-endian order).
uint32_t toRgba(uint32_t argb) {
    // Green and alpha stay in place while red and blue change sides: 0xFF112233 becomes
    // 0xFF332211, which lies in memory as 11 22 33 FF.
    return (argb & 0xFF00FF00) | ((argb >> 16) & 0xFF) | ((argb & 0xFF) << 16);
}

IntRect toPixels(const Rectangle& r) {
    int x = static_cast<int>(std::lround(r.x));
    int y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x,
            static_cast<int>(std::lround(r.y + r.height)) - y};
}

} // namespace

WebRuntime::WebRuntime(WebPage& page, WebOptions options) : mPage(page), mOptions(std::move(options)) {
    auto loader = std::make_unique<WebLoader>(mPage, queue(), mOptions.dataUrl);
    auto audio = std::make_unique<WebAudio>(
        mPage, [this] { return now(); }, queue(), mOptions.dataUrl);
    auto host = std::make_unique<WebHost>(mPage, queue());
    // The base class owns the services from setServices on; these pointers are good until the
    // destructor clears them.
    mLoader = loader.get();
    mAudio = audio.get();
    mHost = host.get();
    setServices(std::move(loader), std::move(audio), std::move(host));
    mLogSink = log::addSink([this](const std::string& line) { mPage.log(line); });
}

WebRuntime::~WebRuntime() {
    // The sink captures this object, so it must be gone before the object is.
    log::removeSink(mLogSink);
    // Destroys the services while the members and the clock they use still exist; the base
    // destructor would run too late for that.
    setServices(nullptr, nullptr, nullptr);
}

double WebRuntime::now() const {
    // With the page at 10000, hidden since 9000 and 500 hidden earlier, this gives 8500, and it
    // stays there until the page is shown.
    double hidden = mHiddenTotal + (mHidden ? mPage.now() - mHiddenSince : 0);
    return std::floor(mPage.now() - hidden);
}

std::unique_ptr<LocalStore> WebRuntime::openStore(const std::string& name) {
    return std::make_unique<WebStore>(mPage, mOptions.storeName + "/" + name, name);
}

void WebRuntime::openLink(const std::string& url) {
    if (!isOpenableLink(url)) {
        log::write("ERROR", "Refused to open link '" + url + "': only http and https links open");
        return;
    }
    if (!mPage.openWindow(url)) {
        log::write("WARN", "The browser did not open the link '" + url + "'");
    }
}

void WebRuntime::setHandCursor(bool on) {
    if (on != handCursor()) {
        mPage.setHandCursor(on);
    }
    Runtime::setHandCursor(on);
}

void WebRuntime::animationFrame() {
    if (mHidden) {
        return;
    }
    runFrame();
    present();
}

void WebRuntime::setHidden(bool hidden) {
    // A repeated "hidden" would move mHiddenSince forward and lose the time already spent hidden.
    if (hidden == mHidden) {
        return;
    }
    if (hidden) {
        mHiddenSince = mPage.now();
    } else {
        mHiddenTotal += mPage.now() - mHiddenSince;
    }
    mHidden = hidden;
    mAudio->suspend(hidden);
}

void WebRuntime::resize(double cssWidth, double cssHeight, double devicePixelRatio) {
    // Size and ratio are checked apart, so a bad value in one leaves its old setting and does not
    // block the other.
    if (std::isfinite(cssWidth) && std::isfinite(cssHeight) && cssWidth >= 0 && cssHeight >= 0) {
        mCssWidth = cssWidth;
        mCssHeight = cssHeight;
    }
    if (std::isfinite(devicePixelRatio) && devicePixelRatio > 0) {
        mPixelRatio = std::clamp(devicePixelRatio, 0.25, 8.0);
    }
}

Letterbox WebRuntime::letterbox() const {
    return Letterbox(static_cast<int>(std::lround(mCssWidth * mPixelRatio)),
                     static_cast<int>(std::lround(mCssHeight * mPixelRatio)));
}

void WebRuntime::mouse(const char* type, double cssX, double cssY) {
    Letterbox::StagePoint p = letterbox().toStage(cssX * mPixelRatio, cssY * mPixelRatio);
    // A press on the bars beside the stage is dropped, but moves and releases there go through, so
    // a drag that ends outside still gets its release.
    if (!p.inside && type == std::string_view(MouseEvent::MOUSE_DOWN)) {
        return;
    }
    mPointerX = p.x;
    mPointerY = p.y;
    deliverInput(MouseEvent(type, p.x, p.y));
}

void WebRuntime::wheel(int notches) {
    // The runtime gave 3 per notch.
    constexpr int kPerNotch = 3;
    if (notches != 0) {
        // The page gives no position with the wheel, so the last pointer position is used.
        deliverInput(MouseEvent(MouseEvent::MOUSE_WHEEL, mPointerX, mPointerY, notches * kPerNotch));
    }
}

bool WebRuntime::key(bool down, std::string_view key, std::string_view code, bool ctrl, bool alt,
                     bool shift) {
    DomKey k = domKey(key, code);
    if (k.keyCode == 0) {
        return false;
    }
    deliverInput(KeyboardEvent(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, k.keyCode, k.charCode,
                               ctrl, alt, shift));
    return true;
}

void WebRuntime::userGesture() {
    mAudio->unlock();
}

void WebRuntime::present() {
    Letterbox box = letterbox();
    if (mPlaced != box.viewport()) {
        mPlaced = box.viewport();
        mPage.placeCanvas(*mPlaced, mPixelRatio);
        // No strip is -1 wide, so presentOverlay renders again for the new placement.
        mOverlayLimit = -1;
    }
    // Comes before the picture because showPicture draws the overlay last given to the page.
    presentOverlay(box);
    const Bitmap* picture = displayBitmap();
    // The page's loader stays up until the first picture worth showing, or a text over it: the
    // player never sees a blank canvas.
    bool shown = displayRevealed() || (overlayText() && !overlayText()->empty());
    if (!picture || picture->empty() || !shown) {
        return;
    }
    // Premultiplied pixels shown opaque show exactly as blended over black.
    size_t count = static_cast<size_t>(picture->width()) * static_cast<size_t>(picture->height());
    mPicture.resize(count);
    const uint32_t* source = picture->pixels();
    for (size_t i = 0; i < count; ++i) {
        mPicture[i] = toRgba(source[i]) | 0xFF000000;
    }
    Rectangle at = box.toWindow({0, 0, displayWidth(), displayHeight()});
    // The stage rectangle is in window pixels, while the page draws relative to the canvas, which
    // begins at the viewport's corner.
    at.x -= mPlaced->x;
    at.y -= mPlaced->y;
    mPage.showPicture(mPicture.data(), picture->width(), picture->height(), at);
}

void WebRuntime::presentOverlay(const Letterbox& box) {
    const std::optional<std::string>& text = overlayText();
    IntRect strip = toPixels(box.toWindow(OverlayFont::STRIP));
    strip.x -= box.viewport().x;
    strip.y -= box.viewport().y;
    std::optional<std::string> shown = text && !text->empty() ? text : std::nullopt;
    // Skips rendering the text again on frames where neither it nor the strip's width has changed.
    if (shown == mOverlayShown && strip.width == mOverlayLimit) {
        return;
    }
    mOverlayShown = shown;
    mOverlayLimit = strip.width;
    Bitmap image = shown ? OverlayFont::render(*shown, strip.width) : Bitmap();
    // Without text, or when nothing was rendered, the page is told to drop the overlay it would
    // otherwise keep drawing.
    if (image.empty()) {
        mPage.showOverlay(nullptr, 0, 0, 0, 0, strip);
        return;
    }
    std::vector<uint32_t> pixels = image.toStraightArgb();
    for (uint32_t& p : pixels) {
        p = toRgba(p);
    }
    // Centres the text in the strip: an image 30 high in a strip of 40 starts 5 lower. A taller
    // one starts above the strip and is clipped to it.
    mPage.showOverlay(pixels.data(), image.width(), image.height(), strip.x,
                      strip.y + (strip.height - image.height()) / 2, strip);
}

} // namespace platform
