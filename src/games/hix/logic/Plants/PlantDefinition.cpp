/*
 * Holds the set-up values of the plant kinds in two constant tables and finds a row by its seed
 * kind. GetBowling looks in the small bowling table first and falls back on Get, which falls back
 * on its first row, so a lookup always yields a row. The references point into tables that live as
 * long as the program, so a caller may keep them. A row's mHasHead must agree with mShootsWithHead
 * in ShooterDefinition, because a shot made with the head uses mHeadReanimation without a null
 * test.
 */
#include "games/hix/logic/Plants/PlantDefinition.h"

#include <array>

#include "games/hix/logic/BoardConstants.h"

namespace hix {

namespace {

using B = BoardConstants;
using L = PlantLoop;

// Health, first animation, rates and launch clocks of every kind.
// clang-format off
const std::array<PlantDefinition, 14> ROWS{{
    {.mSeedType = B::SEED_PEASHOOTER, .mHealth = 300, .mReanim = "REANIM_PEASHOOTERSINGLE",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mLaunchRate = 150, .mDrawsLaunchCounter = true, .mLaunchMax = 150, .mHasHead = true},
    {.mSeedType = B::SEED_SUNFLOWER, .mHealth = 300, .mReanim = "REANIM_SUNFLOWER",
     .mFirstTrack = "anim_idle", .mRateMin = 10, .mRateMax = 15,
     .mLaunchRate = 2500, .mDrawsLaunchCounter = true, .mLaunchMin = 300, .mLaunchMax = 1250},
    {.mSeedType = B::SEED_CHERRYBOMB, .mHealth = 300, .mReanim = "REANIM_CHERRYBOMB",
     .mFirstTrack = "anim_explode", .mLoop = L::OnceAndHold, .mRateMin = 10, .mRateMax = 15},
    {.mSeedType = B::SEED_WALLNUT, .mHealth = 4000, .mReanim = "REANIM_WALLNUT",
     .mFirstTrack = "anim_idle1", .mRateMin = 10, .mRateMax = 15},
    {.mSeedType = B::SEED_SQUASH, .mHealth = 300, .mReanim = "REANIM_SQUASH",
     .mFirstTrack = "anim_idle", .mRateMin = 10, .mRateMax = 15},
    {.mSeedType = B::SEED_SNOWPEA, .mHealth = 300, .mReanim = "REANIM_SNOWPEA",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mLaunchRate = 150, .mDrawsLaunchCounter = true, .mLaunchMax = 150, .mHasHead = true},
    {.mSeedType = B::SEED_CHOMPER, .mHealth = 300, .mReanim = "REANIM_CHOMPER",
     .mFirstTrack = "anim_idle", .mRateMin = 13, .mRateMax = 17,
     .mOffsetX = 5},
    {.mSeedType = B::SEED_REPEATER, .mHealth = 300, .mReanim = "REANIM_PEASHOOTER",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mLaunchRate = 150, .mDrawsLaunchCounter = true, .mLaunchMax = 150, .mHasHead = true},
    {.mSeedType = B::SEED_PUFFSHROOM, .mHealth = 300, .mReanim = "REANIM_PUFFSHROOM",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mLaunchRate = 150, .mDrawsLaunchCounter = true, .mLaunchMax = 150},
    {.mSeedType = B::SEED_SUNSHROOM, .mHealth = 300, .mReanim = "REANIM_SUNSHROOM",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mLaunchRate = 2500, .mDrawsLaunchCounter = true, .mLaunchMax = 2500},
    {.mSeedType = B::SEED_FUMESHROOM, .mHealth = 300, .mReanim = "REANIM_FUMESHROOM",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mLaunchRate = 150, .mDrawsLaunchCounter = true, .mLaunchMax = 150},
    {.mSeedType = B::SEED_GRAVEBUSTER, .mHealth = 300, .mReanim = "REANIM_GRAVEBUSTER",
     .mFirstTrack = "anim_land", .mLoop = L::OnceThenIdle, .mRateMin = 10, .mRateMax = 15,
     .mOffsetX = 3, .mOffsetY = -20},
    {.mSeedType = B::SEED_LEFTPEATER, .mHealth = 300, .mReanim = "REANIM_LEFTPEATER",
     .mFirstTrack = "anim_idle", .mRateMin = 15, .mRateMax = 20,
     .mOffsetX = -20,
     .mLaunchRate = 150, .mDrawsLaunchCounter = true, .mLaunchMax = 150, .mHasHead = true},
    {.mSeedType = B::SEED_EXPLODE_O_NUT, .mHealth = 4000, .mReanim = "REANIM_WALLNUT",
     .mFirstTrack = "anim_idle1", .mRateMin = 10, .mRateMax = 15},
}};

// These rows differ from the same kinds' rows above only in the first track, _ground for
// anim_idle1, and in the rate, 12 to 18 for 10 to 15. Health is 4000 in both tables, so a new
// value for a nut has to be set twice.
const std::array<PlantDefinition, 2> BOWLING_ROWS{{
    {.mSeedType = B::SEED_WALLNUT, .mHealth = 4000, .mReanim = "REANIM_WALLNUT",
     .mFirstTrack = "_ground", .mRateMin = 12, .mRateMax = 18},
    {.mSeedType = B::SEED_EXPLODE_O_NUT, .mHealth = 4000, .mReanim = "REANIM_WALLNUT",
     .mFirstTrack = "_ground", .mRateMin = 12, .mRateMax = 18},
}};
// clang-format on

} // namespace

// A linear search in which the first match wins, so a second row with the same seed kind would
// never be read.
const PlantDefinition& PlantDefinition::Get(int32_t seedType) {
    for (const PlantDefinition& row : ROWS) {
        if (row.mSeedType == seedType) {
            return row;
        }
    }
    // The fallback goes by position, so the first row must stay the peashooter's. The row returned
    // then carries the peashooter's mSeedType, not the one asked for.
    return ROWS[0];
}

const PlantDefinition& PlantDefinition::GetBowling(int32_t seedType) {
    for (const PlantDefinition& row : BOWLING_ROWS) {
        if (row.mSeedType == seedType) {
            return row;
        }
    }
    // Kinds without a bowling row land here: a cherry bomb gets its usual row with 300 health, and
    // an unknown seed passes both tables and ends as a peashooter.
    return Get(seedType);
}

} // namespace hix
