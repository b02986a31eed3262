// hix: the game in a desktop window.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/sdl/SdlRuntime.h"

namespace {

int usage(std::ostream& out, int status) {
    out << "usage: hix [--data DIR] [--seed N] [--scale N] [--screenshot-after-frames N FILE]\n"
           "  --data DIR   the game's folder (default: the program's own folder)\n"
           "  --seed N     seed the random numbers, for a repeatable game\n"
           "  --scale N    first window size as N times 540 x 405 (1 to 8; default 2 if it fits)\n"
           "  --screenshot-after-frames N FILE   write the window's picture to FILE (PNG) after N\n"
           "               frames, then quit\n";
    return status;
}

bool parseNumber(const std::string& text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 10);
    return !text.empty() && text[0] != '-' && *end == '\0';
}

std::filesystem::path programFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

// A short blip as WAV bytes, so the demo has a sound without shipping one.
std::vector<uint8_t> blipWav() {
    constexpr int kRate = 22050;
    constexpr int kFrames = kRate / 12;
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    put(36 + 2 * kFrames, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(2 * kRate, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(2 * kFrames, 4);
    for (int i = 0; i < kFrames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = std::sin(2 * std::numbers::pi * 880 * t) * std::exp(-t * 40) * 12000;
        put(static_cast<uint16_t>(static_cast<int16_t>(v)), 2);
    }
    return b;
}

// A stand-in for the application until it arrives: a picture that follows the mouse and keys,
// a click sound, a song if the folder has one, and the overlay line (F1).
class Demo {
public:
    Demo(platform::Runtime& runtime, const std::filesystem::path& dataDir) : mRuntime(runtime) {
        mRuntime.setDisplay(&mScreen, platform::Runtime::STAGE_WIDTH, platform::Runtime::STAGE_HEIGHT);
        auto& stage = mRuntime.stage();
        stage.addEventListener(platform::Event::ENTER_FRAME, [this](const platform::Event&) { frame(); });
        for (const char* type : {platform::MouseEvent::MOUSE_MOVE, platform::MouseEvent::MOUSE_DOWN,
                                 platform::MouseEvent::MOUSE_UP, platform::MouseEvent::MOUSE_OVER,
                                 platform::MouseEvent::MOUSE_OUT}) {
            stage.addEventListener(type, [this](const platform::Event& e) {
                mouse(static_cast<const platform::MouseEvent&>(e));
            });
        }
        stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](const platform::Event& e) {
            const auto& key = static_cast<const platform::KeyboardEvent&>(e);
            mKey = key.keyCode;
            mChar = key.charCode;
            if (key.keyCode == platform::key::F1) {
                mShowOverlay = !mShowOverlay;
            }
        });
        auto blip = blipWav();
        mClick = mRuntime.audio().createSound(blip, "blip");
        startSong(dataDir);
    }

private:
    void startSong(const std::filesystem::path& dataDir) {
        std::vector<std::string> songs;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir / "music", error)) {
            if (entry.path().extension() == ".mp3") {
                songs.push_back("music/" + entry.path().filename().string());
            }
        }
        if (songs.empty()) {
            return;
        }
        std::sort(songs.begin(), songs.end());
        mSong = mRuntime.audio().openMusic(songs.front(), 500);
        mSong->onError([](const std::string& why) { platform::log::write("ERROR", why); });
        playSong();
    }

    void playSong() {
        mSongChannel = mSong->play(0, 0.6);
        if (mSongChannel) {
            mSongChannel->onComplete([this] { playSong(); });
        }
    }

    void mouse(const platform::MouseEvent& e) {
        mX = e.x;
        mY = e.y;
        if (e.type == platform::MouseEvent::MOUSE_DOWN) {
            mDown = true;
            // A channel plays only while someone holds it.
            mClickChannel = mRuntime.audio().play(mClick, 0, 0, 0.8);
        } else if (e.type == platform::MouseEvent::MOUSE_UP) {
            mDown = false;
        }
        mOver = e.type != platform::MouseEvent::MOUSE_OUT;
        mRuntime.setHandCursor(mOver && mX >= kButton.x && mX < kButton.x + kButton.width &&
                               mY >= kButton.y && mY < kButton.y + kButton.height);
    }

    void frame() {
        ++mFrames;
        for (int column = 0; column < 9; ++column) {
            fill({column * 60, 0, 60, platform::Runtime::STAGE_HEIGHT}, column % 2 ? 0x3F8A3A : 0x4A9A42);
        }
        fill(kButton, 0xE8C547);
        fill({0, 0, std::min(mKey * 2, 540), 8}, 0xF0F0F0);
        fill({(mFrames * 3) % 540, 376, 12, 6}, 0x8A5A2B);
        if (mOver) {
            fill({static_cast<int>(mX) - 10, static_cast<int>(mY) - 10, 20, 20}, mDown ? 0xD03A2F : 0xF2E86D);
        }
        if (mShowOverlay) {
            mRuntime.setOverlayText(
                "F1 hides this  mouse " + std::to_string(static_cast<int>(mX)) + "," +
                std::to_string(static_cast<int>(mY)) + "  key " + std::to_string(mKey) + " char " +
                std::to_string(mChar) + "  song " +
                std::to_string(mSongChannel ? static_cast<int>(mSongChannel->position()) : 0));
        } else {
            mRuntime.setOverlayText(std::nullopt);
        }
    }

    // Opaque colours only: their premultiplied pixels equal the straight colour.
    void fill(platform::IntRect r, uint32_t rgb) {
        int x0 = std::max(r.x, 0);
        int y0 = std::max(r.y, 0);
        int x1 = std::min(r.x + r.width, mScreen.width());
        int y1 = std::min(r.y + r.height, mScreen.height());
        for (int y = y0; y < y1; ++y) {
            std::fill(mScreen.row(y) + x0, mScreen.row(y) + std::max(x0, x1), 0xFF000000u | rgb);
        }
    }

    static constexpr platform::IntRect kButton{470, 20, 50, 30};

    platform::Runtime& mRuntime;
    platform::Bitmap mScreen{platform::Runtime::STAGE_WIDTH, platform::Runtime::STAGE_HEIGHT, false,
                             0xFF000000};
    std::shared_ptr<platform::SoundClip> mClick;
    std::shared_ptr<platform::AudioChannel> mClickChannel;
    std::shared_ptr<platform::MusicStream> mSong;
    std::shared_ptr<platform::AudioChannel> mSongChannel;
    double mX = 270;
    double mY = 200;
    bool mDown = false;
    bool mOver = true;
    bool mShowOverlay = true;
    int mKey = 0;
    int mChar = 0;
    int mFrames = 0;
};

} // namespace

int main(int argc, char** argv) {
    platform::SdlOptions options;
    options.dataDir = programFolder();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return usage(std::cout, 0);
        }
        int needed = arg == "--screenshot-after-frames" ? 2 : 1;
        if (i + needed >= argc) {
            return usage(std::cerr, 2);
        }
        std::string value = argv[++i];
        unsigned long long number = 0;
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--seed" && parseNumber(value, number)) {
            platform::seedRandom(number);
        } else if (arg == "--scale" && parseNumber(value, number) && number >= 1 && number <= 8) {
            options.scale = static_cast<int>(number);
        } else if (arg == "--screenshot-after-frames" && parseNumber(value, number) && number >= 1 &&
                   number <= 100000) {
            options.screenshotAfterFrames = static_cast<int>(number);
            options.screenshotFile = argv[++i];
        } else {
            return usage(std::cerr, 2);
        }
    }
    try {
        platform::SdlRuntime runtime(options);
        Demo demo(runtime, options.dataDir);
        return runtime.run();
    } catch (const platform::Error& e) {
        std::cerr << "hix: " << e.what() << "\n";
        return 1;
    }
}
