/*
 * Gives each generated effect row a descriptor holding its asset's bytes and stores it under the
 * row's id.
 */
#include "games/hix/resources/HixParticleLoader.h"

#include "framework/resources/particles/ByteParticleDescriptor.h"

namespace hix {

void HixParticleLoader::init(ResourceTable& table, LibraryAssets& assets) {
    for (const Row& r : ROWS) {
        table[r.id] = std::make_shared<framework::ByteParticleDescriptor>(assets.bytes(r.asset));
    }
}

} // namespace hix
