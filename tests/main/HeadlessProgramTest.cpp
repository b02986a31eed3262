// Runs the hix-headless program on the built game folder, as a scenario script would.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "platform/Png.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a private copy of the game folder, so a changed data.xml never touches the built
// one. The program itself is started from the build folder and pointed at the copy with --data.
// The process id in the directory's name keeps test processes running side by side apart.
struct Program : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("hix-headless-" + std::to_string(::getpid()));
    fs::path game = fs::path(HIX_BINARY_DIR) / "game";

    void SetUp() override {
        // Leftovers must go first: a copy without an overwrite option fails on files that already
        // exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(game, dir / "game", fs::copy_options::recursive);
        // The shipped configuration with the cheats switched on.
        std::ifstream in(game / "data.xml");
        std::string xml((std::istreambuf_iterator<char>(in)), {});
        // The match is exact, down to the line break and the eight spaces. If data.xml is laid out
        // differently the assertion fails, and the test body is then not run.
        const std::string off = "<cheats>\n        <enabled>false</enabled>";
        size_t at = xml.find(off);
        ASSERT_NE(at, std::string::npos);
        xml.replace(at, off.size(), "<cheats>\n        <enabled>true</enabled>");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the program starts.
        std::ofstream(dir / "game" / "data.xml") << xml;
    }
    // Called even after a fatal failure in SetUp or in the test.
    void TearDown() override { fs::remove_all(dir); }

    // Runs the script; returns the exit status and fills the output.
    int run(const std::string& script, std::string& output, const std::string& options = "--seed 7") {
        std::ofstream(dir / "script.txt") << script;
        // The paths are quoted for the shell, while the options are left bare so that it splits
        // them into words. Error output joins the same pipe, which lets the tests look for
        // messages of both kinds in one string.
        std::string command = "'" + (game / "hix-headless").string() + "' " + options + " --data '" +
                              (dir / "game").string() + "' --script '" + (dir / "script.txt").string() +
                              "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer;
        output.clear();
        // Reads until the program closes its end, so the output is whole before pclose collects
        // the status.
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
            output.append(buffer.data(), n);
        }
        return WEXITSTATUS(pclose(pipe));
    }
};

} // namespace

TEST_F(Program, OverlayCheatPrintsTheOverlayAndShotWritesTheScreen) {
    std::string output;
    fs::path shot = dir / "title.png";
    ASSERT_EQ(run("run 5\nkey 112\nrun 150\nshot " + shot.string() + "\n", output), 0) << output;
    EXPECT_NE(output.find("overlay Calculating..."), std::string::npos) << output;
    EXPECT_NE(output.find("overlay v0.9 [FPS: "), std::string::npos) << output;
    EXPECT_NE(output.find("] [Avg. Update Time: "), std::string::npos) << output;
    std::ifstream file(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    platform::Bitmap picture = platform::decodePng(bytes, "shot");
    EXPECT_EQ(picture.width(), 540);
    // Two heights in the same column must differ, so a picture of a single colour fails without
    // any exact colour being fixed here.
    EXPECT_NE(picture.getPixel32(10, 10), picture.getPixel32(10, 300))
        << "sky above the lawn of the title screen";
}

TEST_F(Program, UnknownLinesStopWithTheirNumber) {
    std::string output;
    // Script lines count from 1, and the message quotes just the first word of the bad line.
    EXPECT_EQ(run("run 1\nfly away\n", output), 2);
    EXPECT_NE(output.find("line 2: unknown command 'fly'"), std::string::npos) << output;
}

// A file that cannot be opened gives an empty script, not a failure here; the caller's checks on
// the output have to notice it.
std::string scenario(const std::string& name) {
    std::ifstream in(fs::path(HIX_SOURCE_DIR) / "tests/main/scenarios" / name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(Program, FromTheStartToTheTitleClickThePageHearsItsCallsInOrder) {
    std::string output;
    ASSERT_EQ(run(scenario("title_click.txt"), output), 0) << output;
    std::vector<std::string> calls;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("call ")) {
            calls.push_back(line);
        }
    }
    // The whole list is compared, so an extra, missing or swapped call fails too.
    const std::string load100 = "call LoadBroadcast <data><percentcomplete>100</percentcomplete></data>";
    // Load broadcasts at 3 and 6 seconds of application time, then the click's final one.
    EXPECT_EQ(calls, (std::vector<std::string>{"call isProxyReady", "call setSWFIsReady", load100, load100,
                                               load100, "call SessionReady <data></data>"}))
        << output;
    EXPECT_EQ(output.find("[ERROR]"), std::string::npos) << output;
}

TEST_F(Program, TheAdventureSignStartsTheIntroAndTheGameIsAnnouncedOnItsTick451) {
    std::string script = scenario("adventure_start.txt");
    // Each search starts again at the front, which ends because the directory put in does not
    // contain the marker; 5 is the marker's length.
    for (size_t at; (at = script.find("@DIR@")) != std::string::npos;) {
        script.replace(at, 5, dir.string());
    }
    std::string output;
    ASSERT_EQ(run(script, output), 0) << output;
    const std::string ready = "call GameReady <data><mode>0</mode><startlevel>1</startlevel></data>";
    // The printed shot lines serve as time marks: positions in the output stand for order in time,
    // so the call must lie between the shots named 450 and 451.
    size_t before = output.find("shot " + (dir / "intro450.png").string());
    size_t announced = output.find(ready);
    size_t after = output.find("shot " + (dir / "intro451.png").string());
    ASSERT_NE(announced, std::string::npos) << output;
    EXPECT_LT(before, announced) << output;
    EXPECT_LT(announced, after) << output;
    EXPECT_EQ(output.find(ready, announced + 1), std::string::npos) << "announced twice";
    // The page's answer goes on to the level intro without an error.
    EXPECT_EQ(output.find("[ERROR]"), std::string::npos) << output;
    // The intro's picture: the zombie hand has risen at the lower left of the menu.
    std::ifstream file(dir / "intro450.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    platform::Bitmap picture = platform::decodePng(bytes, "shot");
    EXPECT_EQ(picture.width(), 540);
}

// The probe lines of an output.
std::vector<std::string> probes(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("probe ")) {
            // The prefix is kept, so a probe's JSON begins at offset 6.
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(Program, StartBeginsTheGameOnceLoadedAndProbesTellTheState) {
    std::string output;
    ASSERT_EQ(run("probe\nrun 400\nprobe\n", output, "--seed 1 --start adventure:3"), 0) << output;
    std::vector<std::string> lines = probes(output);
    ASSERT_EQ(lines.size(), 2u) << output;
    // Before the first frame nothing has started.
    EXPECT_EQ(lines[0].find("{\"state\":\"\",\"mode\":0,\"level\":0,\"board\":false,"), 6u) << lines[0];
    EXPECT_NE(lines[1].find("\"mode\":0,\"level\":3,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"plants\":["), std::string::npos) << lines[1];
}

TEST_F(Program, StartTakesOnlyAKnownModeAndAnAdventureLevel) {
    // In turn: a level below the range, one above it, no number, text after the number, a level
    // given to survival, and an unknown mode. A bad script also exits with 2, so the usage text is
    // what tells the two apart.
    for (const char* bad :
         {"adventure:0", "adventure:15", "adventure:", "adventure:3x", "survival:2", "bowling"}) {
        std::string output;
        EXPECT_EQ(run("run 1\n", output, std::string("--start ") + bad), 2) << bad;
        EXPECT_NE(output.find("usage: hix-headless"), std::string::npos) << bad;
    }
}

TEST_F(Program, DrawingOnlyTheShotFramesChangesNeitherProbesNorPictures) {
    // Through the lead-in of a chooser level: pans, the chooser's flights and the slide-in.
    std::string script = "run 1500\nprobe\n";
    for (int seed = 0; seed < 6; ++seed) {
        // Six clicks at x 35, 85 and so on to 285, with 30 ticks after each, 180 in all.
        script += "click " + std::to_string(35 + 50 * seed) + " 140\nrun 30\n";
    }
    const std::string picture = (dir / "frame.png").string();
    // The probes fall after 1500, 1680, 2130 and 2180 ticks. The last one follows the shot, so a
    // change of state caused by drawing it would show as well.
    script += "probe\nclick 165 384\nrun 450\nprobe\nshot " + picture + "\nrun 50\nprobe\n";
    std::string drawn;
    std::string skipped;
    ASSERT_EQ(run(script, drawn, "--seed 3 --start adventure:8 --draw all"), 0) << drawn;
    // Both runs write to the same path, so the first picture has to be read before the second run
    // replaces it.
    std::ifstream first(picture, std::ios::binary);
    const std::string drawnPicture((std::istreambuf_iterator<char>(first)), {});
    ASSERT_EQ(run(script, skipped, "--seed 3 --start adventure:8 --draw shots"), 0) << skipped;
    std::ifstream second(picture, std::ios::binary);
    const std::string skippedPicture((std::istreambuf_iterator<char>(second)), {});
    // Without the count, two empty lists would pass as equal; the check for an empty picture does
    // the same for the files.
    ASSERT_EQ(probes(drawn).size(), 4u) << drawn;
    EXPECT_EQ(probes(drawn), probes(skipped));
    EXPECT_FALSE(drawnPicture.empty());
    EXPECT_EQ(drawnPicture, skippedPicture);
}

TEST_F(Program, TheFirstLessonFollowsThePacketAndACheatKeyAddsAZombie) {
    std::string output;
    // The ticks after each input let the game act on it before the next probe.
    const std::string script = "run 1500\nprobe\nclick 94 36\nrun 5\nprobe\nclick 10 200\nrun 5\nprobe\n"
                               "key 90\nrun 1\nprobe\n";
    ASSERT_EQ(run(script, output, "--seed 2 --start adventure:1"), 0) << output;
    std::vector<std::string> lines = probes(output);
    ASSERT_EQ(lines.size(), 4u) << output;
    // The packet is taken, then the seed dropped off the lawn goes back: step 1, 2 and 1 again.
    EXPECT_NE(lines[0].find("\"tutorial\":1,\"advice\":\"Click on the seed packet"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"tutorial\":2,\"advice\":\"Now click on the grass"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("\"tutorial\":1,\"advice\":\"Click on the seed packet"), std::string::npos)
        << lines[2];
    // The lawn is shown empty just before key 90 is sent, so the zombie in the last probe, one
    // tick later, comes from the key.
    EXPECT_NE(lines[2].find("\"zombies\":[]"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\"zombies\":[{\"kind\":0,"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("\"wave\":1,"), std::string::npos) << lines[3];
}
