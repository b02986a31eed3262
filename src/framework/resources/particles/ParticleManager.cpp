/*
 * Turns an effect id into a running particle system: the shared definition is resolved first, then
 * a fresh system is built over it.
 */
#include "framework/resources/particles/ParticleManager.h"

#include "platform/Error.h"

#include "framework/AppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceNotLoadedError.h"
#include "framework/resources/particles/ParticleDescriptor.h"

namespace framework {

std::unique_ptr<ParticleSystem> ParticleManager::spawnParticleSystem(const std::string& id) {
    AppBase& app = *mApp;
    // The descriptor's createData runs through this callback when the definition has to be made. A
    // null result is the case of an unknown id.
    auto definition = resolveResource<ParticleDefinition, ParticleDescriptor>(
        app.resourceManager(), id, [&app](ParticleDescriptor& d) { return d.createData(app); });
    if (!definition) {
        throw ResourceNotLoadedError("Particle type '" + id + "' is not loaded!");
    }
    auto system = std::make_unique<ParticleSystem>();
    system->initFromDef(std::move(definition));
    return system;
}

} // namespace framework
