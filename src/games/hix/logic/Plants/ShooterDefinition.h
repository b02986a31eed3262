#pragma once

#include <cstdint>
#include <string_view>

namespace framework {
class FoleyType;
}

namespace hix {

// How one shooting kind shoots: what it animates for the shot, when and from where the shot leaves,
// and what it sounds and looks like. A row names its fields; one it leaves out keeps the default given
// here.
struct ShooterDefinition {
    int32_t mSeedType;
    // Pea kinds animate their head for the shot, the mushrooms their whole body.
    bool mShootsWithHead = false;
    double mShotRate;
    // The shooting counter set at the trigger; the shot leaves when it reaches 1.
    int32_t mShootingTime;
    // A second trigger when the launch counter reads this (0: none).
    int32_t mSecondTriggerAt = 0;
    // -1: no projectile (the fume hurts its stretch of the row instead).
    int32_t mProjectileType;
    bool mFlyBackwards = false;
    int32_t mOriginX;
    int32_t mOriginY;
    const framework::FoleyType* mShotFoley;
    // Started at the origin + (6, 10) at the bottom of the render list as the shot leaves; empty
    // for none.
    std::string_view mMuzzleEffect = "";

    // The row of a shooting kind; any other seed is shot as a peashooter.
    static const ShooterDefinition& Get(int32_t seedType);
};

} // namespace hix
