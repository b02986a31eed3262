/*
 * Lets a particle system run as a render list entry, with the system itself deciding when it is
 * over.
 */
#include "games/hix/renderables/ParticleRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "framework/resources/particles/ParticleSystem.h"

namespace hix {

// Ownership is shared, so the system lives at least as long as this entry, even if its creator
// lets go of it.
ParticleRenderable::ParticleRenderable(std::shared_ptr<framework::ParticleSystem> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool ParticleRenderable::getIsDisposable() const {
    return mObject->mDead;
}

bool ParticleRenderable::getIsVisible() const {
    return true;
}

void ParticleRenderable::draw(framework::Graphics2D& g) {
    mObject->draw(g);
}

void ParticleRenderable::update() {
    mObject->update();
}

std::string ParticleRenderable::toString() const {
    return "Particle@" + platform::formatNumber(mDepth);
}

} // namespace hix
