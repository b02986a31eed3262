#include "games/hix/resources/HixSoundLoader.h"

#include "framework/resources/sound/SoundDescriptor.h"

namespace hix {

void HixSoundLoader::init(ResourceTable& table, LibraryAssets& assets) {
    for (const Row& r : ROWS) {
        // The rows read the sounds in the package itself: a copy would double their memory.
        LibraryAssets::View view = assets.view(r.asset);
        table[r.id] = std::make_shared<framework::SoundDescriptor>(std::move(view.owner), view.bytes);
    }
}

} // namespace hix
