#include "games/hix/resources/HixSoundLoader.h"

#include "framework/resources/sound/SoundDescriptor.h"

namespace hix {

void HixSoundLoader::init(ResourceTable& table, LibraryAssets& assets) {
    for (const Row& r : ROWS) {
        table[r.id] = std::make_shared<framework::SoundDescriptor>(assets.bytes(r.asset));
    }
}

} // namespace hix
