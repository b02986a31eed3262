#pragma once

#include <cstdint>
#include <memory>

namespace framework {
class FoleyType;
class Graphics2D;
class ImageInst;
} // namespace framework

namespace hix {

class HixApp;

// The huge-wave and final-wave captions of the board: each zooms in from 3.9 times its size,
// sounds, holds and fades out; both may run at once.
class WaveWarning {
public:
    static constexpr int32_t HUGE_FADE_IN_TIME = 18;
    static constexpr int32_t FINAL_FADE_IN_TIME = 50;
    static constexpr int32_t HUGE_FADE_OUT_TIME = 12;
    static constexpr int32_t FINAL_FADE_OUT_TIME = 12;
    static constexpr double HUGE_WAVE_RED = 246.0 / 255;
    static constexpr double HUGE_WAVE_GREEN = 9.0 / 255;
    static constexpr double HUGE_WAVE_BLUE = 9.0 / 255;
    static constexpr double FINAL_WAVE_RED = 1;
    static constexpr double FINAL_WAVE_GREEN = 50.0 / 255;
    static constexpr double FINAL_WAVE_BLUE = 50.0 / 255;

    // Renders the texts of "[ADVICE_HUGE_WAVE]" and "[ADVICE_FINAL_WAVE]" once. A missing font
    // throws the font manager's error.
    explicit WaveWarning(HixApp* theApp);
    ~WaveWarning();
    WaveWarning(const WaveWarning&) = delete;
    WaveWarning& operator=(const WaveWarning&) = delete;

    // Starts (or restarts) the huge-wave caption for theDuration ticks (the board passes 750).
    void showHugeWave(int32_t theDuration);
    // Starts (or restarts) the final-wave caption for theDuration ticks (the board passes 460).
    void showFinalWave(int32_t theDuration);
    // One tick, at the end of the board's tick: the sound the tick after the zoom, then alpha and
    // scale by the timer, then the timer counts down.
    void update();
    // Each running caption centred on the screen, huge first.
    void draw(framework::Graphics2D& g);

    HixApp* app = nullptr;
    int32_t mHugeWaveDuration = 0;
    int32_t mHugeWaveTimer = 0;
    double mHugeWaveAlpha = 1;
    double mHugeWaveScale = 1;
    int32_t mFinalWaveDuration = 0;
    int32_t mFinalWaveTimer = 0;
    double mFinalWaveAlpha = 1;
    double mFinalWaveScale = 1;
    // Null for a text that renders nothing.
    std::unique_ptr<framework::ImageInst> mHugeWaveImage;
    std::unique_ptr<framework::ImageInst> mFinalWaveImage;

private:
    void UpdateCaption(int32_t& theTimer, int32_t theDuration, int32_t theFadeInTime, int32_t theFadeOutTime,
                       double& theAlpha, double& theScale, const framework::FoleyType& theSound);
    static void DrawCaption(framework::Graphics2D& g, framework::ImageInst* theImage, int32_t theTimer,
                            double theAlpha, double theScale, double theRed, double theGreen, double theBlue);
};

} // namespace hix
