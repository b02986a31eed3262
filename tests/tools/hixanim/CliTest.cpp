/*
 * Runs the command line tool inside the test process and compares its exit code, output and error
 * text. A typical test writes a rig into its own folder, bakes it, and feeds the baked file to
 * dump or render, so the later commands also check what bake wrote. Rendered pictures are decoded
 * again and judged by where their blue pixels lie. Exit code 0 is success, 1 a fault in the input
 * or its contents, and 2 a wrong command line.
 */
#include "hixanim/Cli.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/FileIo.h"
#include "platform/Png.h"

#include "AnimTestSupport.h"

namespace hixanim::test {
namespace {

struct CliRun {
    int code;
    std::string out, err;
};

// String streams take the place of the standard ones, so a test can read both texts after the
// command returns.
CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps line ends and baked bytes unchanged. The temporary stream closes at the
    // end of the statement, so the file is complete before a command opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes = platform::readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Bakes to three frames and three tracks: one marker per clip and the dot, which is hidden on
// frame 2. The fractional position and the angle show whether values survive the file formats.
const char* kDot = "# a dot that nods\npart dot image IMAGE_DOT at 2.5 -1 angle 15\n"
                   "clip anim_idle 2\n  event nod 1\nclip anim_gone 1\n  hide dot\n";

TEST(HixanimCli, BakesBothFormatsAndDumpsEither) {
    auto dir = testDir();
    writeFile(dir / "dot.rig", kDot);
    std::string xml = (dir / "dot.xml").string();
    std::string bin = (dir / "dot.reanim").string();
    // One bake writes both formats, so the two dumps below describe the same animation.
    CliRun bake = run({"bake", (dir / "dot.rig").string(), "--xml", xml, "--bin", bin});
    ASSERT_EQ(bake.code, 0) << bake.err;
    EXPECT_EQ(bake.out, (dir / "dot.rig").string() +
                            ": 3 frames, 3 tracks\n  anim_idle frames 0-1, nod at 1 (frame 1)\n"
                            "  anim_gone frames 2-2\n");
    // A finished bake must leave no temporary file beside its output.
    EXPECT_FALSE(std::filesystem::exists(xml + ".tmp"));

    // The visible frames read the same from both formats. The hidden third frame is checked apart,
    // because the formats keep different things for it.
    const char* dotTrack = "track 2 \"dot\": 3 frames, shown 0-1\n"
                           "  0 shown x 2.5 y -1 kx 15 ky 15 sx 1 sy 1 a 1 image IMAGE_DOT\n"
                           "  1 shown x 2.5 y -1 kx 15 ky 15 sx 1 sy 1 a 1 image IMAGE_DOT\n";
    CliRun dumpXml = run({"dump", xml});
    ASSERT_EQ(dumpXml.code, 0) << dumpXml.err;
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test that ignores the rest of the dump.
    EXPECT_EQ(dumpXml.out.rfind("xml, fps 12, 3 tracks\ntrack 0 \"anim_idle\": 3 frames, shown 0-1\n"
                                "  0 shown x 0 y 0 kx 0 ky 0 sx 1 sy 1 a 1\n",
                                0),
              0u)
        << dumpXml.out;
    EXPECT_NE(dumpXml.out.find(std::string(dotTrack) +
                               "  2 hidden x 2.5 y -1 kx 15 ky 15 sx 1 sy 1 a 1 image IMAGE_DOT\n"),
              std::string::npos)
        << dumpXml.out;
    CliRun dumpBin = run({"dump", bin});
    ASSERT_EQ(dumpBin.code, 0) << dumpBin.err;
    EXPECT_EQ(dumpBin.out.rfind("binary, fps 12, 3 tracks\n", 0), 0u);
    // The binary format stores no pose for a hidden frame, so it reads back as zeros without an
    // image, where the XML kept the last pose.
    EXPECT_NE(dumpBin.out.find(std::string(dotTrack) + "  2 hidden x 0 y 0 kx 0 ky 0 sx 1 sy 1 a 0\n"),
              std::string::npos)
        << dumpBin.out;
    EXPECT_NE(dumpBin.out.find("track 1 \"anim_gone\": 3 frames, shown 2-2\n"), std::string::npos);
}

TEST(HixanimCli, FaultsGiveExitCodesAndLeaveNoFiles) {
    auto dir = testDir();
    writeFile(dir / "bad.rig", "part dot\nclip anim_idle 2\n  key 9\n    dot x 1\n");
    std::string out = (dir / "bad.reanim").string();
    // The clip has frames 0 and 1, so key 9 is out of range, and the bake must fail before it
    // creates the output file.
    CliRun bad = run({"bake", (dir / "bad.rig").string(), "--bin", out});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "hixanim: " + (dir / "bad.rig").string() +
                           ":4: a key of clip 'anim_idle' lies from frame 0 to 1 ('end')\n");
    EXPECT_FALSE(std::filesystem::exists(out));

    writeFile(dir / "dot.rig", kDot);
    std::string bin = (dir / "dot.reanim").string();
    ASSERT_EQ(run({"bake", (dir / "dot.rig").string(), "--bin", bin, "-q"}).out, "");
    std::string bytes = readFile(bin);
    // The last three bytes belong to the final frame of the last track, so the reader gets as far
    // as track 2, frame 2, and its message has to name that place.
    writeFile(dir / "cut.reanim", bytes.substr(0, bytes.size() - 3));
    CliRun cut = run({"dump", (dir / "cut.reanim").string()});
    EXPECT_EQ(cut.code, 1);
    EXPECT_EQ(cut.err.rfind("hixanim: " + (dir / "cut.reanim").string() +
                                ": Bad animation data in track 2 'dot', frame 2: End of data",
                            0),
              0u)
        << cut.err;
    writeFile(dir / "cut.xml", "<reanim><track>");
    EXPECT_EQ(run({"dump", (dir / "cut.xml").string()}).code, 1);
    EXPECT_EQ(run({"dump", (dir / "missing.reanim").string()}).err,
              "hixanim: " + (dir / "missing.reanim").string() + ": cannot be read\n");

    struct Usage {
        std::vector<std::string> args;
        const char* problem;
    } usages[] = {{{}, "no command"},
                  {{"paint", "x"}, "unknown command 'paint'"},
                  {{"bake"}, "give a file"},
                  {{"bake", "x", "--xml"}, "--xml needs a file name"},
                  {{"dump", "x", "--bin", "y"}, "dump writes to the standard output only"},
                  {{"dump", "x", "y"}, "unexpected argument 'y'"}};
    for (const Usage& u : usages) {
        CliRun r = run(u.args);
        EXPECT_EQ(r.code, 2) << u.problem;
        EXPECT_EQ(r.err.rfind(std::string("hixanim: ") + u.problem + "\nusage:", 0), 0u) << r.err;
    }
}

} // namespace
} // namespace hixanim::test

namespace hixanim::test {
namespace {

// Bakes the rig into dir/dot.reanim beside a blue 6 x 6 IMAGE_DOT in dir/images; the animation's path.
std::string bakeWithDot(const std::filesystem::path& dir, const std::string& rig) {
    writeFile(dir / "dot.rig", rig);
    std::string bin = (dir / "dot.reanim").string();
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(run({"bake", (dir / "dot.rig").string(), "--bin", bin, "-q"}).code, 0);
    std::filesystem::create_directories(dir / "images");
    // The pixel value is alpha, red, green, blue: opaque, with red 0x20 and blue 0xC0, which the
    // blue tests below tell from other colours.
    auto dotPng = platform::encodePng(platform::Bitmap(6, 6, true, 0xFF2050C0));
    writeFile(dir / "images" / "IMAGE_DOT.rgb.png", std::string(dotPng.begin(), dotPng.end()));
    return bin;
}

TEST(HixanimCli, RendersAClipFrameByFrame) {
    auto dir = testDir();
    std::string bin = bakeWithDot(dir, kDot);

    std::string out = (dir / "strip.png").string();
    CliRun render =
        run({"render", bin, "--images", (dir / "images").string(), "--clip", "anim_idle", "-o", out});
    ASSERT_EQ(render.code, 0) << render.err;
    std::string bytes = readFile(out);
    platform::Bitmap strip = platform::decodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    int blue = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            // Blue above 0xA0 and red below 0x60 accept the dot's colour and leave out a pale
            // background, whose red is high as well.
            blue += (strip.getPixel32(x, y) & 0xFF) > 0xA0 && ((strip.getPixel32(x, y) >> 16) & 0xFF) < 0x60;
        }
    }
    // A whole dot has 36 pixels, but it is turned by 15 degrees and its edges blend, so 20 per
    // frame is asked for. One frame alone could not pass 40.
    EXPECT_GT(blue, 2 * 20) << "the dot drawn in each of the clip's two frames";

    // An images folder without the picture is a fault in the contents, code 1; leaving out
    // --images altogether is wrong usage, code 2.
    CliRun missing = run({"render", bin, "--images", dir.string(), "--clip", "anim_idle", "-o", out});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no picture IMAGE_DOT"), std::string::npos) << missing.err;
    EXPECT_EQ(run({"render", bin, "--clip", "anim_idle", "-o", out}).code, 2);
}

// The rectangle of the picture's opaque blue pixels: x, y, width, height.
std::array<int, 4> blueBox(const platform::Bitmap& picture) {
    // The bounds start inside out so that the first blue pixel sets all four. With no blue pixel
    // the size comes out negative, such as -20 for a picture 20 wide, which no expected box can
    // match.
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            uint32_t p = picture.getPixel32(x, y);
            if ((p >> 24) > 0x80 && (p & 0xFF) > 0xA0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

TEST(HixanimCli, RendersOneFrameAsAPictureOfItsOwn) {
    auto dir = testDir();
    std::string bin =
        bakeWithDot(dir, "part dot image IMAGE_DOT at 30 40\nclip anim_idle 3\n  key end\n    dot x 50\n"
                         "clip anim_one 1\n");
    std::string images = (dir / "images").string();
    std::string out = (dir / "picture.png").string();
    // Renders with the given options added to a common command line and returns the decoded
    // picture. Calls reuse one output file, so a picture must be read before the next render.
    auto picture = [&](std::vector<std::string> options) {
        std::vector<std::string> args{"render", bin, "--images", images, "--clip", "anim_idle", "-o", out};
        args.insert(args.end(), options.begin(), options.end());
        CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        std::string bytes = readFile(out);
        return platform::decodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    };

    // Wherever the frame puts the dot, the picture centres it on a transparent ground.
    platform::Bitmap centred = picture({"--frame", "1", "--size", "20x16"});
    ASSERT_EQ(centred.width(), 20);
    ASSERT_EQ(centred.height(), 16);
    EXPECT_EQ(centred.getPixel32(0, 0) >> 24, 0u);
    // The 6 x 6 dot is centred in 20 x 16: (20 - 6) / 2 = 7 from the left and (16 - 6) / 2 = 5
    // from the top.
    EXPECT_EQ(blueBox(centred), (std::array<int, 4>{7, 5, 6, 6}));
    // A drawing larger than the size is shrunk into it; without a size the picture is the drawing.
    platform::Bitmap shrunk = picture({"--frame", "2", "--size", "3x4"});
    EXPECT_EQ(shrunk.width(), 3);
    EXPECT_EQ(blueBox(shrunk)[2], 3);
    platform::Bitmap own = picture({"--frame", "0", "--scale", "2"});
    EXPECT_EQ(own.width(), 12);
    // Scale 2 doubles the 6 x 6 dot, and with no size given the picture has no margin around it.
    EXPECT_EQ(blueBox(own), (std::array<int, 4>{0, 0, 12, 12}));

    // Code 1 answers a well-formed request that the animation cannot meet; code 2 answers options
    // that are malformed or, like --size without --frame, do not belong together.
    struct Refusal {
        std::vector<std::string> options;
        int code;
        const char* problem;
    } refusals[] = {{{"--frame", "3"}, 1, "clip 'anim_idle' has frames 0 to 2"},
                    {{"--frame", "0", "--clip", "anim_one"}, 1, "clip 'anim_one' has a single frame"},
                    {{"--frame", "-1"}, 2, "--frame takes a frame"},
                    {{"--frame", "0", "--size", "20y16"}, 2, "--frame takes a frame"},
                    {{"--size", "20x16"}, 2, "--frame takes a frame"}};
    for (const Refusal& r : refusals) {
        std::vector<std::string> args{"render", bin, "--images", images, "--clip", "anim_idle", "-o", out};
        // The options come after the common ones, so a repeated --clip overrides anim_idle, as the
        // expected message naming anim_one shows.
        args.insert(args.end(), r.options.begin(), r.options.end());
        CliRun result = run(args);
        EXPECT_EQ(result.code, r.code) << r.problem;
        EXPECT_NE(result.err.find(r.problem), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace hixanim::test
