/*
 * Drives the hixfx command line in-process through its three jobs: compiling an effect source,
 * dumping a compiled effect as text, and rendering effects into a contact sheet. The tests write
 * their inputs into a Folder, call run, and judge the exit code, both streams and the files left
 * behind. Across them, 0 stands for success, with or without warnings, 1 for a fault in the input
 * and 2 for a wrong command line.
 */
#include "hixfx/Cli.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "platform/Bitmap.h"
#include "platform/Png.h"

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int code;
    std::string out, err;
};

CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = hixfx::runCli(args, out, err);
    return {code, out.str(), err.str()};
}

// The name depends on the process alone, so only one Folder may live at a time: a second one would
// wipe the first one's files on construction.
struct Folder {
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // With no text it creates nothing and just returns the path, which serves for outputs and for
    // files meant to be missing. The stream is a temporary, so the file is closed and complete
    // before the path is returned.
    std::string file(const std::string& name, const std::string& text = {}) const {
        fs::path p = path / name;
        if (!text.empty()) {
            std::ofstream(p, std::ios::binary) << text;
        }
        return p.string();
    }
    fs::path path = fs::temp_directory_path() / ("hixfx-test-" + std::to_string(::getpid()));
};

} // namespace

// Compiles once without a subcommand and once with "compile" spelled out, then dumps the result to
// see that the image and the rate survive.
TEST(HixfxCli, CompileThenDump) {
    Folder dir;
    std::string source = dir.file("puff.txt", "emitter Puff\n  image IMAGE_PUFF\n  SpawnRate 30\n");
    std::string effect = dir.file("puff.fx");
    CliRun compiled = run({source, "-o", effect});
    ASSERT_EQ(compiled.code, 0) << compiled.err;
    EXPECT_EQ(compiled.out, source + " -> " + effect + ": 1 emitter, " +
                                std::to_string(fs::file_size(effect)) + " bytes\n");
    EXPECT_TRUE(compiled.err.empty());
    // With -q the summary line disappears.
    EXPECT_EQ(run({"compile", source, "-o", effect, "-q"}).out, "");

    CliRun dumped = run({"dump", effect});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    EXPECT_EQ(dumped.out.substr(0, dumped.out.find('\n')), "# " + effect + ": 1 emitter");
    EXPECT_NE(dumped.out.find("\nemitter Puff\n  image IMAGE_PUFF\n"), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find("\n  SpawnRate 30\n"), std::string::npos) << dumped.out;
}

TEST(HixfxCli, FaultsAndUsage) {
    Folder dir;
    std::string bad = dir.file("bad.txt", "emitter Arc\n  image IMAGE_ARC\n  type BoxPath\n");
    std::string out = dir.file("bad.fx");
    CliRun refused = run({bad, "-o", out});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, bad + ":3: emitter 'Arc': the engine does not support the BoxPath type\n");
    // A refused source leaves neither the output nor a partial file next to it.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out + ".tmp"));

    std::string warned = dir.file("warned.txt", "emitter Quiet\n");
    CliRun quiet = run({warned, "-o", out, "-q"});
    EXPECT_EQ(quiet.code, 0);
    // -q silences the summary but not the warnings, and a warning still lets the compile succeed.
    EXPECT_EQ(quiet.err, warned + ":1: warning: emitter 'Quiet': no image: its particles are never drawn\n");

    // The length has to be given: the literal starts with a NUL, so without it the string would be
    // empty and file would write nothing.
    std::string damaged = dir.file("damaged.fx", std::string("\0\0\0\1\0\7Emit", 10));
    CliRun broken = run({"dump", damaged});
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.err.substr(0, damaged.size() + 2), damaged + ": ");
    EXPECT_NE(broken.err.find("End of data"), std::string::npos) << broken.err;

    EXPECT_EQ(run({"dump", dir.file("missing.fx")}).err, dir.file("missing.fx") + ": cannot open the file\n");
    EXPECT_EQ(run({dir.file("missing.txt"), "-o", out}).code, 1);
    // In order: no arguments, no output, -o without its value, dump without a file, dump with an
    // output, and an unknown option. The source in bad would give 1 if it were compiled, so a 2
    // shows that the arguments are refused first.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {}, {bad}, {bad, "-o"}, {"dump"}, {"dump", damaged, "-o", out}, {bad, "-o", out, "--fast"}}) {
        CliRun usage = run(args);
        EXPECT_EQ(usage.code, 2);
        EXPECT_NE(usage.err.find("usage: hixfx"), std::string::npos);
    }
}

// Renders the same effect from its source and from its compiled file, one row each, with one
// column per moment in --ticks. Both rows have to look alike.
TEST(HixfxCli, RenderDrawsEachEffectAtEachMoment) {
    Folder dir;
    // A 2-cel sheet: the emitter's cell 1 is blue, so a drawn particle shows blue.
    platform::Bitmap sheet(8, 4, true, 0);
    sheet.fillRect({0, 0, 4, 4}, 0xFFFF0000);
    sheet.fillRect({4, 0, 4, 4}, 0xFF0000FF);
    std::vector<uint8_t> png = platform::encodePng(sheet);
    std::ofstream(dir.path / "IMAGE_DOT.rgb.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::string manifest =
        dir.file("manifest.txt", "image IMAGE_DOT 8x4 1x2 rgb final images/dot.svg library\n");
    std::string brief =
        dir.file("brief.txt", "emitter Dot\n  image IMAGE_DOT\n  cell 1 0\n  SpawnMinActive 1\n"
                              "  SpawnMaxLaunched 1\n  SystemDuration 5\n  ParticleScale 2\n");
    std::string effect = dir.file("brief.fx");
    ASSERT_EQ(run({brief, "-o", effect, "-q"}).code, 0);
    std::string out = dir.file("sheet.png");

    CliRun drawn =
        run({"render", brief, effect, "--images", dir.path.string(), "--manifest", manifest, "--ticks",
             "1,3,10", "--cell", "20x16", "--at", "10,8", "--ground", "00FF00", "-o", out});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    // The system lasts 5 updates and ends in the sixth, so moments 1 and 3 show the particle and
    // moment 10 shows bare ground.
    EXPECT_EQ(drawn.out, brief + ": ended in update 6\n" + effect + ": ended in update 6\n");
    std::ifstream in(out, std::ios::binary);
    platform::Bitmap picture =
        platform::decodePng(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    // Two rows of three 20 x 16 cells, 2 pixels apart.
    ASSERT_EQ(picture.width(), 64);
    // The width is 3 x 20 + 2 x 2 = 64 and the height 2 x 16 + 2 = 34.
    ASSERT_EQ(picture.height(), 34);
    // Rows start 16 + 2 = 18 pixels apart and columns 20 + 2 = 22, so the third column begins at
    // 44. An 8 x 8 particle centred on 10,8 covers x 6 to 13 and y 4 to 11, which includes the
    // probe at 12,10; at its unscaled 4 x 4 it would end at x 11 and miss it.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(picture.getPixel32(12, row * 18 + 10), 0xFF0000FFu) << "the particle, scaled to 8 x 8";
        EXPECT_EQ(picture.getPixel32(2, row * 18 + 2), 0xFF00FF00u) << "the ground";
        EXPECT_EQ(picture.getPixel32(44 + 12, row * 18 + 10), 0xFF00FF00u) << "ended by update 10";
    }

    // A missing --images and moments that run backwards are both usage errors.
    EXPECT_EQ(run({"render", brief, "--manifest", manifest, "-o", out}).code, 2);
    EXPECT_EQ(run({"render", brief, "--images", dir.path.string(), "--manifest", manifest, "--ticks", "5,3",
                   "-o", out})
                  .code,
              2);
    CliRun unknown = run({"render", dir.file("other.txt", "emitter Other\n  image IMAGE_NONE\n"), "--images",
                          dir.path.string(), "--manifest", manifest, "-o", out});
    // The command line is in order here and only the effect names an image the manifest lacks,
    // hence 1 and not 2.
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.err.find("IMAGE_NONE"), std::string::npos) << unknown.err;
}
