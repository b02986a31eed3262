// hix in a browser page: the same program, driven by the page's animation frames.
#include <iostream>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/web/browser/BrowserRuntime.h"

#include "games/hix/HixMain.h"

int main() {
    // The page shows the log in its console, line by line, through the runtime.
    platform::log::setStderr(false);
    try {
        // Both live as long as the page: the page's event loop runs the game after main returns.
        static platform::BrowserRuntime runtime;
        static hix::HixMain app;
        return runtime.run();
    } catch (const platform::Error& e) {
        std::cerr << "hix: " << e.what() << "\n";
        return 1;
    }
}
