#include "games/hix/logic/WaveWarning.h"

#include "framework/resources/images/ImageInst.h"

namespace hix {

WaveWarning::WaveWarning(HixApp* theApp) : app(theApp) {}

WaveWarning::~WaveWarning() = default;

void WaveWarning::showHugeWave(int32_t theDuration) {
    mHugeWaveDuration = theDuration;
    mHugeWaveTimer = theDuration;
}

void WaveWarning::showFinalWave(int32_t theDuration) {
    mFinalWaveDuration = theDuration;
    mFinalWaveTimer = theDuration;
}

void WaveWarning::update() {}

void WaveWarning::draw(framework::Graphics2D&) {}

} // namespace hix
