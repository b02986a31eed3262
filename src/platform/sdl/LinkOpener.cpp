/*
 * Checks a link, starts the helper program on it as a separate process and keeps the process id in
 * mChildren until reap has collected its exit status.
 */
#include "platform/sdl/LinkOpener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/Log.h"
#include "platform/Runtime.h"

extern char** environ;

namespace platform {

pid_t LinkOpener::open(const std::string& url) {
    if (!isOpenableLink(url)) {
        log::write("ERROR", "Refused to open link '" + url + "': only http and https links open");
        return -1;
    }
    // The argument array takes pointers to non-const characters, so the strings are copied into
    // locals that outlive the spawn call.
    std::string program = mProgram;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The browser inherits none of the game's files, sockets or devices.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = -1;
    int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (err != 0) {
        log::write("ERROR", "Could not open link '" + url + "': cannot run " + mProgram + " (" +
                                std::strerror(err) + ")");
        return -1;
    }
    mChildren.push_back(pid);
    return pid;
}

void LinkOpener::reap() {
    std::erase_if(mChildren, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // A result of 0 means the helper is still running, so it stays listed; ECHILD means there
        // is no such child left to wait for.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

} // namespace platform
