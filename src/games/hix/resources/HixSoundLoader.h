#pragma once

#include <array>

#include "games/hix/resources/HixSounds.h"
#include "games/hix/resources/LibraryAssets.h"
#include "games/hix/resources/ResourceTable.h"

namespace hix {

// Binds every sound id to its embedded asset, the constant <id>_CLASS holding the asset's name in the
// library package.
class HixSoundLoader {
public:
    struct Row {
        const char* id;
        const char* asset;
    };

#include "games/hix/resources/HixSoundLoader.inc"

    // Adds one SoundDescriptor per id over a copy of the sound's bytes, decoded on first play.
    static void init(ResourceTable& table, LibraryAssets& assets);

    HixSoundLoader() = delete;
};

} // namespace hix
