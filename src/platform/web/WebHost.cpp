/*
 * Links game and page by function name, keeping the game's callbacks in a map that is searched
 * when a queued call is delivered.
 */
#include "platform/web/WebHost.h"

#include "platform/Log.h"

namespace platform {

void WebHost::call(const std::string& name, const std::optional<std::string>& argument) {
    mPage.callHost(name, argument);
}

nlohmann::json WebHost::callWithResult(const std::string& name) {
    return readAnswer(name, mPage.callHostForResult(name));
}

void WebHost::addCallback(const std::string& name, Callback callback) {
    // A name already in the map is not exposed again; only its callback is replaced.
    if (!mCallbacks.count(name) && !mPage.exposeCallback(name)) {
        log::write("ERROR",
                   "Cannot let the page call " + name + ": the page already has something of that name");
        return;
    }
    mCallbacks[name] = std::move(callback);
}

void WebHost::invoked(const std::string& name, const std::optional<std::string>& argument) {
    mQueue.post([this, name, argument] {
        // Searching this late means a callback replaced in the meantime receives the call.
        auto it = mCallbacks.find(name);
        if (it != mCallbacks.end()) {
            it->second(argument);
        }
    });
}

} // namespace platform
