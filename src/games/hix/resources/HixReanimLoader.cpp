/*
 * Wraps the bytes of each generated animation row in a descriptor and files it by id.
 */
#include "games/hix/resources/HixReanimLoader.h"

#include "framework/resources/reanimator/ByteReanimDescriptor.h"

namespace hix {

void HixReanimLoader::init(ResourceTable& table, LibraryAssets& assets) {
    for (const Row& r : ROWS) {
        table[r.id] = std::make_shared<framework::ByteReanimDescriptor>(assets.bytes(r.asset));
    }
}

} // namespace hix
