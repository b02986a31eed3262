#pragma once

#include <array>

namespace hix {

// The id of every one of the game's bitmap fonts: each constant holds its own name, and ALL lists them
// in the catalogue's order. The constants are generated from assets/manifest.txt.
class HixFonts {
public:
#include "games/hix/resources/HixFonts.inc"

    HixFonts() = delete;
};

} // namespace hix
