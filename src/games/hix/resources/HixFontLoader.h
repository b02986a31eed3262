#pragma once

#include <array>

#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/LibraryAssets.h"
#include "games/hix/resources/ResourceTable.h"

namespace hix {

// Binds every font id to its embedded asset, the constant <id>_CLASS holding the asset's name in the
// library package.
class HixFontLoader {
public:
    struct Row {
        const char* id;
        const char* asset;
    };

#include "games/hix/resources/HixFontLoader.inc"

    // Adds one ByteFontDescriptor per id; a binary font names its own atlas images, so the list of image ids
    // it is given stays empty.
    static void init(ResourceTable& table, LibraryAssets& assets);

    HixFontLoader() = delete;
};

} // namespace hix
