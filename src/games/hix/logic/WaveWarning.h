#pragma once

#include <cstdint>
#include <memory>

namespace framework {
class Graphics2D;
class ImageInst;
} // namespace framework

namespace hix {

class HixApp;

// The huge-wave and final-wave banners of the board.
class WaveWarning {
public:
    // Renders the texts of "[ADVICE_HUGE_WAVE]" and "[ADVICE_FINAL_WAVE]".
    explicit WaveWarning(HixApp* theApp);
    ~WaveWarning();
    WaveWarning(const WaveWarning&) = delete;
    WaveWarning& operator=(const WaveWarning&) = delete;

    // The huge-wave banner for theDuration ticks (the board passes 750).
    void showHugeWave(int32_t theDuration);
    // The final-wave banner for theDuration ticks (the board passes 460).
    void showFinalWave(int32_t theDuration);
    // One tick, at the end of the board's tick.
    void update();
    void draw(framework::Graphics2D& g);

    HixApp* app = nullptr;
    int32_t mHugeWaveDuration = 0;
    int32_t mHugeWaveTimer = 0;
    int32_t mFinalWaveDuration = 0;
    int32_t mFinalWaveTimer = 0;
    std::unique_ptr<framework::ImageInst> mHugeWaveImage;
    std::unique_ptr<framework::ImageInst> mFinalWaveImage;
};

} // namespace hix
