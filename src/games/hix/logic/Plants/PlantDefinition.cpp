#include "games/hix/logic/Plants/PlantDefinition.h"

#include <array>

#include "games/hix/logic/BoardConstants.h"

namespace hix {

namespace {

using B = BoardConstants;
using L = PlantLoop;

// Health, first animation, rates and launch clocks of every kind.
const std::array<PlantDefinition, 14> ROWS{{
    {B::SEED_PEASHOOTER, 300, "REANIM_PEASHOOTERSINGLE", "anim_idle", L::Always, 15, 20, 0, 0, 150, true, 0,
     150, true},
    {B::SEED_SUNFLOWER, 300, "REANIM_SUNFLOWER", "anim_idle", L::Always, 10, 15, 0, 0, 2500, true, 300, 1250,
     false},
    {B::SEED_CHERRYBOMB, 300, "REANIM_CHERRYBOMB", "anim_explode", L::OnceAndHold, 10, 15, 0, 0, 0, false, 0,
     0, false},
    {B::SEED_WALLNUT, 4000, "REANIM_WALLNUT", "anim_idle1", L::Always, 10, 15, 0, 0, 0, false, 0, 0, false},
    {B::SEED_SQUASH, 300, "REANIM_SQUASH", "anim_idle", L::Always, 10, 15, 0, 0, 0, false, 0, 0, false},
    {B::SEED_SNOWPEA, 300, "REANIM_SNOWPEA", "anim_idle", L::Always, 15, 20, 0, 0, 150, true, 0, 150, true},
    {B::SEED_CHOMPER, 300, "REANIM_CHOMPER", "anim_idle", L::Always, 13, 17, 5, 0, 0, false, 0, 0, false},
    {B::SEED_REPEATER, 300, "REANIM_PEASHOOTER", "anim_idle", L::Always, 15, 20, 0, 0, 150, true, 0, 150,
     true},
    {B::SEED_PUFFSHROOM, 300, "REANIM_PUFFSHROOM", "anim_idle", L::Always, 15, 20, 0, 0, 150, true, 0, 150,
     false},
    {B::SEED_SUNSHROOM, 300, "REANIM_SUNSHROOM", "anim_idle", L::Always, 15, 20, 0, 0, 2500, true, 0, 2500,
     false},
    {B::SEED_FUMESHROOM, 300, "REANIM_FUMESHROOM", "anim_idle", L::Always, 15, 20, 0, 0, 150, true, 0, 150,
     false},
    {B::SEED_GRAVEBUSTER, 300, "REANIM_GRAVEBUSTER", "anim_land", L::OnceThenIdle, 10, 15, 3, -20, 0, false,
     0, 0, false},
    {B::SEED_LEFTPEATER, 300, "REANIM_LEFTPEATER", "anim_idle", L::Always, 15, 20, -20, 0, 150, true, 0, 150,
     true},
    {B::SEED_EXPLODE_O_NUT, 4000, "REANIM_WALLNUT", "anim_idle1", L::Always, 10, 15, 0, 0, 0, false, 0, 0,
     false},
}};

const std::array<PlantDefinition, 2> BOWLING_ROWS{{
    {B::SEED_WALLNUT, 4000, "REANIM_WALLNUT", "_ground", L::Always, 12, 18, 0, 0, 0, false, 0, 0, false},
    {B::SEED_EXPLODE_O_NUT, 4000, "REANIM_WALLNUT", "_ground", L::Always, 12, 18, 0, 0, 0, false, 0, 0,
     false},
}};

} // namespace

const PlantDefinition& PlantDefinition::Get(int32_t seedType) {
    for (const PlantDefinition& row : ROWS) {
        if (row.mSeedType == seedType) {
            return row;
        }
    }
    return ROWS[0];
}

const PlantDefinition& PlantDefinition::GetBowling(int32_t seedType) {
    for (const PlantDefinition& row : BOWLING_ROWS) {
        if (row.mSeedType == seedType) {
            return row;
        }
    }
    return Get(seedType);
}

} // namespace hix
