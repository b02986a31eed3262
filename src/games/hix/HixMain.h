#pragma once

#include "games/hix/HixApp.h"

namespace hix {

// The entry class: sizes the application to the runtime's display area and the screen to
// 540 x 405, then starts it. The current runtime must exist.
class HixMain : public HixApp {
public:
    HixMain();
};

} // namespace hix
