// The wave captions: zoom, hold and fade by the timer, restart, and drawing only while running.
#include "games/hix/logic/WaveWarning.h"

#include <gtest/gtest.h>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageInst.h"

#include "games/hix/assets/logic/LawnTestSupport.h"

namespace hix {
namespace {

// Whether drawing the captions leaves any pixel.
bool drawsAnything(WaveWarning& theWarning) {
    // The picture starts transparent, so a pixel with some alpha shows that the caption was drawn.
    // Every third row and column is read, one pixel in nine, so a mark thinner than three pixels
    // could be missed.
    platform::Bitmap target(540, 405, true, 0);
    framework::Graphics2D g(target);
    theWarning.draw(g);
    for (int y = 0; y < target.height(); y += 3) {
        for (int x = 0; x < target.width(); x += 3) {
            if ((target.getPixel32(x, y) >> 24) != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(WaveWarningTest, TheHugeCaptionZoomsHoldsAndFadesOverItsTicks) {
    WaveWarning warning(&test::LawnApp::get().app());
    ASSERT_TRUE(warning.mHugeWaveImage && warning.mFinalWaveImage);
    EXPECT_FALSE(drawsAnything(warning)) << "idle captions are not drawn";

    warning.showHugeWave(750);
    warning.update();
    EXPECT_DOUBLE_EQ(warning.mHugeWaveAlpha, 0);
    EXPECT_DOUBLE_EQ(warning.mHugeWaveScale, 3.9);
    EXPECT_FALSE(drawsAnything(warning)) << "transparent on its first frame";
    // The first update after the start shows progress 0 and the zoom takes 18 ticks. These 17
    // updates bring it to 17/18, and the next one reaches 1.
    for (int i = 1; i < 18; ++i) {
        warning.update();
    }
    EXPECT_NEAR(warning.mHugeWaveAlpha, 17.0 / 18, 1e-9);
    warning.update();
    EXPECT_DOUBLE_EQ(warning.mHugeWaveAlpha, 1);
    EXPECT_DOUBLE_EQ(warning.mHugeWaveScale, 1);
    EXPECT_TRUE(drawsAnything(warning));
    // Stopping at 2 catches the last visible frame: the next update takes the alpha from the old
    // count, 2 / 12, and then lowers the timer to 1.
    while (warning.mHugeWaveTimer > 2) {
        warning.update();
    }
    warning.update();
    EXPECT_NEAR(warning.mHugeWaveAlpha, 2.0 / 12, 1e-9) << "its last drawn frame";
    EXPECT_EQ(warning.mHugeWaveTimer, 1);
    warning.update();
    EXPECT_EQ(warning.mHugeWaveTimer, 0);
    EXPECT_FALSE(drawsAnything(warning));
    EXPECT_EQ(warning.mFinalWaveTimer, 0) << "the other caption stays idle";
}

TEST(WaveWarningTest, ACaptionStartedAgainRestartsItsZoom) {
    WaveWarning warning(&test::LawnApp::get().app());
    warning.showFinalWave(460);
    // A hundred updates are past the zoom of 50 ticks and well before the end at 460, so the
    // caption is in its hold.
    for (int i = 0; i < 100; ++i) {
        warning.update();
    }
    EXPECT_DOUBLE_EQ(warning.mFinalWaveAlpha, 1);
    warning.showFinalWave(460);
    warning.update();
    EXPECT_DOUBLE_EQ(warning.mFinalWaveAlpha, 0);
    EXPECT_DOUBLE_EQ(warning.mFinalWaveScale, 3.9);
    // The final caption zooms for 50 ticks.
    for (int i = 1; i < 50; ++i) {
        // One update was made above, so these 49 bring the progress to 49/50, just short of full.
        warning.update();
    }
    EXPECT_LT(warning.mFinalWaveAlpha, 1);
    warning.update();
    EXPECT_DOUBLE_EQ(warning.mFinalWaveAlpha, 1);
}

} // namespace
} // namespace hix
