/*
 * Links one shared LawnMower to the render list, taking both its end and its visibility from the
 * mower's own flags.
 */
#include "games/hix/renderables/LawnMowerRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "games/hix/logic/LawnMower.h"

namespace hix {

LawnMowerRenderable::LawnMowerRenderable(std::shared_ptr<LawnMower> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool LawnMowerRenderable::getIsDisposable() const {
    return mObject->mDead;
}

bool LawnMowerRenderable::getIsVisible() const {
    // Being hidden is separate from being dead: an invisible mower that is not dead keeps its
    // entry.
    return mObject->mVisible;
}

void LawnMowerRenderable::draw(framework::Graphics2D& g) {
    mObject->Draw(g);
}

void LawnMowerRenderable::update() {
    mObject->Update();
}

std::string LawnMowerRenderable::toString() const {
    return "LawnMower@" + platform::formatNumber(mDepth);
}

} // namespace hix
