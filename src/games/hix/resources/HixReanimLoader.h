#pragma once

#include <array>

#include "games/hix/resources/HixReanims.h"
#include "games/hix/resources/LibraryAssets.h"
#include "games/hix/resources/ResourceTable.h"

namespace hix {

// Binds every animation id to its embedded asset, the constant <id>_CLASS holding the asset's name in the
// library package.
class HixReanimLoader {
public:
    struct Row {
        const char* id;
        const char* asset;
    };

#include "games/hix/resources/HixReanimLoader.inc"

    // Adds one ByteReanimDescriptor per id; the bytes are parsed on first use.
    static void init(ResourceTable& table, LibraryAssets& assets);

    HixReanimLoader() = delete;
};

} // namespace hix
