/*
 * Checks a text button by reading the pixels of its baked state images and of a screen drawn
 * through a widget manager. The tests set font, label and colours first and then call resize,
 * because that is the call after which the images are examined. Pointer input goes through the
 * manager too, so hit testing and hover state take part in the result.
 */
#include "framework/widgets/ui/CButtonWidget.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/render/BlockFont.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/IButtonListener.h"

using framework::CButtonWidget;
using framework::Color;
using framework::test::inkBounds;
using platform::IntRect;

using framework::test::blockFont;

namespace {

constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

struct Releases : framework::IButtonListener {
    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double) override { ++count; }
    int count = 0;
};

} // namespace

TEST(CButton, TheLabelIsBakedIntoFourStateImagesInTheSlotColours) {
    CButtonWidget button(1, nullptr);
    EXPECT_TRUE(button.hasAlpha);
    EXPECT_TRUE(button.doFinger);
    EXPECT_EQ(button.getColor(CButtonWidget::COLOR_BKG)->red, 212.0 / 255);
    // Set before the resize below, so that the images are made with it; the normal label colour
    // stays at its default.
    button.setColor(CButtonWidget::COLOR_LABEL_HILITE, Color::RGB(0, 0, 1));
    button.setFont(blockFont());
    button.setLabel("a");
    button.resize(10, 10, 40, 20);

    // The 10 x 10 label centred in the 40 x 20 box.
    struct Case {
        const framework::ImageInst* image;
        // Ink is relative to the image: (40 - 10) / 2 = 15 across and (20 - 10) / 2 = 5 down. The
        // down image has its label one pixel further right and down, at 16, 6.
        IntRect ink;
        uint32_t colour;
    } cases[] = {{button.mUpImage.get(), {15, 5, 10, 10}, BLACK},
                 {button.mOverImage.get(), {15, 5, 10, 10}, BLUE},
                 {button.mDownImage.get(), {16, 6, 10, 10}, BLUE},
                 {button.mDisabledImage.get(), {15, 5, 10, 10}, BLACK}};
    for (const auto& c : cases) {
        ASSERT_NE(c.image, nullptr);
        EXPECT_EQ(c.image->width(), 40);
        EXPECT_EQ(inkBounds(c.image->pixels()), c.ink);
        EXPECT_EQ(c.image->pixels().getPixel32(c.ink.x, c.ink.y), c.colour);
    }

    framework::CWidgetManager manager(nullptr);
    manager.addWidget(&button);
    // The point lies inside the box, which spans 10 to 50 across and 10 to 30 down.
    manager.doMouseMove(30, 20);
    platform::Bitmap target(60, 40, true, 0);
    framework::Graphics2D g(target);
    manager.drawScreen(g);
    // The button's position is added to the ink's place in the image: 10 + 15 = 25 and 10 + 5 =
    // 15.
    EXPECT_EQ(inkBounds(target), (IntRect{25, 15, 10, 10}));
    EXPECT_EQ(target.getPixel32(25, 15), BLUE) << "hovered, the over image shows";
}

TEST(CButton, ColoursReachTheImagesAtTheNextRemake) {
    CButtonWidget button(1, nullptr);
    button.setFont(blockFont());
    button.setLabel("a");
    button.resize(0, 0, 40, 20);
    button.setColor(CButtonWidget::COLOR_LABEL, Color::RGB(1, 0, 0));
    const framework::ImageInst* before = button.mUpImage.get();
    // The new colour is set but the image made earlier still shows the default one.
    EXPECT_EQ(before->pixels().getPixel32(15, 5), BLACK);
    button.resize(0, 0, 40, 20);
    // After the second resize the old pointer serves for comparison only, since its image has been
    // replaced.
    EXPECT_NE(button.mUpImage.get(), before) << "the same size still remakes the images";
    EXPECT_EQ(button.mUpImage->pixels().getPixel32(15, 5), RED);
}

TEST(CButton, WithoutALabelItIsAnInvisibleClickArea) {
    Releases listener;
    CButtonWidget shield(2, &listener);
    shield.resize(0, 0, 540, 405);
    framework::CWidgetManager manager(nullptr);
    manager.addWidget(&shield);
    // An opaque background makes a stray pixel of the button show up in the comparison below.
    platform::Bitmap target(540, 405, true, 0xFF336699);
    framework::Graphics2D g(target);
    manager.drawScreen(g);
    EXPECT_EQ(target, platform::Bitmap(540, 405, true, 0xFF336699));
    // The first and last pixel of the 540 x 405 area and a point within it, so the edges are
    // proved to be clickable.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {539.0, 404.0}, {270.0, 200.0}}) {
        manager.doMouseMove(x, y);
        manager.doMouseDown(x, y);
        manager.doMouseUp(x, y);
    }
    EXPECT_EQ(listener.count, 3);
}
