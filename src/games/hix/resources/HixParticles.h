#pragma once

#include <array>

namespace hix {

// The id of every one of the game's particle effects: each constant holds its own name, and ALL lists them
// in the catalogue's order. The constants are generated from assets/manifest.txt.
class HixParticles {
public:
#include "games/hix/resources/HixParticles.inc"

    HixParticles() = delete;
};

} // namespace hix
