#pragma once

namespace hix {

// The type of the board's mCutScene. Nothing makes one: the cut-scenes keep their clocks on the
// application and in the game states, so the field stays null.
struct CutScene {};

} // namespace hix
