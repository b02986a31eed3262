#pragma once

#include <string>

#include "platform/LocalStore.h"
#include "platform/web/WebPage.h"

namespace platform {

// A store kept in the page's local storage under one key, as JSON text. Storage may be refused
// (a private window, a sandboxed frame) or full: every such failure is logged and the game goes
// on with what it has in memory. Text that is not a JSON object (or is nested too deeply) is
// reported and kept aside under "<key>.corrupt" (numbered when that is taken) so nothing is lost,
// and the store starts empty. A store that cannot be read, or a damaged one that cannot be kept
// aside (storage full), stays as it is, and saving is off for the run.
class WebStore : public LocalStore {
public:
    WebStore(WebPage& page, std::string key, const std::string& name);
    bool flush() override;
    void keepAside(const std::string& why) override;
    const std::string& key() const { return mKey; }

private:
    // Writes `text` under the first free corrupt key, never replacing one; false with the
    // problem when it could not.
    bool writeAside(const std::string& text, std::string& aside, std::string& problem);

    WebPage& mPage;
    std::string mKey;
};

} // namespace platform
