#include "platform/LocalStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/BoundedJson.h"
#include "platform/Log.h"

namespace platform {

namespace {

class MemoryStore : public LocalStore {
public:
    MemoryStore(const std::string& name, std::string& backing, std::string& aside)
        : LocalStore(name), mBacking(backing), mAside(aside) {
        if (mBacking.empty()) {
            return;
        }
        if (auto parsed = parseTree(mBacking)) {
            mData = std::move(*parsed);
        } else {
            log::write("ERROR", "Store '" + name + "' held no readable record; starting empty");
        }
    }
    bool flush() override {
        mBacking = mData.dump();
        return true;
    }
    void keepAside(const std::string& why) override {
        mAside = mBacking;
        log::write("ERROR", "Store '" + mName + "': " + why + "; kept as '" + mName + ".corrupt'");
    }

private:
    std::string& mBacking;
    std::string& mAside;
};

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `text` to `path` (opened with `flags` added) and syncs it: 0, or the error number. A file
// left half written is removed.
int writeSynced(const std::filesystem::path& path, const std::string& text, int flags) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0) {
        return errno;
    }
    int error = writeAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

// Syncs a directory so that a new name in it survives a power cut.
void syncDirectory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a write replaces: the final target when `path` is a symbolic link (a relative link is
// read from the link's own directory), so that the link itself stays. As many links as the system
// follows when opening.
std::filesystem::path linkTarget(std::filesystem::path path) {
    constexpr int kMaxLinks = 40;
    for (int links = 0; links < kMaxLinks; ++links) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            break;
        }
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            break;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

} // namespace

std::string LocalStore::asideName(const std::string& base, int n) {
    return base + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
}

std::string LocalStore::asideNamesTaken(const std::string& base) {
    return "every name from " + asideName(base, 0) + " to " + asideName(base, kMaxAsideCopies - 1) +
           " holds an earlier copy; move them away to save again";
}

void LocalStore::turnSavingOff(const std::string& level, const std::string& what) {
    if (mSavingOff) {
        return;
    }
    mSavingOff = true;
    log::write(level, what + "; it stays as it is and this run plays with saving off");
}

std::optional<nlohmann::json> LocalStore::parseTree(const std::string& text) {
    // The parser takes a NUL byte for the end of the text, so a record followed by a NUL and more
    // would read as sound and the next save would drop the rest. JSON holds no raw NUL anywhere:
    // a text with one is damaged.
    if (text.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // Writing the tree out recurses per level: a text nested deeper than the bound is refused
    // whole. The top object and kMaxDepth levels below it read.
    BoundedJson parsed = BoundedJson::read(text, kMaxDepth + 1);
    if (parsed.outcome != BoundedJson::Outcome::Read || !parsed.value.is_object()) {
        return std::nullopt;
    }
    return std::move(parsed.value);
}

std::unique_ptr<LocalStore> MemoryStoreSpace::open(const std::string& name) {
    std::string& backing = mFlushed[name];
    return std::make_unique<MemoryStore>(name, backing, mFlushed[name + ".corrupt"]);
}

std::string& MemoryStoreSpace::flushedText(const std::string& name) {
    return mFlushed[name];
}

StoreFileRead FileStore::readFile(const std::filesystem::path& path) {
    StoreFileRead read;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // No such file, or a file where a folder of its path should be: no record to keep.
        if (errno != ENOENT && errno != ENOTDIR) {
            read.outcome = StoreFileRead::Outcome::Failed;
            read.problem = std::strerror(errno);
        }
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        read.outcome = StoreFileRead::Outcome::NotRegular;
        return read;
    }
    // Non-blocking, and checked again once open: a FIFO put there meanwhile cannot block either.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.outcome = StoreFileRead::Outcome::Failed;
        read.problem = std::strerror(errno);
        return read;
    }
    read.outcome = StoreFileRead::Outcome::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.outcome = StoreFileRead::Outcome::NotRegular;
    }
    char buffer[1 << 16];
    while (read.outcome == StoreFileRead::Outcome::Read) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            read.text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            read.outcome = StoreFileRead::Outcome::Failed;
            read.problem = std::strerror(errno);
        }
    }
    ::close(fd);
    if (read.outcome != StoreFileRead::Outcome::Read) {
        read.text.clear();
    }
    return read;
}

FileStore::FileStore(std::filesystem::path directory, const std::string& name, const Reader& read)
    : LocalStore(name), mDirectory(std::move(directory)), mPath(mDirectory / (name + ".json")) {
    StoreFileRead found = read(mPath);
    switch (found.outcome) {
    case StoreFileRead::Outcome::Missing:
        return;
    case StoreFileRead::Outcome::NotRegular:
        turnSavingOff("WARN", "Store file " + mPath.string() + " is not a regular file");
        return;
    case StoreFileRead::Outcome::Failed:
        turnSavingOff("WARN", "Store file " + mPath.string() + " cannot be read (" + found.problem + ")");
        return;
    case StoreFileRead::Outcome::Read:
        break;
    }
    mStoredText = std::move(found.text);
    if (auto parsed = parseTree(*mStoredText)) {
        mData = std::move(*parsed);
        return;
    }
    keepAside("corrupt (no JSON object, or nested too deeply), so the store starts empty");
}

bool FileStore::writeAside(const std::string& text, std::filesystem::path& aside,
                           std::string& problem) const {
    for (int n = 0; n < kMaxAsideCopies; ++n) {
        aside = asideName(mPath.string(), n);
        int error = writeSynced(aside, text, O_EXCL);
        if (error == EEXIST) {
            continue;
        }
        if (error != 0) {
            problem = std::strerror(error);
            return false;
        }
        syncDirectory(mDirectory);
        return true;
    }
    problem = asideNamesTaken(mPath.string());
    return false;
}

void FileStore::keepAside(const std::string& why) {
    std::string line = "Store file " + mPath.string() + ": " + why;
    if (!mStoredText) {
        log::write("ERROR", line + "; nothing was stored to keep");
        return;
    }
    std::filesystem::path aside;
    std::string problem;
    if (writeAside(*mStoredText, aside, problem)) {
        log::write("ERROR", line + "; kept as " + aside.string());
    } else {
        turnSavingOff("ERROR", line + "; could not keep a copy (" + problem + ")");
    }
}

bool FileStore::flush() {
    if (mSavingOff) {
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(mDirectory, ec);
    if (ec) {
        log::write("ERROR", "Cannot create " + mDirectory.string() + ": " + ec.message());
        return false;
    }
    std::filesystem::path target = linkTarget(mPath);
    std::filesystem::path temp = target;
    temp += ".tmp";
    if (int error = writeSynced(temp, mData.dump(2) + "\n", O_TRUNC)) {
        log::write("ERROR", "Cannot write " + temp.string() + ": " + std::strerror(error));
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        log::write("ERROR", "Cannot replace " + target.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Sync the directory so the rename itself survives a power cut.
    syncDirectory(target.parent_path());
    return true;
}

std::filesystem::path defaultStoreDirectory(const std::string& appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / appName;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / appName;
}

} // namespace platform
