/*
 * Carries one shared Projectile through the render list, handing each draw and update to it.
 */
#include "games/hix/renderables/ProjectileRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "games/hix/logic/Projectile.h"

namespace hix {

ProjectileRenderable::ProjectileRenderable(std::shared_ptr<Projectile> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool ProjectileRenderable::getIsDisposable() const {
    // Setting mDead on the projectile is enough to finish the entry; the projectile needs no link
    // back to it.
    return mObject->mDead;
}

bool ProjectileRenderable::getIsVisible() const {
    return true;
}

void ProjectileRenderable::draw(framework::Graphics2D& g) {
    mObject->Draw(g);
}

void ProjectileRenderable::update() {
    mObject->Update();
}

std::string ProjectileRenderable::toString() const {
    return "Projectile@" + platform::formatNumber(mDepth);
}

} // namespace hix
