#include "games/hix/logic/Plants/ShooterDefinition.h"

#include <array>

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/BoardConstants.h"

namespace hix {

namespace {

using B = BoardConstants;
using F = HixFoleyType;

const std::array<ShooterDefinition, 6> ROWS{{
    {B::SEED_PEASHOOTER, true, 35, 35, 0, B::PROJECTILE_PEA, false, 30, 5, &F::THROW, ""},
    {B::SEED_REPEATER, true, 45, 26, 25, B::PROJECTILE_PEA, false, 30, 5, &F::THROW, ""},
    {B::SEED_LEFTPEATER, true, 45, 26, 25, B::PROJECTILE_PEA, true, 20, 5, &F::THROW, ""},
    {B::SEED_SNOWPEA, true, 35, 35, 0, B::PROJECTILE_SNOWPEA, false, 30, 5, &F::SNOW_PEA_SPARKLES,
     "PARTICLE_SNOWPEAPUFF"},
    {B::SEED_PUFFSHROOM, false, 35, 29, 0, B::PROJECTILE_PUFF, false, 30, 30, &F::PUFF,
     "PARTICLE_PUFFSHROOMMUZZLE"},
    {B::SEED_FUMESHROOM, false, 35, 50, 0, -1, false, 0, 0, &F::FUME, ""},
}};

} // namespace

const ShooterDefinition& ShooterDefinition::Get(int32_t seedType) {
    for (const ShooterDefinition& row : ROWS) {
        if (row.mSeedType == seedType) {
            return row;
        }
    }
    return ROWS[0];
}

} // namespace hix
