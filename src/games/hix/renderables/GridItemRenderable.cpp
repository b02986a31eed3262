/*
 * Stands in the render list for one shared GridItem, which does its own drawing and updating.
 */
#include "games/hix/renderables/GridItemRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "games/hix/logic/GridItem.h"

namespace hix {

// The item must not be null: drawing, updating and the disposal test all go through the pointer
// without checking it.
GridItemRenderable::GridItemRenderable(std::shared_ptr<GridItem> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool GridItemRenderable::getIsDisposable() const {
    return mObject->mDead;
}

bool GridItemRenderable::getIsVisible() const {
    return true;
}

void GridItemRenderable::draw(framework::Graphics2D& g) {
    mObject->Draw(g);
}

void GridItemRenderable::update() {
    mObject->Update();
}

std::string GridItemRenderable::toString() const {
    return "GridItem@" + platform::formatNumber(mDepth);
}

} // namespace hix
