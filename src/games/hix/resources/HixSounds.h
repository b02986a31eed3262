#pragma once

#include <array>

namespace hix {

// The id of every one of the game's sound effects: each constant holds its own name, and ALL lists them
// in the catalogue's order. The constants are generated from assets/manifest.txt.
class HixSounds {
public:
#include "games/hix/resources/HixSounds.inc"

    HixSounds() = delete;
};

} // namespace hix
