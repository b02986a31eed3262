#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// Opens links in the user's browser by running a helper program ("xdg-open URL") directly,
// without a shell, and without waiting for it: finished helpers are reaped later.
class LinkOpener {
public:
    explicit LinkOpener(std::string program = "xdg-open") : mProgram(std::move(program)) {}

    // The helper's process id, or -1 (with an ERROR log line) when the link is not an http or
    // https link or the helper could not be started.
    pid_t open(const std::string& url);
    // Collects helpers that have finished; never blocks.
    void reap();

private:
    std::string mProgram;
    std::vector<pid_t> mChildren;
};

} // namespace platform
