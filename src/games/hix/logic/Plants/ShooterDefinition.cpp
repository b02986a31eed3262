/*
 * Keeps the shot data of the six shooting kinds in a constant table searched by seed kind.
 * ShootingPlant holds a reference to its row for life, so the rows must stay in static storage.
 * Its Fire dereferences mShotFoley without a test, so a new row has to name a sound. An
 * mShootingTime of 35 lets the shot leave 34 ticks after the trigger, since it leaves at 1 and not
 * at 0.
 */
#include "games/hix/logic/Plants/ShooterDefinition.h"

#include <array>

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/BoardConstants.h"

namespace hix {

namespace {

using B = BoardConstants;
using F = HixFoleyType;

// clang-format off
const std::array<ShooterDefinition, 6> ROWS{{
    {.mSeedType = B::SEED_PEASHOOTER, .mShootsWithHead = true,
     .mShotRate = 35, .mShootingTime = 35,
     .mProjectileType = B::PROJECTILE_PEA, .mOriginX = 30, .mOriginY = 5,
     .mShotFoley = &F::THROW},
    {.mSeedType = B::SEED_REPEATER, .mShootsWithHead = true,
     .mShotRate = 45, .mShootingTime = 26, .mSecondTriggerAt = 25,
     .mProjectileType = B::PROJECTILE_PEA, .mOriginX = 30, .mOriginY = 5,
     .mShotFoley = &F::THROW},
    {.mSeedType = B::SEED_LEFTPEATER, .mShootsWithHead = true,
     .mShotRate = 45, .mShootingTime = 26, .mSecondTriggerAt = 25,
     .mProjectileType = B::PROJECTILE_PEA, .mFlyBackwards = true, .mOriginX = 20, .mOriginY = 5,
     .mShotFoley = &F::THROW},
    {.mSeedType = B::SEED_SNOWPEA, .mShootsWithHead = true,
     .mShotRate = 35, .mShootingTime = 35,
     .mProjectileType = B::PROJECTILE_SNOWPEA, .mOriginX = 30, .mOriginY = 5,
     .mShotFoley = &F::SNOW_PEA_SPARKLES, .mMuzzleEffect = "PARTICLE_SNOWPEAPUFF"},
    {.mSeedType = B::SEED_PUFFSHROOM,
     .mShotRate = 35, .mShootingTime = 29,
     .mProjectileType = B::PROJECTILE_PUFF, .mOriginX = 30, .mOriginY = 30,
     .mShotFoley = &F::PUFF, .mMuzzleEffect = "PARTICLE_PUFFSHROOMMUZZLE"},
    {.mSeedType = B::SEED_FUMESHROOM,
     .mShotRate = 35, .mShootingTime = 50,
     .mProjectileType = -1, .mOriginX = 0, .mOriginY = 0,
     .mShotFoley = &F::FUME},
}};
// clang-format on

} // namespace

const ShooterDefinition& ShooterDefinition::Get(int32_t seedType) {
    for (const ShooterDefinition& row : ROWS) {
        if (row.mSeedType == seedType) {
            return row;
        }
    }
    // The same fallback as PlantDefinition::Get, so an unknown seed gets a peashooter's body with
    // a head and a shot that animates that head.
    return ROWS[0];
}

} // namespace hix
