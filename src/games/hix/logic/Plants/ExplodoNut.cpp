/*
 * Rolls and animates the tinted nut; the frozen scene is tested in AnimateNuts and not in Update,
 * so it holds back that step alone.
 */
#include "games/hix/logic/Plants/ExplodoNut.h"

namespace hix {

ExplodoNut::ExplodoNut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : Wallnut(theCol, theRow, theSeedType, theApp, theBoard) {
    mBodyReanimation->useColor = true;
    mBodyReanimation->overrideColor = framework::Color{1, 1, 64 / 255.0, 64 / 255.0};
}

void ExplodoNut::Update() {
    CountDownState();
    if (IsBowling()) {
        UpdateBowling();
    }
    AnimateNuts();
    if (mPlantHealth < 0) {
        Die();
    }
    // No call to UpdateReanimColor comes before this, so the constructor's tint stays.
    UpdateReanim();
}

void ExplodoNut::AnimateNuts() {
    if (IsSceneFrozen()) {
        return;
    }
    Wallnut::AnimateNuts();
}

} // namespace hix
