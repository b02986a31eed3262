/*
 * Runs one particle effect by passing each call on to its emitters in definition order.
 * initFromDef has to come first, since it creates the emitters and clears both state flags. The
 * effect counts as dead once no emitter is alive, or at once through die.
 */
#include "framework/resources/particles/ParticleSystem.h"

#include <algorithm>

namespace framework {

void ParticleSystem::initFromDef(std::shared_ptr<ParticleDefinition> def) {
    // The emitters get raw pointers into this definition, so the system has to share its ownership
    // for as long as they exist.
    mParticleDef = std::move(def);
    mEmitterList.clear();
    for (const std::unique_ptr<ParticleEmitterDefinition>& emitterDef : mParticleDef->mEmitterDefs) {
        if (emitterDef->mCrossFadeDuration.isSet()) {
            continue;
        }
        auto emitter = std::make_unique<ParticleEmitter>();
        emitter->initFromDef(emitterDef.get(), this);
        mEmitterList.push_back(std::move(emitter));
    }
    mDontUpdate = false;
    mDead = false;
}

void ParticleSystem::update() {
    if (mDontUpdate) {
        return;
    }
    for (const std::unique_ptr<ParticleEmitter>& emitter : mEmitterList) {
        emitter->update();
    }
    // An empty list also passes this test, so a system whose definitions all cross-fade is dead
    // after its first update.
    if (std::none_of(mEmitterList.begin(), mEmitterList.end(), [](const auto& e) { return !e->mDead; })) {
        mDead = true;
    }
}

void ParticleSystem::draw(Graphics2D& g) {
    for (const std::unique_ptr<ParticleEmitter>& emitter : mEmitterList) {
        emitter->draw(g);
    }
}

void ParticleSystem::setPosition(double x, double y) {
    for (const std::unique_ptr<ParticleEmitter>& emitter : mEmitterList) {
        emitter->setPosition(x, y);
    }
}

void ParticleSystem::die() {
    for (const std::unique_ptr<ParticleEmitter>& emitter : mEmitterList) {
        emitter->deleteAll();
    }
    mEmitterList.clear();
    mDead = true;
}

} // namespace framework
