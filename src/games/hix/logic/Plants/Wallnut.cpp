/*
 * Chooses between two behaviours by asking the board for its level: rolling through UpdateBowling,
 * or standing still and showing its wear through AnimateNuts. The same question picks the plant
 * definition at construction.
 */
#include "games/hix/logic/Plants/Wallnut.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"

namespace hix {

namespace {

// A nut rolling on the bowling level plays its ground track from the start.
const PlantDefinition& NutDefinition(int32_t theSeedType, Board* theBoard) {
    // Reads the argument, not mBoard, because this runs before the base class is built; a null
    // board means the ordinary definition.
    const bool bowling = theBoard != nullptr && theBoard->IsWallnutBowlingLevel();
    return bowling ? PlantDefinition::GetBowling(theSeedType) : PlantDefinition::Get(theSeedType);
}

} // namespace

Wallnut::Wallnut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard, NutDefinition(theSeedType, theBoard)) {
    if (IsBowling()) {
        PlayFoley(HixFoleyType::BOWLING);
    }
}

bool Wallnut::IsBowling() const {
    return mBoard != nullptr && mBoard->IsWallnutBowlingLevel();
}

void Wallnut::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    CountDownState();
    if (IsBowling()) {
        UpdateBowling();
    } else {
        AnimateNuts();
    }
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
}

void Wallnut::AnimateNuts() {
    CountDownEatenCounters();
    const std::string& track = *mBodyReanimation->currentTrack();
    // With a maximum of 300, health below 100 shows anim_idle3 and below 200 anim_idle2. The track
    // tests avoid setting the running track again each tick, and a nut at anim_idle3 doesn't go
    // back to anim_idle2.
    if (mPlantHealth < mPlantMaxHealth / 3.0) {
        if (track != "anim_idle3") {
            mBodyReanimation->setCurrentTrack("anim_idle3");
        }
    } else if (mPlantHealth < mPlantMaxHealth * 2 / 3.0) {
        if (track != "anim_idle2" && track != "anim_idle3") {
            mBodyReanimation->setCurrentTrack("anim_idle2");
        }
    }
    if (mRecentlyEatenCountdown > 0) {
        mBodyReanimation->setAnimRate(0.1);
    } else {
        mBodyReanimation->setAnimRate(RuvCommon::RandRangeFloat(10, 15));
    }
}

} // namespace hix
