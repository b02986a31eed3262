/*
 * Runs two independent board captions from countdown timers. The texts are rendered to images
 * once, and a show call loads a duration and its timer. Each update then turns the timer into
 * alpha and scale before counting it down, and draw paints the captions whose timer is still above
 * zero. Alpha and scale are therefore those of the latest update, not of the show call.
 */
#include "games/hix/logic/WaveWarning.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/utils/Utils.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/resources/HixFonts.h"

namespace hix {

namespace {

constexpr platform::Rectangle kScreen{0, 0, 540, 405};

std::unique_ptr<framework::ImageInst> renderCaption(HixApp& theApp, const char* theKey) {
    std::shared_ptr<framework::FontInst> font =
        theApp.fontManager().getFontInst(HixFonts::RAVI_REDOVAZOZIDUZ28);
    font->setScale(1);
    std::unique_ptr<framework::ImageInst> image = framework::Utils::createStringImage(
        theApp.stringManager().translateString(theKey), font, kScreen, framework::Utils::JUSTIFY_CENTER);
    if (image) {
        // Makes the image take the tint and alpha that DrawCaption sets on each draw. An empty
        // result stays null, and DrawCaption skips it.
        image->useColor = true;
    }
    return image;
}

} // namespace

WaveWarning::WaveWarning(HixApp* theApp) : app(theApp) {
    mHugeWaveImage = renderCaption(*app, "[ADVICE_HUGE_WAVE]");
    mFinalWaveImage = renderCaption(*app, "[ADVICE_FINAL_WAVE]");
}

WaveWarning::~WaveWarning() = default;

void WaveWarning::showHugeWave(int32_t theDuration) {
    mHugeWaveDuration = theDuration;
    mHugeWaveTimer = theDuration;
}

void WaveWarning::showFinalWave(int32_t theDuration) {
    mFinalWaveDuration = theDuration;
    mFinalWaveTimer = theDuration;
}

void WaveWarning::update() {
    UpdateCaption(mHugeWaveTimer, mHugeWaveDuration, HUGE_FADE_IN_TIME, HUGE_FADE_OUT_TIME, mHugeWaveAlpha,
                  mHugeWaveScale, HixFoleyType::HUGEWAVE);
    UpdateCaption(mFinalWaveTimer, mFinalWaveDuration, FINAL_FADE_IN_TIME, FINAL_FADE_OUT_TIME,
                  mFinalWaveAlpha, mFinalWaveScale, HixFoleyType::FINALWAVE);
}

void WaveWarning::UpdateCaption(int32_t& theTimer, int32_t theDuration, int32_t theFadeInTime,
                                int32_t theFadeOutTime, double& theAlpha, double& theScale,
                                const framework::FoleyType& theSound) {
    // The timer runs down from theDuration, so the zoom is its top part. For 750 ticks and a
    // fade-in of 18, the zoom covers 750 to 733 and the sound plays at 732. That match occurs on
    // one tick when the duration is longer than the fade-in.
    const int32_t zoomEnd = theDuration - theFadeInTime;
    if (theTimer == zoomEnd) {
        app->foleyManager().playFoley(theSound);
    }
    if (theTimer > zoomEnd) {
        // Progress falls from 1 towards 0. At timer 741 of 750 it is 9 / 18 = 0.5, giving alpha
        // 0.5 and scale 2.45.
        const double progress = double(theTimer - zoomEnd) / theFadeInTime;
        theAlpha = 1 - progress;
        theScale = 1 + 2.9 * progress;
    } else if (theTimer > theFadeOutTime) {
        theAlpha = 1;
        theScale = 1;
    } else {
        // Starts at 12 / 12, so the hold passes into the fade without a jump; at timer 6 alpha is
        // 0.5.
        theAlpha = double(theTimer) / theFadeOutTime;
        theScale = 1;
    }
    if (theTimer > 0) {
        --theTimer;
    }
}

void WaveWarning::draw(framework::Graphics2D& g) {
    DrawCaption(g, mHugeWaveImage.get(), mHugeWaveTimer, mHugeWaveAlpha, mHugeWaveScale, HUGE_WAVE_RED,
                HUGE_WAVE_GREEN, HUGE_WAVE_BLUE);
    DrawCaption(g, mFinalWaveImage.get(), mFinalWaveTimer, mFinalWaveAlpha, mFinalWaveScale, FINAL_WAVE_RED,
                FINAL_WAVE_GREEN, FINAL_WAVE_BLUE);
}

void WaveWarning::DrawCaption(framework::Graphics2D& g, framework::ImageInst* theImage, int32_t theTimer,
                              double theAlpha, double theScale, double theRed, double theGreen,
                              double theBlue) {
    if (theTimer <= 0 || theImage == nullptr) {
        return;
    }
    // The centre of the 540 x 405 screen is (270, 202.5). An image 200 wide at scale 3.9 starts at
    // 270 - 390 = -120, and at scale 1 it starts at 170.
    const double left = 270 - theImage->width() * theScale / 2;
    const double top = 202.5 - theImage->height() * theScale / 2;
    theImage->setColor(theAlpha, theRed, theGreen, theBlue);
    g.pushState();
    // The matrix carries both scale and position, so the image itself is drawn at the origin.
    g.transform({theScale, 0, 0, theScale, left, top});
    g.drawImage(*theImage);
    g.popState();
}

} // namespace hix
