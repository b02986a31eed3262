#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Runtime.h"
#include "platform/sdl/KeyJoiner.h"
#include "platform/sdl/LinkOpener.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class Letterbox;

struct SdlOptions {
    // The game's name, shown as the window's title.
    std::string title = "Sprout Squad";
    // The folder of the game's stores under the user's data directory.
    std::string storeName = "hix";
    std::filesystem::path dataDir = ".";
    // The window's first size as a multiple of 540 x 405; 0 picks 2, or 1 when 2 does not fit.
    int scale = 0;
    // When set, the window's picture is written to this PNG after that many frames, and the
    // program ends.
    int screenshotAfterFrames = 0;
    std::filesystem::path screenshotFile;
};

// The desktop runtime: an SDL2 window showing the display bitmap letterboxed to 4:3, the
// mouse and keyboard mapped into the display area's logical pixels and key codes, audio
// through our mixer (silent, on the clock, when there is no device), stores as JSON files,
// links through xdg-open. The mouse wheel gives 3 per notch, as the runtime's did.
class SdlRuntime : public Runtime {
public:
    // Opens the window; throws an Error when there is no display to open it on.
    explicit SdlRuntime(SdlOptions options);
    ~SdlRuntime() override;

    double now() const override;
    std::unique_ptr<LocalStore> openStore(const std::string& name) override;
    void openLink(const std::string& url) override;
    void setHandCursor(bool on) override;

    // Runs frames until the window closes (or the screenshot is written); returns the exit status.
    int run();

private:
    void handle(const SDL_Event& event);
    void deliverPointer(const char* type, int windowX, int windowY);
    void render(bool capture);
    void drawPicture(const Letterbox& box);
    void drawOverlay(const Letterbox& box);
    bool writeScreenshot(int width, int height);
    void pace();

    SdlOptions mOptions;
    std::chrono::steady_clock::time_point mStart;
    std::chrono::steady_clock::time_point mNextFrame;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mPicture = nullptr;
    int mPictureWidth = 0;
    int mPictureHeight = 0;
    bool mPictureSharp = false;
    SDL_Texture* mOverlay = nullptr;
    std::optional<std::string> mOverlayShown;
    int mOverlayWidth = 0;
    int mOverlayHeight = 0;
    int mOverlayLimit = 0;
    SDL_Cursor* mArrow = nullptr;
    SDL_Cursor* mHand = nullptr;
    KeyJoiner mKeys;
    LinkOpener mLinks;
    double mPointerX = 0;
    double mPointerY = 0;
    bool mQuit = false;
    bool mScreenshotFailed = false;
};

} // namespace platform
