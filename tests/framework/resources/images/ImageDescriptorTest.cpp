/*
 * Feeds ImageDescriptor with functions that return small bitmaps and checks the cels that
 * createData makes from them. One group of tests covers how the colour part and the alpha part are
 * joined, the other how the joined picture is cut into rows and columns. For the cutting tests a
 * pixel's colour is its own coordinates, so a cel's content shows where it was cut. Errors are
 * compared by their full text.
 */
#include "framework/resources/images/ImageDescriptor.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/resources/images/ImageData.h"

using framework::ImageData;
using framework::ImageDescriptor;
using framework::test::bitmapOf;
using framework::test::errorOf;
using platform::Bitmap;

namespace {

// The bitmap is captured by value and copied on each call, so the caller's own bitmap stays as it
// was.
ImageDescriptor::BitmapAsset assetOf(Bitmap b) {
    return [b] { return b; };
}

// A width x height picture whose pixel (x, y) is opaque with red x and green y.
Bitmap coordinates(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            b.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8);
        }
    }
    return b;
}

} // namespace

TEST(ImageDescriptor, WithoutPartsIsEmpty) {
    EXPECT_EQ(errorOf([] { ImageDescriptor().createData(); }), "Image is empty.");
}

TEST(ImageDescriptor, AlphaOnlyTurnsWhiteOnBlackIntoOpaqueWhiteOnTransparent) {
    // The empty first argument means there is no colour part. Red then becomes the opacity of
    // white: 0xFF stays opaque, and 0 gives a pixel that reads back as 0 in all channels.
    ImageDescriptor desc({}, assetOf(bitmapOf(2, 1, {0xFFFFFFFF, 0xFF000000})));
    auto data = desc.createData();
    ASSERT_EQ(data->cels.size(), 1u);
    EXPECT_EQ(data->cels[0].getPixel32(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(data->cels[0].getPixel32(1, 0), 0u);
}

TEST(ImageDescriptor, AlphaPartRedReplacesTheColourAlphaOverItsArea) {
    Bitmap colour = bitmapOf(3, 1, {0x20102030, 0xFF102030, 0x40102030});
    // The two pixels share red 0x80 but differ in green and blue, which must not matter. The alpha
    // picture is one column narrower than the colour, so the third pixel keeps its own alpha of
    // 0x40.
    Bitmap alpha = bitmapOf(2, 1, {0xFF80FFFF, 0xFF800000});
    auto data = ImageDescriptor(assetOf(colour), assetOf(alpha)).createData();
    const Bitmap& cel = data->cels[0];
    // The colour's alpha of 0x20 is replaced by 0x80, not multiplied with it.
    EXPECT_EQ(cel.getPixel32(0, 0) >> 24, 0x80u);
    EXPECT_EQ(cel.getPixel32(1, 0) >> 24, 0x80u);
    EXPECT_EQ(cel.getPixel32(2, 0) >> 24, 0x40u);
    // The colour channels may be off by one from rounding when the alpha changes.
    EXPECT_NEAR(static_cast<int>(cel.getPixel32(1, 0) & 0xFF), 0x30, 1);
}

TEST(ImageDescriptor, SheetIsCutRowByRow) {
    // 4 rows and 5 columns of 2 x 3 cels.
    auto data = ImageDescriptor(assetOf(coordinates(10, 12)), {}, 4, 5).createData();
    EXPECT_EQ(data->rows, 4);
    EXPECT_EQ(data->cols, 5);
    EXPECT_EQ(data->celWidth, 2);
    EXPECT_EQ(data->celHeight, 3);
    ASSERT_EQ(data->cels.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Bitmap& cel = data->cels[i];
        ASSERT_EQ(cel.width(), 2);
        ASSERT_EQ(cel.height(), 3);
        int col = i % 5;
        int row = i / 5;
        // Reads the last pixel of each cel. For i = 7 that is column 2 and row 1, so red is 2 * 2
        // + 1 = 5 and green is 1 * 3 + 2 = 5.
        EXPECT_EQ(cel.getPixel32(1, 2), 0xFF000000u | (col * 2u + 1) << 16 | (row * 3u + 2) << 8) << i;
    }
}

TEST(ImageDescriptor, FractionalCelsTileTheImageAtFlooredEdges) {
    // 10 / 3 = 3.33...: columns start at 0, 3 and 6; 7 / 2 = 3.5: rows start at 0 and 3.
    auto data = ImageDescriptor(assetOf(coordinates(10, 7)), {}, 2, 3).createData();
    EXPECT_DOUBLE_EQ(data->celWidth, 10.0 / 3);
    EXPECT_DOUBLE_EQ(data->celHeight, 3.5);
    // The edges are floored, not the sizes: columns end at 3, 6 and 10, so the last one is wider
    // and no pixel is lost. Rows end at 3 and 7 in the same way.
    int widths[] = {3, 3, 4};
    int lefts[] = {0, 3, 6};
    int heights[] = {3, 4};
    int tops[] = {0, 3};
    for (int i = 0; i < 6; ++i) {
        const Bitmap& cel = data->cels[i];
        EXPECT_EQ(cel.width(), widths[i % 3]) << i;
        EXPECT_EQ(cel.height(), heights[i / 3]) << i;
        EXPECT_EQ(cel.getPixel32(0, 0),
                  0xFF000000u | uint32_t(lefts[i % 3]) << 16 | uint32_t(tops[i / 3]) << 8);
    }
}

TEST(ImageDescriptor, RefusesMoreCelsThanPixelsAndPassesDecodeErrorsOn) {
    Bitmap picture(4, 2);
    // Five columns over 4 pixels would leave a cel less than one pixel wide. Zero rows, below, are
    // refused with the same message.
    EXPECT_EQ(errorOf([&] { ImageDescriptor(assetOf(picture), {}, 1, 5).createData(); }),
              "Image of 4 x 2 pixels cannot be cut into 1 rows and 5 columns.");
    EXPECT_EQ(errorOf([&] { ImageDescriptor(assetOf(picture), {}, 0, 1).createData(); }),
              "Image of 4 x 2 pixels cannot be cut into 0 rows and 1 columns.");
    // The descriptor is made outside errorOf, so the picture function may not run before
    // createData. Its error then comes through with the text unchanged.
    ImageDescriptor broken([]() -> Bitmap { throw platform::Error("IMAGE_X: cannot decode picture"); });
    EXPECT_EQ(errorOf([&] { broken.createData(); }), "IMAGE_X: cannot decode picture");
}

TEST(ImageData, MadeDirectlyHoldsOneCel) {
    ImageData data(Bitmap(3, 2));
    ASSERT_EQ(data.cels.size(), 1u);
    EXPECT_EQ(data.cels[0].width(), 3);
    EXPECT_EQ(data.toString(), "Data [1x1, Bitmap 3x2]");
    // Data made without a bitmap also has one cel, which lets an ImageInst be built on it.
    EXPECT_EQ(ImageData().cels.size(), 1u);
}
