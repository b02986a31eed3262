#pragma once

#include "platform/web/WebRuntime.h"

namespace platform {

// The web runtime in the browser: the page of web/hix-page.js, driven by its animation frames
// and events. One lives per page.
class BrowserRuntime : public WebRuntime {
public:
    // The data folder's URL comes from the page.
    BrowserRuntime();
    ~BrowserRuntime() override;

    // Starts the animation frames and returns at once: the page's event loop runs the game from
    // here, so the runtime and the application must outlive the call.
    int run();
};

} // namespace platform
