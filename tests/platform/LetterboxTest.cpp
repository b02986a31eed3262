/*
 * Fits a 540 by 405 picture into windows of other shapes and checks the mapping both ways, from
 * window to picture for the pointer and from picture to window for rectangles. Both follow from
 * one scale, the smaller of width / 540 and height / 405, and from centring what is left over.
 * Empty windows must give empty or zero results.
 */
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Letterbox, KeepsFourToThreeCentredWithBars) {
    struct Case {
        int width;
        int height;
        IntRect viewport;
    };
    // For 1920 by 1080 the height decides: the scale is 1080 / 405 = 8/3, the width 1440, and each
    // bar (1920 - 1440) / 2 = 240.
    const Case cases[] = {
        {540, 405, {0, 0, 540, 405}},       {1080, 810, {0, 0, 1080, 810}},
        {1920, 1080, {240, 0, 1440, 1080}}, // bars left and right
        {800, 1000, {0, 200, 800, 600}},    // bars above and below
        {1000, 405, {230, 0, 540, 405}},    {0, 405, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        IntRect v = Letterbox(c.width, c.height).viewport();
        EXPECT_EQ(v.x, c.viewport.x) << c.width << "x" << c.height;
        EXPECT_EQ(v.y, c.viewport.y) << c.width << "x" << c.height;
        EXPECT_EQ(v.width, c.viewport.width) << c.width << "x" << c.height;
        EXPECT_EQ(v.height, c.viewport.height) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, MapsThePointerIntoLogicalPixelsAndClampsOverBars) {
    Letterbox box(1920, 1080); // scale 8/3, picture from x = 240 to 1680
    struct Case {
        double wx;
        double wy;
        double x;
        double y;
        bool inside;
    };
    // Subtract the bar, then divide by the scale: (1679 - 240) * 3 / 8 = 539.625. The right edge
    // at 1680 already counts as outside, and positions over the bars clamp to the nearest edge.
    const Case cases[] = {
        {240, 0, 0, 0, true},           {960, 540, 270, 202.5, true}, {1679, 1079, 539.625, 404.625, true},
        {100, 540, 0, 202.5, false},  // left bar
        {1800, 20, 540, 7.5, false},  // right bar
        {960, -30, 270, 0, false},    // above the window, while dragging
        {960, 2000, 270, 405, false}, // below
        {1680, 540, 540, 202.5, false},
    };
    for (const Case& c : cases) {
        Letterbox::StagePoint p = box.toStage(c.wx, c.wy);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.wx << "," << c.wy;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.wx << "," << c.wy;
        EXPECT_EQ(p.inside, c.inside) << c.wx << "," << c.wy;
    }
    EXPECT_FALSE(Letterbox(0, 0).toStage(10, 10).inside);
}

TEST(Letterbox, PlacesLogicalRectanglesInTheWindow) {
    Rectangle strip = Letterbox(1920, 1080).toWindow({0, 385, 540, 20});
    EXPECT_DOUBLE_EQ(strip.x, 240);
    EXPECT_NEAR(strip.y, 1026.6667, 1e-3);
    EXPECT_DOUBLE_EQ(strip.width, 1440);
    EXPECT_NEAR(strip.height, 53.3333, 1e-3);
    EXPECT_DOUBLE_EQ(strip.y + strip.height, 1080);
}

TEST(Letterbox, KnowsWhenThePictureFillsItAtAWholeScale) {
    struct Case {
        int windowWidth;
        int windowHeight;
        int scale;
    };
    // A result of 0 means no whole scale. At 1080 by 811 the width still fixes it at exactly 2,
    // but one more column makes it slightly more than 2.
    const Case cases[] = {
        {540, 405, 1},   {1080, 810, 2},  {1620, 1215, 3}, {1920, 1215, 3}, // bars left and right
        {1620, 1300, 3},                                                    // bars above and below
        {1000, 750, 0},  {1920, 1080, 0}, {1080, 811, 2},  {1081, 811, 0},
        {1079, 810, 0},  {300, 225, 0},   {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox(c.windowWidth, c.windowHeight).wholeScale(540, 405), c.scale)
            << c.windowWidth << "x" << c.windowHeight;
    }
    // A picture without width has no scale, so the answer is 0.
    EXPECT_EQ(Letterbox(1080, 810).wholeScale(0, 405), 0);
}
