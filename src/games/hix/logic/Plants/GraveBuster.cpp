/*
 * Lands, eats for 400 ticks, then removes the grave and itself. The landing has no timer: its end
 * is seen when the body animation has moved on to the idle track. Update lowers the countdown and
 * sets the height from it before UpdateGraveBuster acts on a zero.
 */
#include "games/hix/logic/Plants/GraveBuster.h"

#include "platform/Numbers.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/RuvCommon.h"

namespace hix {

namespace {

// It stands this far above its cell and sinks this far into the grave as it eats.
constexpr int32_t LIFT = 20;
constexpr double SINK_DEPTH = 20;

} // namespace

GraveBuster::GraveBuster(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {
    mState = STATE_GRAVEBUSTER_LANDING;
    PlayFoley(HixFoleyType::GRAVEBUSTERCHOMP);
}

void GraveBuster::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    CountDownEatenCounters();
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
    CountDownState();
    double sink = 0;
    if (mState == STATE_GRAVEBUSTER_EATING) {
        // The curve runs from 400 down to 0, so the sink grows as the countdown falls: 200 left
        // gives 10, 0 left gives 20.
        sink = RuvCommon::RuvAnimateCurveFloat(GRAVE_BUSTER_EAT_TIME, 0, mStateCountdown, 0, SINK_DEPTH,
                                               RuvCommon::CURVE_LINEAR);
    }
    // The height is worked out anew from the cell each tick, so no rounding builds up. LIFT
    // repeats the mOffsetY of -20 in the kind's row; if the two differed, the plant would jump at
    // its first update.
    mY = platform::toInt32(mBoard->GridToPixelY(mPlantCol, mRow) - LIFT + sink);
    UpdateGraveBuster();
}

void GraveBuster::UpdateGraveBuster() {
    if (mState == STATE_GRAVEBUSTER_LANDING) {
        if (mBodyReanimation->currentTrack() == "anim_idle") {
            mBodyReanimation->setLoopType(framework::Reanimation::LOOP_TYPE_ALWAYS);
            mBodyReanimation->setAnimRate(12);
            mStateCountdown = GRAVE_BUSTER_EAT_TIME;
            mState = STATE_GRAVEBUSTER_EATING;
            AddEffect("PARTICLE_GRAVEBUSTER", mX + 24, mY + 40, RENDER_LAYER_PARTICLE);
        }
    } else if (mState == STATE_GRAVEBUSTER_EATING && mStateCountdown == 0) {
        // A grave already gone this tick is still listed until the next delete pass.
        GridItem* grave = mBoard->GetGraveStoneAt(mPlantCol, mRow);
        // Testing mDead keeps one grave from being counted twice in mGravesCleared; with no live
        // grave left the plant still dies.
        if (grave != nullptr && !grave->mDead) {
            grave->GridItemDie();
            ++mBoard->mGravesCleared;
        }
        AddEffect("PARTICLE_GRAVEBUSTERDIE", mX + 27, mY + 54, RENDER_LAYER_PARTICLE);
        Die();
    }
}

} // namespace hix
