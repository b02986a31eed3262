#pragma once

#include <memory>
#include <vector>

#include "framework/resources/particles/ParticleDefinition.h"
#include "framework/resources/particles/ParticleEmitter.h"

namespace framework {

class Graphics2D;

// One playing particle effect: an emitter per emitter definition that does not cross-fade. Its
// owner calls update every 10 ms and draw every frame; the engine has no clock of its own.
class ParticleSystem {
public:
    // Its emitters point back at it, so it stays where it was made.
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Builds the emitters; each has run its first update, centred at (0, 0), when this returns.
    void initFromDef(std::shared_ptr<ParticleDefinition> def);
    // One update of every emitter; sets mDead once none is alive.
    void update();
    void draw(Graphics2D& g);
    // Moves the centre of every emitter.
    void setPosition(double x, double y);
    // Ends the effect at once: no particles, no emitters, mDead set.
    void die();

    std::shared_ptr<ParticleDefinition> mParticleDef;
    std::vector<std::unique_ptr<ParticleEmitter>> mEmitterList;
    bool mDead = false;
    bool mDontUpdate = false;
};

} // namespace framework
