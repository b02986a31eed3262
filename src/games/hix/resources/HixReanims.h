#pragma once

#include <array>

namespace hix {

// The id of every one of the game's skeletal animations: each constant holds its own name, and ALL lists them
// in the catalogue's order. The constants are generated from assets/manifest.txt.
class HixReanims {
public:
#include "games/hix/resources/HixReanims.inc"

    HixReanims() = delete;
};

} // namespace hix
