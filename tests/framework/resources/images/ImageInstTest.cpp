/*
 * Checks how ImageInst picks one cel of a shared ImageData and what stays private to the instance.
 * The sheet used for this has cels of different widths, so the width alone tells which cel is
 * current. Both ways of choosing a frame are covered: the one with column and row clamps, while
 * the one with a single index throws.
 */
#include "framework/resources/images/ImageInst.h"

#include <climits>
#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/resources/images/ImageData.h"

using framework::ImageData;
using framework::ImageInst;
using framework::test::clearBitmap;
using framework::test::errorOf;
using platform::Bitmap;

namespace {

// 4 rows and 5 columns; cel i is i + 1 pixels wide.
std::shared_ptr<ImageData> sheet() {
    auto data = std::make_shared<ImageData>(Bitmap(), 4, 5);
    // The constructor already puts one cel in place, so it is removed before the 20 numbered ones
    // are added.
    data->cels.clear();
    for (int i = 0; i < 20; ++i) {
        data->cels.emplace_back(i + 1, 1);
    }
    return data;
}

int celOf(const ImageInst& img) {
    const auto& cels = img.data()->cels;
    // Finds the index by subtracting addresses, which works because pixels() returns a reference
    // into the cels vector and not a copy.
    return static_cast<int>(&img.pixels() - cels.data());
}

} // namespace

TEST(ImageInst, StartsAtCelZeroWithNeutralSettings) {
    ImageInst img(sheet());
    EXPECT_EQ(celOf(img), 0);
    EXPECT_EQ(img.width(), 1);
    // All four factors multiply to 1, so a new instance does not change the colours.
    EXPECT_EQ(img.alpha() * img.red() * img.green() * img.blue(), 1);
    EXPECT_FALSE(img.useColor);
    EXPECT_TRUE(img.doSmoothing);
    img.setX(3);
    img.setY(-4);
    EXPECT_EQ(img.destPt.x, 3);
    EXPECT_EQ(img.y(), -4);
    img.setColor(2, 0.5, 0, 1);
    // Factors above 1 are stored as given and not clamped.
    EXPECT_EQ(img.alpha(), 2);
    EXPECT_EQ(img.red(), 0.5);
}

TEST(ImageInst, SetFrameCountsByColumnAndRowAndClamps) {
    // The cel is frame + col + row * 5, held between 0 and 19: {4, 0, 1} gives 4 + 5 = 9, and {3,
    // 3, 3} gives 21, which becomes 19. The rows with INT_MAX and INT_MIN would overflow in plain
    // int arithmetic and must still end at the nearest limit.
    struct Case {
        int frame, col, row, cel;
    } cases[] = {{0, 2, 1, 7},
                 {0, 9, 9, 19},
                 {-3, 0, 0, 0},
                 {4, 0, 1, 9},
                 {0, 0, -1, 0},
                 {3, 3, 3, 19},
                 {INT_MAX, INT_MAX, INT_MAX, 19},
                 {INT_MIN, 0, INT_MIN, 0}};
    ImageInst img(sheet());
    for (const auto& c : cases) {
        img.setFrame(c.frame, c.col, c.row);
        EXPECT_EQ(celOf(img), c.cel) << c.frame << " " << c.col << " " << c.row;
        EXPECT_EQ(img.width(), c.cel + 1);
        EXPECT_EQ(img.srcRect(), (platform::IntRect{0, 0, c.cel + 1, 1}));
    }
}

TEST(ImageInst, FrameOutsideTheCelsThrowsAndChangesNothing) {
    ImageInst img(sheet());
    img.setFrame(3);
    EXPECT_EQ(errorOf([&] { img.setFrame(20); }), "Frame '20' is out of range [0, 19]");
    EXPECT_EQ(errorOf([&] { img.setFrame(-1); }), "Frame '-1' is out of range [0, 19]");
    // Both refused calls leave the frame at 3.
    EXPECT_EQ(celOf(img), 3);
    img.setFrame(19);
    EXPECT_EQ(celOf(img), 19);
}

TEST(ImageInst, InstancesShareCelsButNotTheirFrame) {
    auto data = sheet();
    ImageInst a(data);
    ImageInst b(data);
    a.setFrame(5);
    EXPECT_EQ(celOf(b), 0);
    EXPECT_EQ(&b.pixels(), &data->cels[0]);
}

TEST(ImageInst, GraphicsStaysOnTheCelCurrentAtFirstUse) {
    auto data = std::make_shared<ImageData>(clearBitmap(2, 1), 1, 2);
    // The second cel is added before the instance and its graphics exist, since growing the vector
    // later could move the bitmap being drawn on.
    data->cels.push_back(clearBitmap(2, 1));
    ImageInst img(data);
    framework::Graphics2D& g = img.graphics();
    // Changing the frame does not redirect the graphics: the same object is returned and the fill
    // below lands in cel 0.
    img.setFrame(1);
    EXPECT_EQ(&img.graphics(), &g);
    g.fillRect(0, 0, 1, 1, 0xFF00FF00);
    EXPECT_EQ(data->cels[0].getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(data->cels[1].getPixel32(0, 0), 0u);
}

TEST(ImageInst, RefusesDataWithoutCels) {
    auto data = std::make_shared<ImageData>();
    // New data has one cel, so the list must be emptied to reach the error.
    data->cels.clear();
    EXPECT_EQ(errorOf([&] { ImageInst img(data); }), "Image data has no cels.");
}
