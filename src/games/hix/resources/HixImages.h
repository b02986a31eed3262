#pragma once

#include <array>

namespace hix {

// The id of every one of the game's pictures: each constant holds its own name, and ALL lists them
// in the catalogue's order. The constants are generated from assets/manifest.txt.
class HixImages {
public:
#include "games/hix/resources/HixImages.inc"

    HixImages() = delete;
};

} // namespace hix
