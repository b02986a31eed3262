#pragma once

#include <array>

#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/LibraryAssets.h"
#include "games/hix/resources/ResourceTable.h"

namespace hix {

// Binds every particle effect id to its embedded asset, the constant <id>_CLASS holding the asset's name in
// the library package.
class HixParticleLoader {
public:
    struct Row {
        const char* id;
        const char* asset;
    };

#include "games/hix/resources/HixParticleLoader.inc"

    // Adds one ByteParticleDescriptor per id; the bytes are parsed on first use.
    static void init(ResourceTable& table, LibraryAssets& assets);

    HixParticleLoader() = delete;
};

} // namespace hix
