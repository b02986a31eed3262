/*
 * Stores parsed animation definitions in the application's resource table and builds players over
 * them on request.
 */
#include "framework/resources/reanimator/Reanimator.h"

#include "platform/Error.h"

#include "framework/AppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceNotLoadedError.h"

namespace framework {

void Reanimator::loadReanim(const std::string& id, const std::shared_ptr<ReanimDescriptor>& descriptor) {
    mApp->resourceManager().setResource(id, descriptor->createReanimData(*mApp));
}

std::unique_ptr<Reanimation> Reanimator::createReanimation(const std::string& id) {
    auto definition = resolveResource<ReanimDefinition, ReanimDescriptor>(
        mApp->resourceManager(), id, [this](ReanimDescriptor& d) { return d.createReanimData(*mApp); });
    if (!definition) {
        throw ResourceNotLoadedError("Reanimation type '" + id + "' is not loaded!");
    }
    // Each call gives a separate player that shares ownership of the definition, so the definition
    // lives at least as long as any player made from it.
    return std::make_unique<Reanimation>(definition);
}

} // namespace framework
