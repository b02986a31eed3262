#include "framework/render/StringRenderable.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/render/BlockFont.h"
#include "framework/render/RenderManager.h"
#include "framework/resources/images/ImageInst.h"

using framework::StringRenderable;
using platform::Rectangle;

using framework::test::blockFont;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;

// What the block draws into an empty 400 x 100 target.
platform::Bitmap drawn(StringRenderable& block) {
    platform::Bitmap target(400, 100, true, 0);
    framework::Graphics2D g(target);
    block.draw(g);
    return target;
}

} // namespace

// "aa" is 20 x 10 in a box from x 100 to 300 and y 50 to 90. Right gives 300 - 20 = 280, centre
// 200 - 10 = 190, and vertically 50 + (40 - 10) / 2 = 65.
TEST(StringRenderable, TheImageIsPlacedByTheJustificationAndCentredVertically) {
    struct Case {
        const char* justify;
        double x;
    } cases[] = {{"left", 100}, {"right", 300 - 20}, {"center", 200 - 10}, {"middle", 190}};
    for (const auto& c : cases) {
        StringRenderable block;
        block.setFont(blockFont());
        block.setText("aa");
        block.setJustification(c.justify);
        block.setBounds(100, 50, 200, 40);
        EXPECT_EQ(block.textBounds(), (Rectangle{c.x, 65, 20, 10})) << c.justify;
        EXPECT_EQ(framework::test::inkBounds(drawn(block)), (platform::IntRect{int(c.x), 65, 20, 10}))
            << c.justify;
    }
}

TEST(StringRenderable, RendersAgainOnEveryChangeOfTextFontBoxOrJustification) {
    StringRenderable block(3);
    EXPECT_EQ(block.toString(), "String@3");
    block.setText("aa aa");
    EXPECT_EQ(block.textImage(), nullptr) << "no font yet";
    block.setBounds(0, 0, 100, 40);
    block.setFont(blockFont());
    ASSERT_NE(block.textImage(), nullptr);
    // "aa aa" is 20 + 4 + 20 = 44 wide, so it starts 22 left of the box's middle.
    EXPECT_EQ(block.textBounds(), (Rectangle{50 - 22, 15, 44, 10}));

    block.setBounds(0, 0, 25, 40);
    // 44 does not fit into 25, so each line holds one "aa": 20 wide, and 20 high for both.
    EXPECT_EQ(block.textBounds(), (Rectangle{12.5 - 10, 10, 20, 20})) << "wrapped into two lines";
    block.setJustification("left");
    EXPECT_EQ(block.textBounds().x, 0);

    block.setX(200);
    EXPECT_EQ(block.textBounds().x, 0) << "moving the box alone does not move the block";
    // The new text renders again and so picks up the x of 200 set earlier.
    block.setText("a");
    EXPECT_EQ(block.textBounds(), (Rectangle{200, 15, 10, 10}));

    block.setText("");
    EXPECT_EQ(block.textImage(), nullptr);
    EXPECT_EQ(framework::test::inkBounds(drawn(block)), platform::IntRect{});
    block.setText("a");
    block.setBounds(0, 0, 0, 40);
    EXPECT_EQ(block.textImage(), nullptr) << "a box of width 0";
}

TEST(StringRenderable, ATintAppliesAtOnceAndOutlastsNewText) {
    StringRenderable block;
    block.setFont(blockFont());
    block.setBounds(0, 0, 100, 20);
    block.setText("a");
    // In a 100 x 20 box "a" covers x 45 to 54 and y 5 to 14, so (50, 10) lies in its ink; "aa"
    // covers it too.
    EXPECT_EQ(drawn(block).getPixel32(50, 10), WHITE) << "never tinted";
    block.setColor(1, 1, 0, 0);
    EXPECT_EQ(drawn(block).getPixel32(50, 10), 0xFFFF0000u);
    block.setText("aa");
    EXPECT_EQ(drawn(block).getPixel32(50, 10), 0xFFFF0000u);
}

TEST(StringRenderable, AFinishedBlockLeavesItsListAndMayComeBack) {
    auto block = std::make_shared<StringRenderable>();
    block->setFont(blockFont());
    block->setBounds(0, 0, 100, 20);
    block->setText("a");
    framework::RenderManager list;
    list.add(block);
    platform::Bitmap target(100, 20, true, 0);
    framework::Graphics2D g(target);
    block->setDead(true);
    list.update();
    // Revived before the draw, so the blank pixel proves that the block left the list and was not
    // merely skipped as dead.
    block->setDead(false);
    list.draw(g);
    EXPECT_EQ(target.getPixel32(50, 10), 0u) << "dropped at the update";
    list.add(block);
    list.draw(g);
    EXPECT_EQ(target.getPixel32(50, 10), WHITE);
}
