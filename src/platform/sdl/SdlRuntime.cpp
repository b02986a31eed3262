/*
 * Drives the application from one loop: waiting SDL events become key events and mouse events in
 * stage coordinates, a frame runs, the picture and the overlay text are drawn, and the thread
 * sleeps until the next frame is due. Each use builds a Letterbox from the current size, so
 * resizing the window leaves no stale geometry behind. The textures are caches that drawing makes
 * again when they are null or no longer match. Audio depends on SDL, so it is set up after SDL and
 * released before it.
 */
#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Error.h"
#include "platform/Letterbox.h"
#include "platform/Log.h"
#include "platform/OverlayFont.h"
#include "platform/Png.h"
#include "platform/SilentAudio.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {

namespace {

constexpr int kWheelPerNotch = 3;

SDL_Rect toSdl(const Rectangle& r) {
    // Rounds the edges rather than the size, so rectangles that share an edge still meet. With x
    // 10.4 and width 5.2 the edges are 10 and 16, giving width 6, where rounding the width alone
    // would give 5.
    int x = static_cast<int>(std::lround(r.x));
    int y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x,
            static_cast<int>(std::lround(r.y + r.height)) - y};
}

} // namespace

SdlRuntime::SdlRuntime(SdlOptions options)
    : mOptions(std::move(options)), mStart(std::chrono::steady_clock::now()), mNextFrame(mStart),
      mKeys([this](const KeyboardEvent& event) { deliverInput(event); }) {
    // Names the game to the sound server and the desktop.
    SDL_SetHint(SDL_HINT_APP_NAME, mOptions.title.c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("Cannot open the display: ") + SDL_GetError());
    }
    // SDL reads this hint when a texture is created, so it is set before there are any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    int scale = mOptions.scale;
    if (scale <= 0) {
        SDL_Rect usable{};
        // When the usable area cannot be read, the double size is assumed to fit. With a stage of
        // 540 x 405 it needs 1080 x 810, so a usable area of 1280 x 720 gets scale 1.
        bool roomForTwo = SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
                          (usable.w >= 2 * STAGE_WIDTH && usable.h >= 2 * STAGE_HEIGHT);
        scale = roomForTwo ? 2 : 1;
    }
    mWindow = SDL_CreateWindow(mOptions.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               STAGE_WIDTH * scale, STAGE_HEIGHT * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (mWindow) {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!mRenderer) {
            // A renderer without vsync is good enough, since pace() limits the frame rate by
            // itself.
            mRenderer = SDL_CreateRenderer(mWindow, -1, 0);
        }
    }
    if (!mRenderer) {
        // Copied before the clean-up calls, which could replace SDL's error text. The clean-up is
        // done here because the destructor does not run after a throw.
        std::string why = SDL_GetError();
        if (mWindow) {
            SDL_DestroyWindow(mWindow);
        }
        SDL_Quit();
        throw Error("Cannot open a window: " + why);
    }
    mArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    mHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    std::string reason;
    std::unique_ptr<AudioDevice> audio = SdlAudio::open(queue(), mOptions.dataDir, reason);
    if (!audio) {
        log::write("WARN", "No audio device (" + reason + "): the game runs without sound");
        // The silent device takes its time from now(), so it needs the runtime's clock as well as
        // the queue.
        audio = std::make_unique<SilentAudio>([this] { return now(); }, queue(), mOptions.dataDir);
    }
    setServices(std::make_unique<FileLoader>(mOptions.dataDir, queue()), std::move(audio),
                std::make_unique<NoHostBridge>());
    // Turns on the SDL_TEXTINPUT events that handle() passes to mKeys.
    SDL_StartTextInput();
}

SdlRuntime::~SdlRuntime() {
    // The audio device goes first: its callback must stop before SDL does.
    setServices(nullptr, nullptr, nullptr);
    SDL_StopTextInput();
    // Textures belong to the renderer, and destroying it frees them too, so they have to go first.
    for (SDL_Texture* texture : {mPicture, mOverlay}) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
    for (SDL_Cursor* cursor : {mArrow, mHand}) {
        if (cursor) {
            SDL_FreeCursor(cursor);
        }
    }
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_Quit();
}

double SdlRuntime::now() const {
    // Whole milliseconds since construction, rounded down: 16.9 ms reads as 16. The steady clock
    // does not jump when the system time is changed.
    return std::floor(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count());
}

std::unique_ptr<LocalStore> SdlRuntime::openStore(const std::string& name) {
    return std::make_unique<FileStore>(defaultStoreDirectory(mOptions.storeName), name);
}

void SdlRuntime::openLink(const std::string& url) {
    mLinks.open(url);
}

void SdlRuntime::setHandCursor(bool on) {
    // The comparison needs the old state, so the base class is updated last. SDL is called only on
    // a change.
    if (on != handCursor()) {
        SDL_SetCursor(on ? mHand : mArrow);
    }
    Runtime::setHandCursor(on);
}

int SdlRuntime::run() {
    int frames = 0;
    while (!mQuit) {
        mLinks.reap();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        // The queue is empty now, so anything mKeys still holds is delivered before the frame that
        // should see it.
        mKeys.flush();
        // A quit event ends the loop without running or drawing another frame.
        if (mQuit) {
            break;
        }
        runFrame();
        ++frames;
        // With screenshotAfterFrames at 3, two frames are shown and paced as usual, and the third
        // is captured and ends the program. Status 1 tells the caller that the picture could not
        // be written.
        bool capture = mOptions.screenshotAfterFrames > 0 && frames >= mOptions.screenshotAfterFrames;
        render(capture);
        if (capture) {
            return mScreenshotFailed ? 1 : 0;
        }
        pace();
    }
    return 0;
}

void SdlRuntime::handle(const SDL_Event& event) {
    // Text and key events return before the flush below, so a key press and the text that follows
    // it reach mKeys together.
    if (event.type == SDL_TEXTINPUT) {
        mKeys.text(event.text.text);
        return;
    }
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const SDL_Keysym& k = event.key.keysym;
        int code = runtimeKeyCode(k.sym, k.scancode);
        bool ctrl = (k.mod & KMOD_CTRL) != 0;
        bool alt = (k.mod & KMOD_ALT) != 0;
        bool shift = (k.mod & KMOD_SHIFT) != 0;
        if (event.type == SDL_KEYDOWN) {
            mKeys.keyDown(code, ctrl, alt, shift);
        } else {
            mKeys.keyUp(code, ctrl, alt, shift);
        }
        return;
    }
    // Any other event first pushes out pending keys, which keeps keyboard and mouse input in the
    // order it happened.
    mKeys.flush();
    switch (event.type) {
    case SDL_QUIT:
        mQuit = true;
        break;
    case SDL_MOUSEMOTION:
        deliverPointer(MouseEvent::MOUSE_MOVE, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            deliverPointer(event.type == SDL_MOUSEBUTTONDOWN ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP,
                           event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, so it is turned back: -2 flipped counts as 2
        // notches and is delivered as 6. Purely sideways scrolling has y at 0 and sends nothing.
        int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0) {
            deliverInput(MouseEvent(MouseEvent::MOUSE_WHEEL, mPointerX, mPointerY, notches * kWheelPerNotch));
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_ENTER) {
            int x = 0;
            int y = 0;
            // The enter event carries no position, so SDL is asked for it. On leaving, the last
            // delivered position is used instead.
            SDL_GetMouseState(&x, &y);
            deliverPointer(MouseEvent::MOUSE_OVER, x, y);
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            deliverInput(MouseEvent(MouseEvent::MOUSE_OUT, mPointerX, mPointerY));
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The textures' contents are gone; they are made again at the next frame.
        for (SDL_Texture** texture : {&mPicture, &mOverlay}) {
            if (*texture) {
                SDL_DestroyTexture(*texture);
                *texture = nullptr;
            }
        }
        break;
    default:
        break;
    }
}

void SdlRuntime::deliverPointer(const char* type, int windowX, int windowY) {
    int width = 0;
    int height = 0;
    // Mouse events come in window units, so the window size is right here; the renderer's output
    // size can be larger on a high-density display.
    SDL_GetWindowSize(mWindow, &width, &height);
    Letterbox::StagePoint p = Letterbox(width, height).toStage(windowX, windowY);
    // A press on a bar is not on the picture; moves and releases still count, clamped.
    if (!p.inside && type == std::string_view(MouseEvent::MOUSE_DOWN)) {
        return;
    }
    // Remembered for wheel and leave events, which are delivered at the last known point.
    mPointerX = p.x;
    mPointerY = p.y;
    deliverInput(MouseEvent(type, p.x, p.y));
}

void SdlRuntime::render(bool capture) {
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    int width = 0;
    int height = 0;
    // Drawing works in output pixels, which on a high-density display can outnumber the window
    // units used for the mouse.
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    Letterbox box(width, height);
    drawPicture(box);
    drawOverlay(box);
    // The pixels are read before presenting, because the back buffer's contents are not defined
    // afterwards.
    if (capture && !writeScreenshot(width, height)) {
        mScreenshotFailed = true;
    }
    SDL_RenderPresent(mRenderer);
}

void SdlRuntime::drawPicture(const Letterbox& box) {
    const Bitmap* picture = displayBitmap();
    if (!picture || picture->empty()) {
        return;
    }
    // The texture is kept between frames and replaced only when the bitmap changes size. If
    // creation fails, mPicture stays null and the next frame tries again.
    if (!mPicture || mPictureWidth != picture->width() || mPictureHeight != picture->height()) {
        if (mPicture) {
            SDL_DestroyTexture(mPicture);
        }
        mPictureWidth = picture->width();
        mPictureHeight = picture->height();
        mPicture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     mPictureWidth, mPictureHeight);
        if (!mPicture) {
            log::write("ERROR", "Cannot show a " + std::to_string(mPictureWidth) + " x " +
                                    std::to_string(mPictureHeight) + " picture: " + SDL_GetError());
            return;
        }
        // Premultiplied pixels copied over black show exactly as blended over black.
        SDL_SetTextureBlendMode(mPicture, SDL_BLENDMODE_NONE);
        // Must agree with the linear mode set below, or the comparison with sharp would skip a
        // needed change of filter.
        mPictureSharp = false;
        SDL_SetTextureScaleMode(mPicture, SDL_ScaleModeLinear);
    }
    // At a whole scale each pixel becomes a crisp square; at any other size, filtering keeps the
    // uneven rows and columns from showing.
    bool sharp = box.wholeScale(mPictureWidth, mPictureHeight) > 0;
    if (sharp != mPictureSharp) {
        mPictureSharp = sharp;
        SDL_SetTextureScaleMode(mPicture, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    // The bitmap is uploaded on every drawn frame. The last argument is the length of a row in
    // bytes, 4 per pixel, so a picture 540 wide has rows of 2160.
    SDL_UpdateTexture(mPicture, nullptr, picture->pixels(), picture->width() * 4);
    SDL_Rect clip{box.viewport().x, box.viewport().y, box.viewport().width, box.viewport().height};
    Rectangle at = box.toWindow({0, 0, displayWidth(), displayHeight()});
    SDL_FRect dest{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                   static_cast<float>(at.height)};
    // The clip keeps a picture that reaches past the viewport off the bars. It is renderer state,
    // so it is lifted again after the copy.
    SDL_RenderSetClipRect(mRenderer, &clip);
    SDL_RenderCopyF(mRenderer, mPicture, nullptr, &dest);
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SdlRuntime::drawOverlay(const Letterbox& box) {
    const std::optional<std::string>& text = overlayText();
    if (!text || text->empty()) {
        return;
    }
    SDL_Rect strip = toSdl(box.toWindow(OverlayFont::STRIP));
    // Text is rendered again only when it changes or the strip gets a new width; otherwise the
    // texture from an earlier frame is reused.
    if (!mOverlay || text != mOverlayShown || strip.w != mOverlayLimit) {
        if (mOverlay) {
            SDL_DestroyTexture(mOverlay);
            mOverlay = nullptr;
        }
        mOverlayShown = text;
        mOverlayLimit = strip.w;
        Bitmap image = OverlayFont::render(*text, strip.w);
        if (image.empty()) {
            return;
        }
        // Blend mode multiplies colour by alpha itself, so it needs straight pixels; premultiplied
        // ones would have their soft edges darkened twice.
        std::vector<uint32_t> pixels = image.toStraightArgb();
        mOverlay = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     image.width(), image.height());
        if (!mOverlay) {
            return;
        }
        SDL_UpdateTexture(mOverlay, nullptr, pixels.data(), image.width() * 4);
        SDL_SetTextureBlendMode(mOverlay, SDL_BLENDMODE_BLEND);
        mOverlayWidth = image.width();
        mOverlayHeight = image.height();
    }
    if (!mOverlay) {
        return;
    }
    // Centres the text vertically. A strip 30 high with an image 20 high leaves 5 above; an image
    // 10 taller than the strip starts 5 above it, and the clip trims both ends alike.
    SDL_Rect dest{strip.x, strip.y + (strip.h - mOverlayHeight) / 2, mOverlayWidth, mOverlayHeight};
    SDL_RenderSetClipRect(mRenderer, &strip);
    SDL_RenderCopy(mRenderer, mOverlay, nullptr, &dest);
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

bool SdlRuntime::writeScreenshot(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // A window with no output area gives an empty buffer, which counts as a failure before SDL is
    // asked to fill it.
    if (pixels.empty() ||
        SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        log::write("ERROR", std::string("Cannot read the window's picture: ") + SDL_GetError());
        return false;
    }
    std::vector<uint8_t> png = encodePng(Bitmap::fromStraightArgb(width, height, pixels.data(), false));
    std::ofstream file(mOptions.screenshotFile, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened is caught here as well, since writing to it leaves the
    // stream in a failed state.
    if (!file) {
        log::write("ERROR", "Cannot write the screenshot " + mOptions.screenshotFile.string());
        return false;
    }
    return true;
}

void SdlRuntime::pace() {
    // Vsync paces the frames where the display has it; sleeping to the refresh rate (and to the
    // rate the application asks for) covers displays without, so no core is ever spun.
    SDL_DisplayMode mode{};
    double refresh =
        SDL_GetWindowDisplayMode(mWindow, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    double asked = frameRate() > 0 ? frameRate() : 60;
    // The slower of the two rates wins: 30 asked for on a 60 Hz display gives about 33.3 ms per
    // frame. An unknown refresh rate or an unset frame rate counts as 60, and the lower bound
    // keeps the division below from producing a huge interval.
    double fps = std::clamp(std::min(asked, refresh), 1.0, 1000.0);
    auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1 / fps));
    // The deadline moves on from the previous deadline and not from the present, so small
    // oversleeps do not add up.
    mNextFrame += interval;
    auto current = std::chrono::steady_clock::now();
    // At 60 frames a second, a frame up to about 16.7 ms late keeps its schedule, as sleep_until()
    // returns at once for a time already past; beyond that the schedule restarts from now.
    if (mNextFrame + interval < current) {
        // Far behind (a long frame): start afresh instead of rushing to catch up.
        mNextFrame = current;
    } else {
        std::this_thread::sleep_until(mNextFrame);
    }
}

} // namespace platform
