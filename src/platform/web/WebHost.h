#pragma once

#include <map>
#include <string>

#include "platform/Events.h"
#include "platform/HostBridge.h"
#include "platform/web/WebPage.h"

namespace platform {

// The bridge to the scripts of the page that embeds the game. Calls go to the page's functions
// at once; the page's calls of the game's callbacks are queued and delivered between frames, so
// a callback never runs inside another handler, not even inside the call that made the page
// call back.
class WebHost : public HostBridge {
public:
    WebHost(WebPage& page, EventQueue& queue) : mPage(page), mQueue(queue) {}

    bool available() const override { return mPage.hostAvailable(); }
    void call(const std::string& name, const std::optional<std::string>& argument) override;
    nlohmann::json callWithResult(const std::string& name) override;
    void addCallback(const std::string& name, Callback callback) override;

    // From the page: it called the callback `name`.
    void invoked(const std::string& name, const std::optional<std::string>& argument);

private:
    WebPage& mPage;
    EventQueue& mQueue;
    std::map<std::string, Callback> mCallbacks;
};

} // namespace platform
