#pragma once

namespace framework {

// What one particle's draw applies: its tint, centre, scale, stretch and spin, each with whether
// it takes part.
struct ParticleRenderParams {
    double mRed = 1;
    double mGreen = 1;
    double mBlue = 1;
    double mAlpha = 1;
    bool mRedIsSet = false;
    bool mGreenIsSet = false;
    bool mBlueIsSet = false;
    bool mAlphaIsSet = false;
    double mPosX = 0;
    double mPosY = 0;
    double mParticleScale = 1;
    bool mParticleScaleIsSet = false;
    double mParticleStretch = 1;
    bool mParticleStretchIsSet = false;
    double mSpinPosition = 0;
    bool mSpinPositionIsSet = false;
};

} // namespace framework
