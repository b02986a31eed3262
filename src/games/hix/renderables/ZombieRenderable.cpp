/*
 * Presents one shared Zombie to the render list, leaving movement, drawing and death to the
 * zombie.
 */
#include "games/hix/renderables/ZombieRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

ZombieRenderable::ZombieRenderable(std::shared_ptr<Zombie> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool ZombieRenderable::getIsDisposable() const {
    // An entry remains in use while its zombie is dying and is finished only when mDead is set.
    return mObject->mDead;
}

bool ZombieRenderable::getIsVisible() const {
    return true;
}

void ZombieRenderable::draw(framework::Graphics2D& g) {
    mObject->Draw(g);
}

void ZombieRenderable::update() {
    mObject->Update();
}

std::string ZombieRenderable::toString() const {
    return "Zombie@" + platform::formatNumber(mDepth);
}

} // namespace hix
