/*
 * Grows once: it starts small, turns to the growing state when GROW_TIME runs out, and becomes big
 * when the growing animation hands over to the idle one. Sun making goes on in the small and big
 * states and pauses in between. Update must lower the countdown before UpdateAbilities reads it.
 */
#include "games/hix/logic/Plants/SunShroom.h"

#include <memory>

#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/RuvCommon.h"

namespace hix {

SunShroom::SunShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {
    mState = STATE_SUNSHROOM_SMALL;
    mStateCountdown = GROW_TIME;
    mX += RuvCommon::RandRangeInt(-3, 2);
    mY += RuvCommon::RandRangeInt(-2, 1);
}

void SunShroom::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    CountDownState();
    UpdateAbilities();
    Animate();
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
}

void SunShroom::Animate() {
    CountDownEatenCounters();
}

void SunShroom::UpdateAbilities() {
    UpdateSunShroom();
}

void SunShroom::UpdateSunShroom() {
    switch (mState) {
    case STATE_SUNSHROOM_SMALL:
        if (mStateCountdown == 0) {
            mBodyReanimation->setCurrentTrack("anim_grow");
            // The queue moves on to anim_bigidle once anim_grow has played, and the growing state
            // waits for exactly that change of track.
            mBodyReanimation->setLoopType(
                std::make_shared<framework::ReanimLoopQueue>(std::vector<std::string>{"anim_bigidle"}));
            mBodyReanimation->setAnimRate(12);
            mState = STATE_SUNSHROOM_GROWING;
            PlayFoley(HixFoleyType::PLANTGROW);
        }
        UpdateProductionPlant();
        break;
    case STATE_SUNSHROOM_GROWING:
        if (mBodyReanimation->currentTrack() == "anim_bigidle") {
            // The random rate keeps mushrooms that grew together from idling in step.
            mBodyReanimation->setAnimRate(RuvCommon::RandRangeFloat(12, 15));
            mState = STATE_SUNSHROOM_BIG;
        }
        break;
    default:
        UpdateProductionPlant();
        break;
    }
}

} // namespace hix
