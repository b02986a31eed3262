/*
 * Fills the resource table with one font descriptor for each row of ROWS.
 */
#include "games/hix/resources/HixFontLoader.h"

#include "framework/resources/fonts/ByteFontDescriptor.h"

namespace hix {

void HixFontLoader::init(ResourceTable& table, LibraryAssets& assets) {
    for (const Row& r : ROWS) {
        // The asset's bytes are requested here for every font, not at first use.
        table[r.id] = std::make_shared<framework::ByteFontDescriptor>(assets.bytes(r.asset),
                                                                      std::vector<std::string>{});
    }
}

} // namespace hix
