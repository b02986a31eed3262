/*
 * Compiles the face with the hixfont command line, loads the written files into the framework's
 * font manager, and checks metrics, glyph data and drawn pixels. build does the first two steps
 * and hands back the manifest with the loaded font; drawn then paints a text at a fixed place, on
 * which the pixel positions in the tests rest. The byte and text formats take the same path, so a
 * test can compare them with each other or with a direct call to compileFont.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/AppBase.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/ByteFontDescriptor.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/fonts/TXTFontDescriptor.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/utils/Utils.h"

#include "HixfontTestSupport.h"
#include "hixfont/FontCompiler.h"

namespace hixfont::test {
namespace {

namespace fs = std::filesystem;
using framework::FontData;
using framework::FontInst;

// One letter lies outside ASCII, so the sample also needs the characters that build asks for with
// --chars.
const std::string kSample = "Hello, W\u00f6rld! 0123 {~}";

struct Built {
    nlohmann::json manifest;
    std::shared_ptr<FontInst> font;
};

// A running application whose font manager reads back what the compiler wrote.
class HixfontRoundTrip : public ::testing::Test {
protected:
    HixfontRoundTrip() {
        platform::log::setStderr(false);
        app.init();
    }

    // The format also serves as the font's name and the manifest's, so a test can build each
    // format once; a second build of the same one would write over the first one's manifest and
    // reuse its id. The extra arguments follow the fixed ones.
    Built build(const std::string& format, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {
            "build",      kFace,          "--size", "14",         "-o",
            dir.string(), "--name",       format,   "--format",   format,
            "--chars",    "\u00f6\u00e9", "-q",     "--manifest", (dir / (format + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        CliRun r = run(args);
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed run is recorded
        // here and the code goes on to the manifest.
        EXPECT_EQ(r.code, 0) << r.err;
        Built b{nlohmann::json::parse(readText(dir / (format + ".json"))), nullptr};
        std::string id = b.manifest["font"];
        std::vector<framework::TXTFontDescriptor::BitmapAsset> pictures;
        for (const auto& layer : b.manifest["layers"]) {
            std::string file = layer["file"];
            // The file name is captured by value, because the lambda is kept in pictures and
            // handed to a descriptor, and may be called after this pass of the loop has ended.
            auto asset = [file] { return platform::decodePng(readBytes(file), file); };
            // In the byte format an alpha-only atlas goes in as the second source, behind an empty
            // first one; otherwise the picture is the sole source.
            if (layer["alphaOnly"] && format == "byte") {
                app.imageManager().addDescriptor(layer["image"],
                                                 std::make_shared<framework::ImageDescriptor>(
                                                     framework::ImageDescriptor::BitmapAsset{}, asset));
            } else {
                app.imageManager().addDescriptor(layer["image"],
                                                 std::make_shared<framework::ImageDescriptor>(asset));
            }
            // Keeps the manifest's layer order, since the text descriptor gets this list without
            // the image names.
            pictures.push_back(asset);
        }
        std::string file = b.manifest["file"];
        if (format == "byte") {
            app.fontManager().addDescriptor(id,
                                            std::make_shared<framework::ByteFontDescriptor>(readBytes(file)));
        } else {
            app.fontManager().addDescriptor(
                id, std::make_shared<framework::TXTFontDescriptor>(readText(file), pictures));
        }
        b.font = app.fontManager().getFontInst(id);
        return b;
    }

    // Members are made in this order and destroyed in reverse: runtime exists before app and
    // outlives it, and dir can refer to scratch.path because scratch comes first. The
    // constructor's body, which starts the app, runs after all four.
    platform::HeadlessRuntime runtime;
    framework::AppBase app{"hix"};
    TestDir scratch;
    const fs::path& dir = scratch.path;
};

// The place comes partly from the transform and partly from the draw call, so a font that ignored
// either would put its ink elsewhere. The target starts fully transparent, which lets callers take
// a non-zero alpha as ink.
platform::Bitmap drawn(const FontInst& font, const std::string& text) {
    platform::Bitmap target(260, 40, true, 0);
    framework::Graphics2D g(target);
    g.translate(3, 0);
    font.draw(g, 2.0, 5.0, framework::Utils::toUTF16(text));
    return target;
}

} // namespace

// Loads the same three layers from both formats and holds them against compileFont's own result,
// then compares the two fonts as drawn. The options below have to match the arguments in build, or
// the glyph data would differ for reasons unrelated to the files.
TEST_F(HixfontRoundTrip, BothFormatsReadBackWhatTheCompilerMade) {
    HIXFONT_NEEDS_FACE();
    const std::vector<std::string> layers = {
        "--layer", "shadow:dx=1,dy=2", "--layer", "outline:color=FF203040", "--layer", "fill:color=FFFFE080"};
    Built byte = build("byte", layers);
    Built text = build("text", layers);
    ASSERT_TRUE(byte.font && text.font);

    CompileOptions options;
    options.fontFile = kFace;
    options.pixelSize = 14;
    options.pointSize = 14;
    options.layers = {parseLayerSpec("shadow:dx=1,dy=2"), parseLayerSpec("outline:color=FF203040"),
                      parseLayerSpec("fill:color=FFFFE080")};
    // Covers 0x20 to 0x7E, 95 characters; with the two accented letters that makes 97. They go in
    // by ascending code, though build names the last two the other way round.
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        options.characters.push_back(c);
    }
    options.characters.push_back(u'\u00e9');
    options.characters.push_back(u'\u00f6');
    CompiledFont squareAtlases = compileFont(options);
    // The glyphs' places in the atlas depend on this setting: the text format is compared with
    // one-row atlases, the byte format with the default layout.
    options.oneRow = true;
    CompiledFont oneRowAtlases = compileFont(options);
    ASSERT_EQ(byte.manifest["characters"], squareAtlases.layers[0].glyphs.size());

    for (const Built* b : {&byte, &text}) {
        const CompiledFont& compiled = b == &byte ? squareAtlases : oneRowAtlases;
        const FontData& data = *b->font->data();
        EXPECT_EQ(b->font->getAscent(), compiled.ascent);
        EXPECT_EQ(b->font->getHeight(), compiled.height);
        EXPECT_EQ(b->font->getLineSpacing(), 0);
        ASSERT_EQ(data.layerList.size(), 3u);
        for (size_t l = 0; l < 3; ++l) {
            const framework::FontLayer& layer = *data.layerList[l];
            EXPECT_EQ(layer.mLayerName, compiled.layers[l].spec.name);
            EXPECT_EQ(static_cast<uint32_t>(layer.mColorMult), 0xFFFFFFFFu) << "colours lie in the atlases";
            for (const CompiledGlyph& g : compiled.layers[l].glyphs) {
                // at throws when the loaded font lacks the character, so a missing glyph fails the
                // test rather than passing unnoticed.
                const framework::CharData& glyph = layer.mCharData.at(g.code);
                EXPECT_EQ(glyph.mWidth, g.advance);
                EXPECT_EQ(glyph.mOffset.x, g.offsetX);
                EXPECT_EQ(glyph.mImageRect,
                          (platform::Rectangle{static_cast<double>(g.rect.x), static_cast<double>(g.rect.y),
                                               static_cast<double>(g.rect.width),
                                               static_cast<double>(g.rect.height)}))
                    << static_cast<int>(g.code);
            }
        }
    }
    EXPECT_EQ(byte.font->stringWidth(kSample), text.font->stringWidth(kSample));
    EXPECT_EQ(byte.font->stringImageWidth(kSample), text.font->stringImageWidth(kSample));
    // Two empty fonts would also agree on their widths; this rules that out.
    EXPECT_GT(byte.font->stringImageWidth(kSample), 100);
    platform::Bitmap fromByte = drawn(*byte.font, kSample);
    EXPECT_EQ(fromByte, drawn(*text.font, kSample)) << "the same picture from either format";
    // Likewise, two blank pictures would be equal, so one pixel inside the text has to hold ink.
    EXPECT_NE(fromByte.getPixel32(40, 15), 0u);
}

// With --atlas alpha the colour moves out of the picture and into the layer's multiplier. The test
// checks the multiplier in both formats, then follows one glyph from its white atlas pixels to the
// green ones on the target.
TEST_F(HixfontRoundTrip, AlphaAtlasesHoldWhiteGlyphsTintedByTheLayerColour) {
    HIXFONT_NEEDS_FACE();
    Built text = build("text", {"--atlas", "alpha", "--layer", "fill:color=FF00FF00"});
    Built byte = build("byte", {"--atlas", "alpha", "--layer", "fill:color=FF00FF00"});
    for (const Built* b : {&text, &byte}) {
        const framework::FontLayer& layer = *b->font->data()->layerList[0];
        EXPECT_EQ(static_cast<uint32_t>(layer.mColorMult), 0xFF00FF00u);
        EXPECT_EQ(b->manifest["layers"][0]["colorMult"], "FF00FF00");
        EXPECT_TRUE(b->manifest["layers"][0]["alphaOnly"]);
    }
    const framework::CharData& m = text.font->data()->layerList[0]->mCharData.at(u'M');
    ASSERT_TRUE(m.mImage);
    uint32_t strongest = 0;
    for (int y = 0; y < m.mImage->height(); ++y) {
        for (int x = 0; x < m.mImage->width(); ++x) {
            uint32_t p = m.mImage->pixels().getPixel32(x, y);
            // A fully transparent pixel may have any colour; one with some opacity has to be pure
            // white, so that multiplying by the layer colour gives exactly that colour.
            EXPECT_TRUE(p >> 24 == 0 || (p & 0x00FFFFFF) == 0x00FFFFFF) << std::hex << p;
            strongest = std::max(strongest, p >> 24);
        }
    }
    // At least one pixel is fully opaque, so the loop above did not pass on an empty glyph.
    EXPECT_EQ(strongest, 0xFFu);
    // Drawn at device x 3 + 2 and y 5: each glyph pixel comes out green at its own opacity.
    platform::Bitmap picture = drawn(*text.font, "M");
    // The glyph's own offset shifts it sideways from the drawing position. No such shift is needed
    // downwards, because its image starts at the line top.
    int left = 5 + static_cast<int>(m.mOffset.x);
    for (int y = 0; y < m.mImage->height(); ++y) {
        for (int x = 0; x < m.mImage->width(); ++x) {
            uint32_t want = m.mImage->pixels().getPixel32(x, y) >> 24;
            uint32_t got = picture.getPixel32(left + x, 5 + y);
            // Blending may round the opacity by one step. The colour is compared only where the
            // glyph has some opacity.
            EXPECT_NEAR(static_cast<int>(got >> 24), static_cast<int>(want), 1) << x << "," << y;
            EXPECT_TRUE(want == 0 || (got & 0x00FFFFFF) == 0x0000FF00) << std::hex << got;
        }
    }
}

// A narrow atlas of 64 pixels forces the glyphs onto several rows, which gives the checks on row
// positions something to test.
TEST_F(HixfontRoundTrip, LaidOutForTheGamesRules) {
    HIXFONT_NEEDS_FACE();
    Built byte = build("byte", {"--layer", "outline:width=2", "--layer", "fill", "--atlas-width", "64"});
    const FontData& data = *byte.font->data();
    int height = byte.manifest["height"];
    EXPECT_EQ(byte.manifest["ascent"], byte.font->getAscent()) << "lines stand one ascent apart";
    for (const auto& layer : data.layerList) {
        EXPECT_EQ(layer->mHeight, height) << "a real height, never 0";
        EXPECT_EQ(layer->mAscent, byte.manifest["ascent"]);
        for (const auto& [code, glyph] : layer->mCharData) {
            EXPECT_EQ(glyph.mWidth, data.layerList[0]->mCharData.at(code).mWidth)
                << "every layer advances alike";
            // A character without a picture has no rectangle to check, though its advance is still
            // compared above.
            if (glyph.mImage) {
                EXPECT_EQ(glyph.mImageRect.height, height) << static_cast<int>(code);
                // Atlas rows are as tall as the line, so a valid top is 0, height, 2 x height and
                // so on.
                EXPECT_EQ(static_cast<int>(glyph.mImageRect.y) % height, 0) << "glyphs start at the line top";
                EXPECT_LE(glyph.mImageRect.x + glyph.mImageRect.width, 64);
            }
        }
    }
}

} // namespace hixfont::test

namespace hixfont::test {
namespace {

// Rows of the picture that hold any ink: first and last; {-1, -1} when none.
std::pair<int, int> inkedRows(const platform::Bitmap& picture) {
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Any opacity above zero counts, so the faint edge pixels of smoothed glyphs are ink
            // too.
            if (picture.getPixel32(x, y) >> 24) {
                // The first row is set once, while the last is overwritten at each inked row: ink
                // in rows 7 to 15 gives {7, 15}. One inked pixel settles a row, hence the break.
                rows = {rows.first < 0 ? y : rows.first, y};
                break;
            }
        }
    }
    return rows;
}

} // namespace

TEST_F(HixfontRoundTrip, ASetBaselineAndLineHeightPlaceTheTextWhereTheCodeExpectsIt) {
    HIXFONT_NEEDS_FACE();
    // drawn() puts the line top at y 5: with the baseline 11 below it, "H" stands on row 15.
    Built set = build("byte", {"--baseline", "11", "--line-height", "13"});
    // The ascent follows --line-height, 13, and not the baseline, 11, since the ascent is the
    // distance between lines.
    EXPECT_EQ(set.manifest["ascent"], 13);
    EXPECT_EQ(set.font->getAscent(), 13);
    EXPECT_EQ(inkedRows(drawn(*set.font, "HH")).second, 15);
    // The face's own baseline (its ascender, 13 at 14 px) sits lower.
    Built own = build("text", {});
    // The last inked row is the line top plus the baseline less one: 5 + 13 - 1 = 17 here, and 5 +
    // 11 - 1 = 15 above.
    EXPECT_EQ(inkedRows(drawn(*own.font, "HH")).second, 17);

    // A baseline above the capitals' tops cuts them at the line top, and says which.
    CliRun low = run({"build", kFace, "--size", "14", "-o", dir.string(), "--name", "low", "--chars", "H",
                      "--no-ascii", "--baseline", "6"});
    // Cut glyphs are a warning and no failure: the exit code stays 0, and the message on the error
    // stream names the character by its code point.
    EXPECT_EQ(low.code, 0) << low.err;
    EXPECT_NE(low.err.find("U+0048 rises above the line top of --baseline 6"), std::string::npos) << low.err;
}

} // namespace hixfont::test
