/*
 * Walks the generated picture rows and stores one image descriptor under each id, replacing
 * whatever the table already held there.
 */
#include "games/hix/resources/HixImageLoader.h"

#include "framework/resources/images/ImageDescriptor.h"

namespace hix {

void HixImageLoader::init(ResourceTable& table, LibraryAssets& assets) {
    for (const Row& r : ROWS) {
        table[r.id] = std::make_shared<framework::ImageDescriptor>(assets.bitmap(r.rgb),
                                                                   assets.bitmap(r.alpha), r.rows, r.cols);
    }
}

} // namespace hix
