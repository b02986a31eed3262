#pragma once

#include <string>

namespace hix {

// The configured link to the full edition, opened in the browser. The link comes from the
// configuration, which a portal edits: only an absolute http or https address is opened, so a
// "javascript:" address or a file path cannot run anything.
class UpsellLink {
public:
    UpsellLink() = delete;

    static bool IsOpenable(const std::string& link);
    // Opens the link, or logs a warning and opens nothing.
    static void Open(const std::string& link);
};

} // namespace hix
