/*
 * Checks how a ByteFontDescriptor turns the bytes of a binary font into FontData, with glyph
 * images cut from an atlas picture. Helpers write fonts field by field from records, so a test can
 * state a valid font briefly or spoil one value. Fonts are registered under an id and requested
 * through the font manager, which builds the data on the first request and shares it afterwards.
 * Damaged, truncated and random input must end in an error that names the font or the image and
 * leave no data stored.
 */
#include "framework/resources/fonts/ByteFontDescriptor.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

#include "platform/Bytes.h"

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"

using framework::ByteFontDescriptor;
using framework::FontData;
using framework::FontInst;
using framework::ImageDescriptor;
using framework::test::errorOf;
using platform::Bitmap;

namespace {

// Bytes of the binary font format, written field by field as the format lays them out.
struct GlyphEntry {
    int32_t code, x, y, width, height, offsetX, offsetY, advance;
};

// One layer as written to the file: two length-prefixed texts, eight integers, then the glyph
// entries. With the default texts it takes 2 + 11 + 2 + 4 + 32 = 51 bytes before its glyphs, so in
// the first layer the table size lies at byte 55 and the first glyph code at byte 59, the
// positions the damage messages quote.
struct LayerRecord {
    std::string imageId = "IMAGE_ATLAS";
    std::string name = "Main";
    int32_t ascent = 12;
    int32_t ascentPadding = 1;
    int32_t colorAdd = 0x01020304;
    int32_t colorMult = static_cast<int32_t>(0xFF00FF00);
    int32_t defaultHeight = 9;
    int32_t height = 14;
    int32_t lineSpacingOffset = 2;
    // One more than the code of the last glyph entry, not the number of entries. It is written as
    // given and not derived from glyphs, so tests can make the two disagree.
    int32_t tableSize = 0;
    std::vector<GlyphEntry> glyphs;
};

// The layer count is passed apart from the layers so that a header can promise more layers than
// follow.
std::vector<uint8_t> fontBytes(int32_t pointSize, int32_t layerCount,
                               const std::vector<LayerRecord>& layers) {
    platform::ByteWriter w;
    w.writeInt(pointSize);
    w.writeInt(layerCount);
    for (const LayerRecord& l : layers) {
        w.writeUTF(l.imageId);
        w.writeUTF(l.name);
        // The order of this list is the order in the file; moving a value shifts what the reader
        // takes for each field.
        for (int32_t v : {l.ascent, l.ascentPadding, l.colorAdd, l.colorMult, l.defaultHeight, l.height,
                          l.lineSpacingOffset, l.tableSize}) {
            w.writeInt(v);
        }
        for (const GlyphEntry& g : l.glyphs) {
            for (int32_t v : {g.code, g.x, g.y, g.width, g.height, g.offsetX, g.offsetY, g.advance}) {
                w.writeInt(v);
            }
        }
    }
    return w.take();
}

std::vector<uint8_t> fontBytes(const std::vector<LayerRecord>& layers) {
    return fontBytes(16, static_cast<int32_t>(layers.size()), layers);
}

// A 16 x 8 atlas whose pixel (x, y) is opaque with red x * 16 and green y * 16.
Bitmap atlas() {
    Bitmap b(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The largest values are 15 * 16 = 240 and 7 * 16 = 112, so each channel fits its byte
            // and no two pixels are equal. A glyph cut from the wrong place therefore shows.
            b.setPixel32(
                x, y, 0xFF000000u | static_cast<uint32_t>(x * 16) << 16 | static_cast<uint32_t>(y * 16) << 8);
        }
    }
    return b;
}

// Layer "Main": @ (64) of negative height; A (65) 3 x 4 at (2, 1) with offsets (1, 5) and advance
// 4; B (66) of width 0 and advance 6; C (67) at (14, 6) 4 x 4, partly outside the atlas.
LayerRecord mainLayer() {
    LayerRecord l;
    // The last glyph has code 67, so the table ends at 68.
    l.tableSize = 68;
    l.glyphs = {{64, 1, 1, 4, -2, 0, 0, 3},
                {65, 2, 1, 3, 4, 1, 5, 4},
                {66, 0, 0, 0, 7, 0, 0, 6},
                {67, 14, 6, 4, 4, 0, 0, 5}};
    return l;
}

struct ByteFontFixture : ::testing::Test, hixtest::AppFixture {
    ByteFontFixture() {
        startUp();
        // The descriptor's lambda holds its own copy of the bitmap, because it may run long after
        // this constructor has returned.
        Bitmap a = atlas();
        app->imageManager().addDescriptor("IMAGE_ATLAS",
                                          std::make_shared<ImageDescriptor>([a] { return a; }));
    }
    void addFont(const std::string& id, std::vector<uint8_t> bytes) {
        app->fontManager().addDescriptor(id, std::make_shared<ByteFontDescriptor>(std::move(bytes)));
    }
    std::shared_ptr<FontData> dataOf(const std::string& id) {
        // The cast gives null when nothing is stored under the id or when what is stored is not
        // font data, which is how the tests see that a failed build left nothing behind.
        return std::dynamic_pointer_cast<FontData>(app->resourceManager().getResource(id));
    }
};

} // namespace

TEST_F(ByteFontFixture, ReadsEveryFieldAndCutsGlyphsFromTheAtlas) {
    LayerRecord second = mainLayer();
    // The second layer differs in its ascent and has a height of 0, which brings in the fallback
    // to the atlas height and lets the checks at the end tell the layers apart.
    second.name = "Shadow";
    second.ascent = 15;
    second.height = 0;
    addFont("FONT_TWO", fontBytes({mainLayer(), second}));
    std::shared_ptr<FontInst> font = app->fontManager().getFontInst("FONT_TWO");
    const FontData& data = *font->data();
    EXPECT_EQ(data.mPointSize, 16);
    ASSERT_EQ(data.layerList.size(), 2u);
    EXPECT_TRUE(data.layerMap.empty());

    const framework::FontLayer& layer = *data.layerList[0];
    EXPECT_EQ(layer.mLayerName, "Main");
    EXPECT_EQ(layer.mAscent, 12);
    EXPECT_EQ(layer.mAscentPadding, 1);
    EXPECT_EQ(layer.mColorAdd, 0x01020304);
    EXPECT_EQ(layer.mColorMult, static_cast<int32_t>(0xFF00FF00));
    EXPECT_EQ(layer.mDefaultHeight, 9);
    EXPECT_EQ(layer.mHeight, 14);
    EXPECT_EQ(layer.mLineSpacingOffset, 2);
    EXPECT_TRUE(layer.mImageId.empty());
    ASSERT_TRUE(layer.mImage);
    ASSERT_EQ(layer.mCharData.size(), 4u);

    const framework::CharData& a = layer.mCharData.at(65);
    // The code serves as the key of the map; the field of the same meaning keeps -1.
    EXPECT_EQ(a.mCharCode, -1);
    EXPECT_EQ(a.mImageRect, (platform::Rectangle{2, 1, 3, 4}));
    EXPECT_EQ(a.mOffset.x, 1);
    EXPECT_EQ(a.mOffset.y, 5);
    EXPECT_EQ(a.mWidth, 4);
    ASSERT_TRUE(a.mImage);
    EXPECT_EQ(a.mImage->width(), 3);
    EXPECT_EQ(a.mImage->height(), 4);
    Bitmap expected(3, 4, true, 0);
    expected.copyPixels(atlas(), {2, 1, 3, 4}, 0, 0);
    EXPECT_EQ(a.mImage->pixels(), expected);

    EXPECT_FALSE(layer.mCharData.at(64).mImage) << "a size below 0 is no image";
    EXPECT_FALSE(layer.mCharData.at(66).mImage) << "no pixels, but its advance";
    // B advances 6 and @ advances 3; both count although neither has an image.
    EXPECT_EQ(font->stringWidth("B@"), 9);

    const Bitmap& c = layer.mCharData.at(67).mImage->pixels();
    // C starts at (14, 6), so its pixel (1, 1) is the atlas's last one, (15, 7). One step right or
    // down would need column 16 or row 8, which do not exist.
    EXPECT_EQ(c.getPixel32(1, 1), atlas().getPixel32(15, 7));
    EXPECT_EQ(c.getPixel32(2, 1), 0u) << "outside the atlas stays transparent";
    EXPECT_EQ(c.getPixel32(1, 2), 0u);

    // The font reports the larger value of its layers: ascent 15 over 12, and height 14 over the 8
    // taken from the atlas.
    EXPECT_EQ(font->getAscent(), 15);
    EXPECT_EQ(font->getHeight(), 14);
    EXPECT_EQ(data.layerList[1]->height(), 8) << "height 0 is the atlas height";
}

TEST_F(ByteFontFixture, GlyphEntriesRunUntilTheCodeBeforeTheTableSize) {
    LayerRecord first;
    // Codes may have gaps. Two entries are read here, and the second ends the table because 4 is 5
    // - 1.
    first.tableSize = 5;
    first.glyphs = {{2, 0, 0, 1, 1, 0, 0, 3}, {4, 1, 0, 1, 1, 0, 0, 7}};
    LayerRecord empty;
    empty.name = "Empty";
    // A table size of 0 or less means no entries at all; the next layer starts directly after it.
    empty.tableSize = -3;
    LayerRecord last;
    last.name = "Last";
    last.tableSize = 1;
    last.glyphs = {{0, 0, 0, 2, 2, 0, 0, 9}};
    addFont("FONT_TABLES", fontBytes({first, empty, last}));
    auto font = app->fontManager().getFontInst("FONT_TABLES");
    const auto& layers = font->data()->layerList;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->mCharData.size(), 2u);
    EXPECT_EQ(layers[0]->mCharData.at(4).mWidth, 7);
    EXPECT_TRUE(layers[1]->mCharData.empty());
    // A reader that took one entry too many or too few would be out of step here and find neither
    // this name nor the glyph below.
    EXPECT_EQ(layers[2]->mLayerName, "Last");
    EXPECT_EQ(layers[2]->mCharData.at(0).mWidth, 9);
}

TEST_F(ByteFontFixture, DataIsBuiltOnceAndStoredUnderTheId) {
    addFont("FONT_ONE", fontBytes({mainLayer()}));
    auto first = app->fontManager().getFontInst("FONT_ONE");
    auto second = app->fontManager().getFontInst("FONT_ONE");
    EXPECT_NE(first, second) << "a new instance per request";
    EXPECT_EQ(first->data(), second->data());
    EXPECT_EQ(dataOf("FONT_ONE"), first->data());
    EXPECT_EQ(first->scale(), 1);
    EXPECT_EQ(first->colorTransform(), platform::ColorTransform());
}

TEST_F(ByteFontFixture, IdsWithoutAFontAreNotLoaded) {
    EXPECT_EQ(errorOf([&] { app->fontManager().getFontInst("FONT_NONE"); }),
              "Font 'FONT_NONE' is not loaded.");
    // The id exists but holds an image, which counts as no font.
    EXPECT_EQ(errorOf([&] { app->fontManager().getFontInst("IMAGE_ATLAS"); }),
              "Font 'IMAGE_ATLAS' is not loaded.");
}

// A glyph rectangle may reach beyond its atlas on every side: the glyph takes what the atlas holds
// and stays transparent elsewhere.
TEST_F(ByteFontFixture, AGlyphLargerThanItsAtlasIsCutWithTheRestTransparent) {
    LayerRecord layer;
    layer.tableSize = 66;
    layer.glyphs = {{65, -2, -1, 20, 10, 0, 0, 20}};
    addFont("FONT_WIDE", fontBytes({layer}));
    const framework::CharData& a =
        app->fontManager().getFontInst("FONT_WIDE")->data()->layerList[0]->mCharData.at(65);
    ASSERT_TRUE(a.mImage);
    const Bitmap& pixels = a.mImage->pixels();
    ASSERT_EQ(pixels.width(), 20);
    ASSERT_EQ(pixels.height(), 10);
    const Bitmap source = atlas();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The rectangle starts at (-2, -1), so atlas pixel (0, 0) lands on (2, 1). The 16 x 8
            // atlas then fills columns 2 to 17 and rows 1 to 8 of the 20 x 10 glyph.
            const bool inside = x >= 2 && x < 18 && y >= 1 && y < 9;
            EXPECT_EQ(pixels.getPixel32(x, y), inside ? source.getPixel32(x - 2, y - 1) : 0u)
                << x << ", " << y;
        }
    }
}

TEST_F(ByteFontFixture, MissingAtlasPassesTheImageErrorAndStoresNothing) {
    LayerRecord layer = mainLayer();
    layer.imageId = "IMAGE_LATER";
    addFont("FONT_LATER", fontBytes({layer}));
    EXPECT_EQ(errorOf([&] { app->fontManager().getFontInst("FONT_LATER"); }),
              "Image 'IMAGE_LATER' is not loaded.");
    EXPECT_FALSE(dataOf("FONT_LATER"));
    Bitmap a = atlas();
    app->imageManager().addDescriptor("IMAGE_LATER", std::make_shared<ImageDescriptor>([a] { return a; }));
    // The same request now succeeds without a call to retry: an atlas that is merely absent,
    // unlike damaged bytes, is not remembered as a failure of the font.
    EXPECT_EQ(app->fontManager().getFontInst("FONT_LATER")->data()->layerList.size(), 1u);
}

TEST_F(ByteFontFixture, DamagedBytesNameTheFontAndWhatIsWrong) {
    std::vector<uint8_t> whole = fontBytes({mainLayer()});
    auto cut = [&](size_t n) { return std::vector<uint8_t>(whole.begin(), whole.begin() + n); };
    auto withGlyph = [](GlyphEntry g, int32_t tableSize) {
        LayerRecord l;
        l.tableSize = tableSize;
        l.glyphs = {g};
        return fontBytes({l});
    };
    LayerRecord tooMany = mainLayer();
    // The codes run from 0 to 65534, so the table size is valid, and each glyph is as large as the
    // whole atlas, 16 x 8 = 128 pixels. None is too large alone; it is the sum that passes 4 * 128
    // = 512, at the fifth glyph.
    tooMany.tableSize = 65535;
    tooMany.glyphs.clear();
    for (int32_t code = 0; code < 65535; ++code) {
        tooMany.glyphs.push_back({code, 0, 0, 16, 8, 0, 0, 1});
    }
    struct Case {
        std::vector<uint8_t> bytes;
        std::string detail;
    };
    // Cutting at 9 leaves half of the image id's length, while 12 leaves the length and two
    // letters, so that error points back to byte 8 where the text began. The INT32_MAX count must
    // fail on the missing second layer. The 40000 x 1 glyph also exceeds 512 pixels, so its
    // message shows that the side limit is reported first.
    const Case cases[] = {
        {cut(0), "the bytes end at byte 0 before the point size"},
        {cut(6), "the bytes end at byte 6 before the layer count"},
        {cut(9), "the bytes end at byte 9 before the layer image id"},
        {cut(12), "the bytes end inside the layer image id at byte 8"},
        {cut(whole.size() - 1), "before the glyph width"},
        {fontBytes(16, INT32_MAX, {mainLayer()}), "before the layer image id"},
        {withGlyph({-1, 0, 0, 1, 1, 0, 0, 1}, 1),
         "glyph code -1 of layer 0 at byte 59 is outside 0 to 65535"},
        {withGlyph({65536, 0, 0, 1, 1, 0, 0, 1}, 65536), "glyph code 65536"},
        {withGlyph({1, 0, 0, 1, 1, 0, 0, 1}, 65537), "table size 65537 of layer 0 at byte 55 exceeds 65536"},
        {withGlyph({3, 0, 0, 30000, 30000, 0, 0, 1}, 4),
         "would hold more than 4 times the pixels of their atlas"},
        {withGlyph({3, 0, 0, 40000, 1, 0, 0, 1}, 4),
         "glyph 3 of layer 'Main' is 40000 x 1 pixels, beyond the 32768 pixels a bitmap may have on a side"},
        {fontBytes({tooMany}), "would hold more than 4 times the pixels of their atlas"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new id per case, because a failure is remembered under its id and would answer for the
        // next case.
        std::string id = "FONT_BAD" + std::to_string(n++);
        addFont(id, c.bytes);
        std::string message = errorOf([&] { app->fontManager().getFontInst(id); });
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(message.rfind("Font '" + id + "' is damaged: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.detail), std::string::npos) << message;
        EXPECT_FALSE(dataOf(id)) << id;
    }
}

// Every prefix of a good font, and good fonts with random bytes changed, and random bytes: each
// reads or fails with an Error naming the font; none crashes or allocates beyond its bounds.
TEST_F(ByteFontFixture, FuzzedBytesFailCleanly) {
    LayerRecord second = mainLayer();
    // A fifth glyph with code 100 and a negative offset makes the two layers differ in length and
    // gives the text drawn below something in the second layer alone.
    second.glyphs.push_back({100, 1, 1, 5, 5, -2, 0, 3});
    second.tableSize = 101;
    std::vector<uint8_t> good = fontBytes({mainLayer(), second});
    // The fixed seed, used without library distributions, yields the same inputs on each run, so a
    // failing id can be reproduced.
    std::mt19937 rng(1234);
    std::vector<std::vector<uint8_t>> inputs;
    // Starts with the empty input and stops one byte short of the whole font.
    for (size_t n = 0; n < good.size(); ++n) {
        inputs.emplace_back(good.begin(), good.begin() + n);
    }
    for (int i = 0; i < 1500; ++i) {
        std::vector<uint8_t> bytes = good;
        int changes = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < changes; ++k) {
            bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
        }
        inputs.push_back(std::move(bytes));
    }
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> bytes(rng() % 200);
        for (uint8_t& b : bytes) {
            // About three bytes in four are zero. Purely random integers would nearly always be
            // huge and end the reading at the first length or count.
            b = static_cast<uint8_t>(rng() % 4 == 0 ? rng() : 0);
        }
        inputs.push_back(std::move(bytes));
    }
    int read = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::string id = "FONT_FUZZ" + std::to_string(i);
        addFont(id, inputs[i]);
        try {
            auto font = app->fontManager().getFontInst(id);
            // Reading alone is not enough: measuring text makes the font use what it read. The
            // last character is 'd', code 100, the glyph added above.
            font->stringImageWidth(u"ABC\u0064");
            ++read;
        } catch (const platform::Error& e) {
            std::string message = e.what();
            // A changed byte may fall into the atlas id, and the error then names the missing
            // image instead of the font. An exception of another type is not caught here and fails
            // the test.
            bool named = message.find("'" + id + "'") != std::string::npos || message.find("Image '") == 0;
            EXPECT_TRUE(named) << message;
        }
    }
    // Both bounds matter: if no input were readable, or all were, the loop would have exercised
    // only one of its two paths.
    EXPECT_GT(read, 0) << "some changes leave a readable font";
    EXPECT_LT(read, static_cast<int>(inputs.size()));
}
