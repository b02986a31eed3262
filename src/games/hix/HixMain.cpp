/*
 * Sets the application's and the screen's dimensions before init() runs, all within the
 * constructor.
 */
#include "games/hix/HixMain.h"

#include "platform/Runtime.h"

namespace hix {

HixMain::HixMain() {
    setAppWidth(platform::Runtime::STAGE_WIDTH);
    setAppHeight(platform::Runtime::STAGE_HEIGHT);
    setScreenWidth(540);
    setScreenHeight(405);
    init();
}

} // namespace hix
