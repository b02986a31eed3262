// The tooltip box: its size from its texts, the body's wrapping and its place within its limits.
#include "games/hix/logic/UI/ToolTipWidget.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"

#include "games/hix/assets/logic/LawnTestSupport.h"

namespace hix {
namespace {

// The fixture is built anew for each test, so sizes, limits and positions that a test writes
// straight into the tip's fields do not reach the next test.
class ToolTipWidgetTest : public ::testing::Test {
protected:
    ToolTipWidgetTest() : mTip(&test::LawnApp::get().app(), nullptr) {}

    // The box's frame as drawn: left and top edges of its black pixels, translated by (tx, ty).
    platform::IntRect frameOf(double tx = 0, double ty = 0) {
        // The picture starts transparent, so opaque black can only come from Draw. The first such
        // row from the top gives the upper edge and the first such column from the left gives the
        // left edge.
        platform::Bitmap target(540, 405, true, 0);
        framework::Graphics2D g(target);
        g.translate(tx, ty);
        mTip.Draw(g);
        // The value -1 means that no black was found yet. It also stops the outer loops, as break
        // leaves just the inner one.
        int left = -1;
        int top = -1;
        for (int y = 0; y < target.height() && top < 0; ++y) {
            for (int x = 0; x < target.width(); ++x) {
                if (target.getPixel32(x, y) == 0xFF000000u) {
                    top = y;
                    break;
                }
            }
        }
        for (int x = 0; x < target.width() && left < 0; ++x) {
            for (int y = 0; y < target.height(); ++y) {
                if (target.getPixel32(x, y) == 0xFF000000u) {
                    left = x;
                    break;
                }
            }
        }
        return {left, top, 0, 0};
    }

    ToolTipWidget mTip;
};

TEST_F(ToolTipWidgetTest, AnEmptyTooltipIsStillABoxOfTenByFour) {
    mTip.SetTitle("");
    mTip.SetWarningText("");
    mTip.SetLabel("");
    EXPECT_EQ(mTip.mWidth, 10);
    EXPECT_EQ(mTip.mHeight, 4);
    mTip.mX = 100;
    mTip.mY = 50;
    platform::Bitmap target(540, 405, true, 0);
    framework::Graphics2D g(target);
    mTip.Draw(g);
    // The fill covers x 100 to 109 and y 50 to 53, ten by four, and the frame lies one pixel
    // outside it: 100 - 1 = 99 and 100 + 10 = 110. The pixel at (111, 55) is therefore beyond the
    // box.
    EXPECT_EQ(target.getPixel32(99, 49), 0xFF000000u);
    EXPECT_EQ(target.getPixel32(110, 54), 0xFF000000u);
    EXPECT_EQ(target.getPixel32(100, 50), 0xFFFFFFC8u);
    EXPECT_EQ(target.getPixel32(109, 53), 0xFFFFFFC8u);
    EXPECT_EQ(target.getPixel32(111, 55) >> 24, 0u);
    mTip.mVisible = false;
    platform::Bitmap hidden(540, 405, true, 0);
    framework::Graphics2D h(hidden);
    mTip.Draw(h);
    EXPECT_EQ(hidden.getPixel32(99, 49) >> 24, 0u);
}

TEST_F(ToolTipWidgetTest, EachTextAddsItsRowAndTheWidestSetsTheWidth) {
    mTip.SetLabel("[SHOVEL_TOOLTIP]");
    const int32_t bodyOnly = mTip.mHeight;
    const int32_t ascent = static_cast<int32_t>(mTip.mFont->getAscent());
    // The empty box is 4 high and a row adds its font's ascent plus 2, so a body of one line gives
    // 6 + ascent. The title adds the ascent of the bold font instead.
    EXPECT_EQ(bodyOnly, 6 + ascent);
    mTip.SetWarningText("[NOT_ENOUGH_SUN]");
    EXPECT_EQ(mTip.mHeight, bodyOnly + ascent + 2);
    EXPECT_GE(mTip.mWidth, static_cast<int32_t>(mTip.mFont->stringWidth(mTip.mWarningText)) + 10);
    mTip.SetTitle("[CONEHEAD_ZOMBIE]");
    EXPECT_EQ(mTip.mHeight, bodyOnly + ascent + 2 + static_cast<int32_t>(mTip.mFontBold->getAscent()) + 2);
}

TEST_F(ToolTipWidgetTest, TheBodyWrapsAtSingleSpaces) {
    std::vector<std::string> lines;
    mTip.mGetsLinesWidth = 130;
    // A first word wider than the box starts the body with an empty line.
    mTip.mLabel = std::string(60, 'W') + " end";
    mTip.GetLines(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(60, 'W'));
    EXPECT_EQ(lines[2], "end");

    lines.clear();
    mTip.mLabel = "a b  c";
    mTip.GetLines(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"a b  c"}) << "two spaces make an empty word";
    lines.clear();
    mTip.mLabel = "";
    mTip.GetLines(lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ToolTipWidgetTest, TheLeftLimitWinsOverTheRightEdge) {
    mTip.mWidth = 100;
    mTip.mHeight = 20;
    mTip.mY = 50;
    // The frame is drawn one pixel left of the box, so 200 gives 199, and centred it gives 200 -
    // 100 / 2 - 1 = 149. Just one correction applies, with the left limit first: 470 moves to 480
    // and stays there although 580 is past 540, while 460 moves to 540 - 100 = 440 although the
    // limit is 450. On a panned board the limits hold on the screen: 300 - 257 = 43 is left alone.
    const struct {
        const char* name;
        int32_t x;
        bool centre;
        int32_t minLeft;
        double tx;
        int expectedLeft;
    } cases[] = {
        {"inside", 200, false, 0, 0, 199},
        {"centred", 200, true, 0, 0, 149},
        {"past the right edge", 500, false, 0, 0, 439},
        {"left of the limit, then past 540", 470, false, 480, 0, 479},
        {"past 540, then left of the limit", 460, false, 450, 0, 439},
        {"on a panned board", 300, false, 0, -257, 42},
        {"left of the screen on a panned board", 100, false, 0, -257, -1},
    };
    for (const auto& c : cases) {
        mTip.mX = c.x;
        mTip.mCenter = c.centre;
        mTip.mMinLeft = c.minLeft;
        const platform::IntRect frame = frameOf(c.tx);
        if (c.expectedLeft < 0) {
            // A left frame column at -1 is cut off, so the scan first meets black at column 0, in
            // the upper and lower edges.
            EXPECT_EQ(frame.x, 0) << c.name << ": moved to the limit at 0, its frame just off screen";
        } else {
            EXPECT_EQ(frame.x, c.expectedLeft) << c.name;
        }
    }
}

TEST_F(ToolTipWidgetTest, TheBoxStaysBetweenTheTopAndItsBottomLimit) {
    mTip.mWidth = 100;
    mTip.mHeight = 20;
    mTip.mX = 100;
    mTip.mY = 395;
    // A top at 395 would end at 415, so the box moves up to 405 - 20 = 385 and its frame to 384. A
    // bottom limit of 300 gives 300 - 20 - 1 = 279 in the same way.
    EXPECT_EQ(frameOf().y, 384);
    mTip.mMaxBottom = 300;
    EXPECT_EQ(frameOf().y, 279);
    // Drawn 40 lower, a top at -50 is above the screen: the box moves to its top edge.
    mTip.mY = -50;
    EXPECT_EQ(frameOf(0, 40).y, 0);
}

} // namespace
} // namespace hix
