/*
 * Runs font descriptions written in the command language through TXTFontDescriptor and checks the
 * FontData that comes out. The fixture starts an application, registers the description together
 * with its pictures under one id, and asks the font manager for the font. The tests then look at
 * layer settings, glyph rectangles and single pixels, whose colours encode their place in the
 * source picture. Others cover how the image name selects alpha or colour treatment, and which
 * message a faulty description raises. The id is used again and again, so loops clear the resource
 * before each build.
 */
#include "framework/resources/fonts/TXTFontDescriptor.h"

#include <gtest/gtest.h>

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/FontManager.h"

using framework::FontData;
using framework::TXTFontDescriptor;
using framework::test::errorOf;
using platform::Bitmap;

namespace {

// A 6 x 4 picture whose pixel (x, y) is opaque with red 0x40 + x * 16, green y * 16 and blue 0x99.
Bitmap picture() {
    Bitmap b(6, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            b.setPixel32(x, y,
                         0xFF000099u | static_cast<uint32_t>(0x40 + x * 16) << 16 |
                             static_cast<uint32_t>(y * 16) << 8);
        }
    }
    return b;
}

// The function holds its own copy of the bitmap and returns a further copy per call, so a build
// that changes its picture cannot affect another.
TXTFontDescriptor::BitmapAsset asset(Bitmap b = picture()) {
    return [b] { return b; };
}

// Written by hand in the command language: an alpha layer, then a colour layer.
const char* const kDescription = R"(# The title font
SetDefaultPointSize 16;
CreateLayer Main;
LayerSetImage Main 'fonts/_title';
LayerSetAscent Main 14;LayerSetAscentPadding Main 2;
LayerSetLineSpacingOffset Main 1;
 # spaces before a hash make a comment too
LayerSetPointSize Main 15;
LayerSetColorMult Main 4278255360;
Define Chars (' ' A "'" \\);
LayerSetImageMap Main Chars ((0 0 0 0) (1 1 3 2) (4 0 4 4) (0,0,1,1));
LayerSetCharWidths Main Chars (4 5.5 3 2);
LayerSetCharOffsets Main Chars ((0 0) (1 -1) (0 0) (0 0));
LayerSetKerningPairs Main (AV 'A ') (-1 2);
CreateLayer Shadow;
LayerSetImage Shadow shadow_layer;
LayerSetColorMult Shadow -1;
LayerSetImageMap Shadow (A) ((0 0 2 2));
LayerSetCharWidths Shadow (A) (5.5);
)";

struct TXTFontFixture : ::testing::Test, hixtest::AppFixture {
    TXTFontFixture() { startUp(); }
    // The pictures are given in the order of the layers, the first for layer 0. A fault in the
    // description surfaces as an exception from this call.
    std::shared_ptr<FontData> build(const std::string& text,
                                    std::vector<TXTFontDescriptor::BitmapAsset> assets) {
        app->fontManager().addDescriptor("FONT_T",
                                         std::make_shared<TXTFontDescriptor>(text, std::move(assets)));
        return app->fontManager().getFontInst("FONT_T")->data();
    }
};

} // namespace

TEST_F(TXTFontFixture, RunsTheCommandsAndCutsGlyphsFromEachLayersPicture) {
    auto data = build(kDescription, {asset(), asset()});
    EXPECT_EQ(data->mPointSize, 16);
    ASSERT_EQ(data->layerList.size(), 2u);
    ASSERT_EQ(data->layerMap.size(), 2u);
    const framework::FontLayer& main = *data->layerList[0];
    // The map by name points at the very layer the list holds, not at a copy.
    EXPECT_EQ(data->layerMap.at("Main"), &main);
    EXPECT_EQ(main.mImageId, "fonts/_title");
    EXPECT_EQ(main.mAscent, 14);
    EXPECT_EQ(main.mAscentPadding, 2);
    EXPECT_EQ(main.mLineSpacingOffset, 1);
    EXPECT_EQ(main.mPointSize, 15);
    // The unsigned number in the text is kept as the signed value with the same 32 bits.
    EXPECT_EQ(main.mColorMult, static_cast<int32_t>(0xFF00FF00));
    // No command in the description sets a height, so it is taken from the picture.
    EXPECT_EQ(main.mHeight, 4) << "the picture's height";
    // The layer holds no picture of its own after the build; the glyphs have their own cut images.
    EXPECT_FALSE(main.mImage);

    const framework::CharData& a = main.mCharData.at(u'A');
    EXPECT_EQ(a.mImageRect, (platform::Rectangle{1, 1, 3, 2}));
    EXPECT_EQ(a.mWidth, 5.5);
    EXPECT_EQ(a.mOffset.x, 1);
    EXPECT_EQ(a.mOffset.y, -1);
    // Kerning is stored with the first character of a pair and looked up by the second: AV gives
    // -1, and A followed by a space gives 2.
    EXPECT_EQ(a.mKerningOffsets.at(u'V'), -1);
    EXPECT_EQ(a.mKerningOffsets.at(u' '), 2);
    ASSERT_TRUE(a.mImage);
    // The alpha picture's red is the opacity of white glyphs.
    EXPECT_EQ(a.mImage->pixels().getPixel32(0, 0), 0x50FFFFFFu);
    EXPECT_EQ(a.mImage->pixels().getPixel32(2, 1), 0x70FFFFFFu);

    const framework::CharData& quote = main.mCharData.at(u'\'');
    EXPECT_EQ(quote.mWidth, 3);
    ASSERT_TRUE(quote.mImage);
    // Glyph column 1 is picture column 5, the last one, with red 0x40 + 80 = 0x90. Column 2 would
    // be picture column 6, which does not exist.
    EXPECT_EQ(quote.mImage->pixels().getPixel32(1, 0), 0x90FFFFFFu);
    EXPECT_EQ(quote.mImage->pixels().getPixel32(2, 0), 0xFFFFFFFFu)
        << "outside the picture stays opaque white";
    EXPECT_EQ(main.mCharData.at(u'\\').mWidth, 2) << "an escaped backslash is a backslash first";
    // An empty rectangle yields no image, though the entry and its width are there.
    EXPECT_FALSE(main.mCharData.at(u' ').mImage);

    const framework::FontLayer& shadow = *data->layerList[1];
    EXPECT_EQ(shadow.mColorMult, -1);
    ASSERT_TRUE(shadow.mCharData.at(u'A').mImage);
    EXPECT_EQ(shadow.mCharData.at(u'A').mImage->pixels().getPixel32(1, 1), picture().getPixel32(1, 1))
        << "a colour picture keeps its own pixels";
}

// A glyph rectangle may reach beyond its picture on every side: the glyph takes what the picture
// holds and stays opaque white elsewhere.
TEST_F(TXTFontFixture, AGlyphLargerThanItsPictureIsCutWithTheRestOpaqueWhite) {
    // The rectangle starts one column left of the picture and two rows above it, and is 8 x 7 in
    // size. The 6 x 4 picture therefore lands at glyph columns 1 to 6 and rows 2 to 5, leaving one
    // spare column on the right and one spare row at the bottom.
    auto data = build("CreateLayer M;LayerSetImage M m;LayerSetImageMap M (A) ((-1 -2 8 7));", {asset()});
    const framework::CharData& a = data->layerList[0]->mCharData.at(u'A');
    ASSERT_TRUE(a.mImage);
    const Bitmap& pixels = a.mImage->pixels();
    ASSERT_EQ(pixels.width(), 8);
    ASSERT_EQ(pixels.height(), 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x < 7 && y >= 2 && y < 6;
            EXPECT_EQ(pixels.getPixel32(x, y), inside ? picture().getPixel32(x - 1, y - 2) : 0xFFFFFFFFu)
                << x << ", " << y;
        }
    }
}

TEST_F(TXTFontFixture, EveryCodeUpToTheHighestHasAGlyphAfterTheBuild) {
    auto data =
        build("CreateLayer M;LayerSetImage M m;LayerSetImageMap M (' ' A) ((0 0 1 1) (1 0 1 1));", {asset()});
    const auto& table = data->layerList[0]->mCharData;
    // 'A' is code 65, so the table runs from 0 to 65. The codes the description does not mention
    // get entries without an image.
    EXPECT_EQ(table.size(), 66u);
    int withImage = 0;
    for (const auto& [code, glyph] : table) {
        withImage += glyph.mImage ? 1 : 0;
    }
    EXPECT_EQ(withImage, 2);
}

TEST_F(TXTFontFixture, FileNamesWithALeadingOrTrailingUnderscoreAreAlphaPictures) {
    struct Case {
        std::string name;
        bool alpha;
    };
    // The directory does not count: "dir_x/_font" is alpha for its last part, while
    // "fonts/my_font" is not. An underscore inside the name has no effect, and "a_b_" is expected
    // to keep its colours although it ends with one.
    for (const Case& c :
         {Case{"_font", true}, Case{"font_", true}, Case{"dir_x/_font", true}, Case{"my_font", false},
          Case{"fonts/my_font", false}, Case{"font", false}, Case{"a_b_", false}}) {
        // Clears what the previous name left under the id, so that the pixel read below comes from
        // this case.
        app->resourceManager().setResource("FONT_T", nullptr);
        auto data = build(
            "CreateLayer M;LayerSetImage M '" + c.name + "';LayerSetImageMap M (A) ((0 0 1 1));", {asset()});
        uint32_t pixel = data->layerList[0]->mCharData.at(u'A').mImage->pixels().getPixel32(0, 0);
        // Pixel (0, 0) has red 0x40, which becomes the opacity of white in an alpha picture.
        EXPECT_EQ(pixel, c.alpha ? 0x40FFFFFFu : picture().getPixel32(0, 0)) << c.name;
    }
}

TEST_F(TXTFontFixture, FaultsOfTheDescription) {
    struct Case {
        std::string text;
        std::string error;
    };
    // A valid start, so that the error comes from the command appended to it. Cases without it
    // test the parser or the layer checks themselves.
    const std::string layer = "CreateLayer M;LayerSetImage M m;";
    // The colour multiplier accepts signed and unsigned 32-bit values, and 4294967296 is one above
    // the larger limit. The case with layer N fails because build is given a single picture for
    // two layers. The 300 x 300 glyph needs 90000 pixels, far more than 4 times the 24 of the
    // picture.
    const Case cases[] = {
        {"Frobnicate x;", "No command mapped to 'Frobnicate'"},
        {layer + "LayerSetCharWidths M;", "Unable to lookup list using element null"},
        {layer + "Define W w;LayerSetCharWidths M (a) W;", "Unable to lookup list using element w"},
        {"CreateLayer (M", "Unterminated List."},
        {"LayerSetAscent X 1;",
         "Font 'FONT_T' is damaged: LayerSetAscent names layer 'X', which no CreateLayer made"},
        {layer + "LayerSetCharWidths M Nope (1);", "names the list 'Nope', which no Define made"},
        {layer + "LayerSetCharWidths M (a b) (1);", "LayerSetCharWidths has 2 characters but only 1 values"},
        {layer + "LayerSetCharWidths M (() a) (1 2);", "LayerSetCharWidths needs a character, not []"},
        {layer + "LayerSetImageMap M (a) ((1 2 3));", "needs a list of 4 numbers, not [1,2,3]"},
        {layer + "LayerSetAscent M 1x;", "LayerSetAscent needs a number, not 1x"},
        {layer + "LayerSetAscent M nan;", "LayerSetAscent needs a number, not nan"},
        {layer + "LayerSetAscent M;", "LayerSetAscent needs a number, not null"},
        {layer + "LayerSetColorMult M 4294967296;", "from -2147483648 to 4294967295, not 4294967296"},
        {layer + "LayerSetColorMult M 0.5;", "not 0.5"},
        {layer + "Define;", "Define needs a name as argument 1, not null"},
        {layer + "Define X;", "Define X has no value"},
        {"(a) b;", "a command starts with the list [a] instead of its name"},
        {"CreateLayer M;", "layer 'M' has no LayerSetImage"},
        {layer + "CreateLayer N;LayerSetImage N n;", "layer 'N' (layer 1) has no picture: 1 given"},
        {layer + "LayerSetImageMap M (a) ((0 0 300 300));",
         "would hold more than 4 times the pixels of their atlas"},
    };
    for (const Case& c : cases) {
        // The check at the end of the loop looks for a font under this id, so one left by an
        // earlier case has to be gone.
        app->resourceManager().setResource("FONT_T", nullptr);
        std::string message = errorOf([&] { build(c.text, {asset()}); });
        // Only a part of the message is compared, so most cases leave out the font and layer named
        // around it.
        EXPECT_NE(message.find(c.error), std::string::npos) << c.text << "\n" << message;
        // A failed build must not leave a half-built font registered under its id.
        EXPECT_FALSE(std::dynamic_pointer_cast<FontData>(app->resourceManager().getResource("FONT_T")))
            << c.text;
    }
}

TEST_F(TXTFontFixture, EmptyCommandsAreSkipped) {
    // Covers empty commands at the start, between others and at the end, also one made of a single
    // space.
    auto data = build(";;CreateLayer M;; LayerSetImage M m; ;", {asset()});
    EXPECT_EQ(data->layerList.size(), 1u);
}
