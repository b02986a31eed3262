/*
 * Runs the hixfont commands and checks their exit code, output and files. A wrong command line
 * ends with 2, a faulty input with 1 and success with 0. One test builds a font from a strings
 * file and dumps it again, and the last one dumps fonts written by hand, which tests the readers
 * without the builder. Files go into a scratch folder made for the test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Bytes.h"

#include "HixfontTestSupport.h"

namespace hixfont::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, which the binary fonts need. The stream is a temporary
// that closes at the end of the statement, so the file is complete before a command reads it.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(HixfontCli, WrongCommandLinesExitWithTwo) {
    const std::string face = kFace;
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Values next to a limit are used where there is one, such as a size of 0 against the range
    // from 1 to 512. Two plain fill layers clash because both get the name Main when none is
    // given.
    const Case cases[] = {
        {{}, "no command"},
        {{"frob"}, "unknown command 'frob'"},
        {{"build", face}, "build takes one font file, --size, -o and --name"},
        {{"build", face, "--size", "0", "-o", "d", "--name", "n"}, "--size is a whole number from 1 to 512"},
        {{"build", face, "--size"}, "--size needs a value"},
        {{"build", face, "--size", "9", "-o", "d", "--name", "_n"}, "neither starting nor ending with '_'"},
        {{"build", face, "--size", "9", "-o", "d", "--name", "n", "--layer", "glow"},
         "--layer: a layer is fill"},
        {{"build", face, "--size", "9", "-o", "d", "--name", "n", "--layer", "fill:color=red"},
         "color is RRGGBB"},
        {{"build", face, "--size", "9", "-o", "d", "--name", "n", "--layer", "fill", "--layer", "fill"},
         "two layers are named Main"},
        {{"build", face, "--size", "9", "-o", "d", "--name", "n", "--format", "svg"},
         "--format is byte or text"},
        {{"dump"}, "dump takes one font file"},
        {{"dump", "x", "--what"}, "unknown option '--what'"},
    };
    for (const Case& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.reason;
        EXPECT_TRUE(contains(r.err, c.reason)) << r.err;
        // The usage text goes with the reason to the error stream, whichever fault was found.
        EXPECT_TRUE(contains(r.err, "usage: hixfont build"));
    }
}

TEST(HixfontCli, FaultyInputsExitWithOneAndSayWhy) {
    TestDir scratch;
    const fs::path& dir = scratch.path;
    writeFile(dir / "not.ttf", "no font");
    // The length is given because the text holds zero bytes, and a string made from the pointer
    // alone would stop at the first. Two numbers of 4 bytes and a single byte of the image id add
    // up to 9, so the reader runs out while it is at the id.
    writeFile(dir / "short.font", std::string("\0\0\0\x10\0\0\0\x01\0", 9));
    // The first command is valid, so the message has to come from the second.
    writeFile(dir / "bad.txt", "CreateLayer M;\nFrobnicate M;\n");
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const Case cases[] = {
        {{"build", (dir / "not.ttf").string(), "--size", "9", "-o", dir.string(), "--name", "n"},
         "not a font FreeType can read"},
        {{"dump", (dir / "none.font").string()}, "none.font: cannot be read"},
        {{"dump", (dir / "short.font").string()},
         "short.font: the bytes end at byte 9 before the layer image id"},
        {{"dump", (dir / "bad.txt").string()}, "bad.txt: No command mapped to 'Frobnicate'"},
    };
    for (const Case& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.code, 1) << c.reason;
        EXPECT_TRUE(contains(r.err, c.reason)) << r.err;
    }
    // A build that fails must not leave a font file in its output folder.
    EXPECT_FALSE(fs::exists(dir / "n.font"));
}

TEST(HixfontCli, CharactersOfAStringsFileAndAManifestOfWhatWasMade) {
    HIXFONT_NEEDS_FACE();
    TestDir scratch;
    const fs::path& dir = scratch.path;
    // Holds two characters that the font can't take: U+1F331 does not fit in 16 bits, and U+0378
    // is not in the face. Both are reported on the error stream, but the build still succeeds.
    writeFile(dir / "strings.txt", "[GREETING]\nGr\u00fc\u00df dich \u2014 \U0001F331 \u0378\n");
    CliRun r =
        run({"build", kFace, "--size", "12", "-o", (dir / "out").string(), "--name", "tiny", "--no-ascii",
             "--strings", (dir / "strings.txt").string(), "--atlas", "alpha", "--layer", "outline", "--layer",
             "fill:atlas=color,color=FFFFCC00", "--manifest", (dir / "tiny.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(contains(r.err, "U+1F331 lies beyond the 16-bit codes")) << r.err;
    EXPECT_TRUE(contains(r.err, "U+0378 is not in")) << r.err;
    // Without -q the manifest also goes to the output stream, with the same text as in the file.
    EXPECT_EQ(r.out, readText(dir / "tiny.json"));

    nlohmann::json m = nlohmann::json::parse(r.out);
    EXPECT_EQ(m["font"], "FONT_TINY");
    EXPECT_EQ(m["format"], "byte");
    EXPECT_EQ(m["file"], (dir / "out" / "tiny.font").string());
    // Only the character the face lacks is listed; the one beyond 16 bits appears just in the
    // warnings.
    EXPECT_EQ(m["missing"], nlohmann::json::array({"U+0378"}));
    // [ ] G R E T I N r \u00fc \u00df d i c h \u2014 and the space: no other characters.
    EXPECT_EQ(m["characters"], 17);
    ASSERT_EQ(m["layers"].size(), 2u);
    EXPECT_EQ(m["layers"][0]["image"], "IMAGE_FONT_TINY_OUTLINE");
    EXPECT_EQ(m["layers"][0]["alphaOnly"], true);
    // The outline's atlas has no colour of its own, so the multiplier gives it black. The fill
    // layer has its colour in the picture, so its multiplier is plain white, which changes
    // nothing.
    EXPECT_EQ(m["layers"][0]["colorMult"], "FF000000");
    EXPECT_EQ(m["layers"][1]["image"], "IMAGE_FONT_TINY_MAIN");
    EXPECT_EQ(m["layers"][1]["alphaOnly"], false);
    EXPECT_EQ(m["layers"][1]["colorMult"], "FFFFFFFF");
    // The colour type in the PNG header: 0 grey, 6 colour with alpha.
    EXPECT_EQ(readBytes(m["layers"][0]["file"].get<std::string>()).at(25), 0);
    EXPECT_EQ(readBytes(m["layers"][1]["file"].get<std::string>()).at(25), 6);

    // Reads the font just built through the path from the manifest, so builder, manifest and
    // reader have to agree.
    CliRun dump = run({"dump", m["file"]});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_TRUE(contains(dump.out, "U+00DF '\u00df' rect")) << dump.out;
    EXPECT_TRUE(contains(dump.out, "U+2014 '\u2014' rect"));
    EXPECT_FALSE(contains(dump.out, "'z'"));

    // With no --layer option there is a single layer, and its picture takes the name of the font
    // without a layer suffix. The text format changes the ending of the font file to .txt.
    CliRun quiet = run({"build", kFace, "--size", "12", "-o", (dir / "out").string(), "--name", "tiny",
                        "--format", "text", "-q"});
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_TRUE(fs::exists(dir / "out" / "tiny.txt"));
    EXPECT_TRUE(fs::exists(dir / "out" / "tiny.png"));
}

// Fonts written by hand in each format print every field.
TEST(HixfontCli, DumpPrintsEveryFieldOfEitherFormat) {
    TestDir scratch;
    const fs::path& dir = scratch.path;
    // Written field by field in the order of the binary format: point size, number of layers, then
    // the image id and name of the layer.
    platform::ByteWriter w;
    w.writeInt(12);
    w.writeInt(1);
    w.writeUTF("IMAGE_FONT_HAND");
    w.writeUTF("Main");
    // The file order differs from the printed one: ascent, ascent padding, colour add, colour
    // multiplier, default height, height and line spacing offset. The multiplier is written as a
    // signed number, and -16711936 has the same bits as FF00FF00.
    for (int32_t v : {11, 1, 0x10203040, -16711936, 13, 14, 2, 66}) {
        w.writeInt(v);
    }
    // Eight numbers make a glyph: the character code, four for the rectangle, two for the offset
    // and one for the width. So the 'A' is 65, then 5 0 7 14, then -1 3, then 8. Nearly all values
    // differ, so a swapped field shows in the output.
    for (int32_t v : {32, 0, 0, 0, 0, 0, 0, 4, 65, 5, 0, 7, 14, -1, 3, 8}) {
        w.writeInt(v);
    }
    std::vector<uint8_t> bytes = w.take();
    // Built from the iterator range, which keeps the zero bytes that these numbers are full of.
    writeFile(dir / "hand.font", std::string(bytes.begin(), bytes.end()));
    CliRun binary = run({"dump", (dir / "hand.font").string()});
    ASSERT_EQ(binary.code, 0) << binary.err;
    EXPECT_EQ(binary.out,
              "format binary\n"
              "point size 12\n"
              "layers 1\n"
              "layer 0 Main\n"
              "  image IMAGE_FONT_HAND\n"
              "  ascent 11, height 14, ascent padding 1, default height 13, line spacing offset 2, "
              "point size 0\n"
              "  colour multiplier FF00FF00, colour add 10203040\n"
              "  glyphs 2\n"
              "  U+0020 ' ' rect 0 0 0 0 offset 0 0 width 4\n"
              "  U+0041 'A' rect 5 0 7 14 offset -1 3 width 8\n");

    // Sets only a few fields, so the dump also shows the defaults: a multiplier of FFFFFFFF, a
    // colour add of zero and heights of 0. The point size of 9 belongs to the font, while that of
    // the layer stays 0. The kerning pair is printed with its first character 'a', and the 'b' it
    // names does not become a glyph.
    writeFile(dir / "hand.txt", "SetDefaultPointSize 9;\nCreateLayer Top;\nLayerSetImage Top '_hand.png';\n"
                                "LayerSetAscent Top 10;\nLayerSetCharWidths Top (a) (6);\n"
                                "LayerSetKerningPairs Top (ab) (-2);\n");
    CliRun text = run({"dump", (dir / "hand.txt").string()});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out, "format text\n"
                        "point size 9\n"
                        "layers 1\n"
                        "layer 0 Top\n"
                        "  image _hand.png\n"
                        "  ascent 10, height 0, ascent padding 0, default height 0, line spacing offset 0, "
                        "point size 0\n"
                        "  colour multiplier FFFFFFFF, colour add 00000000\n"
                        "  glyphs 1\n"
                        "  U+0061 'a' rect 0 0 0 0 offset 0 0 width 6 kern U+0062 -2\n");
}

} // namespace hixfont::test
