/*
 * Connects one shared CPlant to the render list, which reaches the plant's drawing, updating and
 * death through this entry.
 */
#include "games/hix/renderables/PlantRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

PlantRenderable::PlantRenderable(std::shared_ptr<CPlant> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool PlantRenderable::getIsDisposable() const {
    // Death is read through a getter here, and the entry keeps no copy that could fall behind.
    return mObject->getDead();
}

bool PlantRenderable::getIsVisible() const {
    return true;
}

void PlantRenderable::draw(framework::Graphics2D& g) {
    mObject->Draw(g);
}

void PlantRenderable::update() {
    mObject->Update();
}

std::string PlantRenderable::toString() const {
    return "Plant@" + platform::formatNumber(mDepth);
}

} // namespace hix
