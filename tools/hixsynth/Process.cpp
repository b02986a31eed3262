/*
 * Finds an executable and runs it as a child process, feeding its standard input and gathering its
 * standard error through two pipes. One poll loop serves both pipes, because writing the whole
 * input first could deadlock once the child blocks on a full error pipe. The child is reaped after
 * that loop, and its status is combined with how much input it accepted. Destructors close the
 * pipe ends and restore the signal mask, also when an exception is thrown.
 */
#include "hixsynth/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hixsynth/SourceText.h"

extern char** environ;

namespace hixsynth {

namespace {

// Owns both ends of a pipe. It cannot be copied, since two owners would close the same descriptor
// number twice.
class Pipe {
public:
    Pipe() {
        // Close-on-exec keeps the child from inheriting the parent's ends; holding the write end
        // of its own input, it would never see end of file. The dup2 copies made for the child do
        // not carry the flag.
        if (pipe2(mFds, O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int read() const { return mFds[0]; }
    int write() const { return mFds[1]; }
    void closeRead() { closeFd(mFds[0]); }
    void closeWrite() { closeFd(mFds[1]); }

private:
    static void closeFd(int& fd) {
        if (fd >= 0) {
            ::close(fd);
            // Marks the end as closed, so the destructor can run after an explicit close.
            fd = -1;
        }
    }
    int mFds[2] = {-1, -1};
};

// Writing into a pipe whose reader died must fail with EPIPE, not kill this process.
class SigpipeBlock {
public:
    SigpipeBlock() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &set, &mOld);
    }
    ~SigpipeBlock() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGPIPE);
        timespec zero{0, 0};
        // A SIGPIPE raised while blocked is still pending and would be delivered once the old mask
        // returns, so it is consumed first. The zero timeout ends the loop at once when none is
        // pending.
        while (sigtimedwait(&set, nullptr, &zero) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &mOld, nullptr);
    }

private:
    sigset_t mOld;
};

} // namespace

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::string_view dir : splitOn(dirs, ':')) {
        // An empty PATH entry stands for the current directory.
        std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        struct stat st {};
        // Directories can pass the execute check too, so the file type is tested as well.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         std::span<const uint8_t> input) {
    Pipe in;
    Pipe err;
    SigpipeBlock sigpipe;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read(), 0);
    // Standard output is discarded; the caller gets the error stream and the exit code.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err.write(), 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, pipeDefault;
    sigemptyset(&none);
    sigemptyset(&pipeDefault);
    sigaddset(&pipeDefault, SIGPIPE);
    // The child would inherit the blocked SIGPIPE from this thread, so it starts with an empty
    // mask and the default action.
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &pipeDefault);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    // The pointers borrow from program and args, which outlive the spawn call; the list must end
    // in a null pointer.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    // The child's ends must be closed here: while this process held them, the error pipe would not
    // reach end of file and a write to a dead child would not give EPIPE.
    in.closeRead();
    err.closeWrite();
    ::fcntl(in.write(), F_SETFL, ::fcntl(in.write(), F_GETFL) | O_NONBLOCK);

    ProcessResult result;
    size_t written = 0;
    bool writing = true;
    // With nothing to send, closing at once gives the child an immediate end of file.
    if (input.empty()) {
        in.closeWrite();
        writing = false;
    }
    bool reading = true;
    while (writing || reading) {
        pollfd fds[2];
        nfds_t count = 0;
        if (reading) {
            fds[count++] = {err.read(), POLLIN, 0};
        }
        if (writing) {
            fds[count++] = {in.write(), POLLOUT, 0};
        }
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (nfds_t i = 0; i < count; ++i) {
            // A hang-up can arrive with data still buffered, so reading goes on until read returns
            // 0.
            if (fds[i].fd == err.read() && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[4096];
                ssize_t n = ::read(err.read(), buffer, sizeof buffer);
                if (n > 0) {
                    // Past the limit the data is still read but dropped, so a talkative child does
                    // not block. The test comes before the append, so the text can exceed the
                    // limit by less than one buffer.
                    if (result.errorOutput.size() < 65536) {
                        result.errorOutput.append(buffer, static_cast<size_t>(n));
                    }
                } else if (n == 0 || errno != EINTR) {
                    reading = false;
                }
            } else if (fds[i].fd == in.write() && (fds[i].revents & (POLLOUT | POLLERR | POLLHUP))) {
                // The descriptor is non-blocking, so a write may take part of the data or give
                // EAGAIN; the rest waits for the next poll.
                ssize_t n = ::write(in.write(), input.data() + written,
                                    std::min<size_t>(input.size() - written, 65536));
                if (n > 0) {
                    written += static_cast<size_t>(n);
                }
                if ((n < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) {
                    // Closing is what tells the child that its input is complete.
                    in.closeWrite();
                    writing = false;
                }
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A zero exit code with input left unsent counts as failure, since the result would rest on
    // partial data.
    if (written < input.size() && result.exitCode == 0) {
        result.exitCode = -1;
        result.errorOutput += "the program stopped reading its input\n";
    }
    return result;
}

} // namespace hixsynth
