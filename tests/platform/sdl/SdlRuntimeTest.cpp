#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Png.h"
#include "platform/sdl/ToneFiles.h"

using namespace platform;

namespace {

const std::filesystem::path kProgram = std::filesystem::path(HIX_BINARY_DIR) / "game" / "hix";

struct Desktop : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hix-desktop-" + std::to_string(getpid()));

    void SetUp() override {
        std::filesystem::create_directories(dir / "music");
        // The program starts from the game's own configuration, texts and packages.
        std::filesystem::path game = std::filesystem::path(HIX_BINARY_DIR) / "game";
        for (const char* item : {"data.xml", "properties", "main.pak", "resources.pak", "music"}) {
            std::filesystem::copy(game / item, dir / item,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the program with its output into a file; returns the exit status.
    int runHix(const std::string& environment, const std::string& arguments, std::string& output) {
        std::filesystem::path log = dir / "output.txt";
        std::string command =
            environment + " '" + kProgram.string() + "' " + arguments + " > '" + log.string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

} // namespace

TEST_F(Desktop, CommandLine) {
    std::string output;
    EXPECT_EQ(runHix("", "--help", output), 0);
    EXPECT_NE(output.find("usage: hix"), std::string::npos);
    for (const char* bad : {"--scale 0", "--scale 9", "--seed x", "--seed -1", "--data", "--what",
                            "--screenshot-after-frames 5"}) {
        EXPECT_EQ(runHix("", bad, output), 2) << bad;
    }
}

// Opens the real window on a virtual display, once with an audio device (SDL's dummy one, so the
// mixer runs on its thread) and once without any, and looks at what the window shows.
TEST_F(Desktop, ShowsThePictureInAWindowWithOrWithoutSound) {
    if (!test::haveCommand("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): no display to open a window on";
    }
    if (test::haveCommand("lame")) {
        test::writeToneWav(dir / "tone.wav", 44100, 44100);
        ASSERT_TRUE(test::encodeMp3(dir / "tone.wav", dir / "music" / "tone.mp3"));
    }
    struct Case {
        const char* driver;
        bool sound;
    };
    for (Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        std::filesystem::path shot = dir / "shot.png";
        std::filesystem::remove(shot);
        std::string output;
        // Under the sanitizers, the X, GL and D-Bus libraries hold on to allocations of their own
        // at exit, so leaks are not counted here (the unit tests count ours); any other fault
        // still ends the program.
        int status = runHix(std::string("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=") +
                                c.driver + " xvfb-run -a -s '-screen 0 1280x1024x24'",
                            "--data '" + dir.string() + "' --scale 1 --screenshot-after-frames 5 '" +
                                shot.string() + "'",
                            output);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("[ERROR]"), std::string::npos) << output;
        EXPECT_EQ(output.find("No audio device") == std::string::npos, c.sound) << output;

        std::ifstream file(shot, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Bitmap picture = decodePng(bytes, "screenshot");
        ASSERT_EQ(picture.width(), 540);
        ASSERT_EQ(picture.height(), 405);
        std::set<uint32_t> colours;
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3) {
                colours.insert(picture.getPixel32(x, y));
            }
        }
        EXPECT_GE(colours.size(), 4u) << "the window shows no picture";
    }
}

// At a whole scale the window repeats each picture pixel as a square of that many window pixels,
// sharp, rather than a blurred blow-up.
TEST_F(Desktop, AWholeScaleShowsEveryPixelAsASharpSquare) {
    if (!test::haveCommand("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): no display to open a window on";
    }
    std::filesystem::path shot = dir / "shot.png";
    std::string output;
    int status =
        runHix("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "
               "'-screen 0 1280x1024x24'",
               "--data '" + dir.string() + "' --scale 2 --screenshot-after-frames 5 '" + shot.string() + "'",
               output);
    ASSERT_EQ(status, 0) << output;
    std::ifstream file(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Bitmap picture = decodePng(bytes, "screenshot");
    ASSERT_EQ(picture.width(), 1080);
    ASSERT_EQ(picture.height(), 810);
    int blocks = 0;
    int blurred = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            uint32_t p = picture.getPixel32(x, y);
            colours.insert(p);
            ++blocks;
            blurred += p != picture.getPixel32(x + 1, y) || p != picture.getPixel32(x, y + 1) ||
                       p != picture.getPixel32(x + 1, y + 1);
        }
    }
    EXPECT_GE(colours.size(), 4u) << "the window shows no picture";
    EXPECT_EQ(blurred, 0) << "of " << blocks << " squares";
}
