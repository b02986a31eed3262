#pragma once

#include <memory>
#include <string>

#include "framework/resources/particles/ParticleSystem.h"

namespace framework {

class AppBase;

// Makes running particle systems by effect id, over definitions read once per id.
class ParticleManager {
public:
    explicit ParticleManager(AppBase* app) : mApp(app) {}

    // A new system of the effect, already updated once with every emitter at (0, 0); throws
    // "Particle type '<id>' is not loaded!" when the id names no effect. Errors of reading the
    // effect or of its first update reach the caller.
    std::unique_ptr<ParticleSystem> spawnParticleSystem(const std::string& id);

private:
    AppBase* mApp;
};

} // namespace framework
