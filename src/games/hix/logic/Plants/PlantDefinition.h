#pragma once

#include <cstdint>
#include <string_view>

namespace hix {

// How a kind's body animation plays its first track.
enum class PlantLoop {
    Always,
    OnceAndHold,
    // Plays the first track once, then loops "anim_idle" (the grave buster's landing).
    OnceThenIdle,
};

// One plant kind's set-up: what every kind's constructor reads before its own steps. A row names
// its fields; one it leaves out keeps the default given here.
struct PlantDefinition {
    int32_t mSeedType;
    int32_t mHealth;
    std::string_view mReanim;
    std::string_view mFirstTrack;
    PlantLoop mLoop = PlantLoop::Always;
    // The body's first rate, a real drawn in [min, max).
    double mRateMin, mRateMax;
    // Where the plant stands from its cell's origin.
    int32_t mOffsetX = 0, mOffsetY = 0;
    // The repeated action's period; with mDrawsLaunchCounter the first counter is an integer drawn
    // in min..max, before the animation's rate.
    int32_t mLaunchRate = 0;
    bool mDrawsLaunchCounter = false;
    int32_t mLaunchMin = 0, mLaunchMax = 0;
    // Pea kinds: a second animation of the same id plays the head, attached at "anim_stem".
    bool mHasHead = false;

    // The row of the seed kind; any seed the game does not know is set up as a peashooter.
    static const PlantDefinition& Get(int32_t seedType);
    // The nuts' row on the bowling level, where they roll from the start; Get for other kinds.
    static const PlantDefinition& GetBowling(int32_t seedType);
};

} // namespace hix
