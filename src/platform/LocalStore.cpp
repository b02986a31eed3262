#include "platform/LocalStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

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

} // namespace

std::optional<nlohmann::json> LocalStore::parseTree(const std::string& text) {
    // The parser itself keeps no recursion, but writing the tree out does: values nested deeper
    // than the bound are dropped while parsing and the whole text refused, so nothing read can
    // be deep.
    bool tooDeep = false;
    auto bound = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (depth > kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                  event == nlohmann::json::parse_event_t::array_start)) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    auto parsed = nlohmann::json::parse(text, bound, false);
    if (tooDeep || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

std::unique_ptr<LocalStore> MemoryStoreSpace::open(const std::string& name) {
    std::string& backing = mFlushed[name];
    return std::make_unique<MemoryStore>(name, backing, mFlushed[name + ".corrupt"]);
}

std::string& MemoryStoreSpace::flushedText(const std::string& name) {
    return mFlushed[name];
}

FileStore::FileStore(std::filesystem::path directory, const std::string& name)
    : LocalStore(name), mDirectory(std::move(directory)), mPath(mDirectory / (name + ".json")) {
    std::error_code ec;
    if (!std::filesystem::exists(mPath, ec)) {
        return;
    }
    std::ifstream in(mPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    bool readOk = static_cast<bool>(in) || in.eof();
    std::optional<nlohmann::json> parsed = readOk ? parseTree(text.str()) : std::nullopt;
    if (parsed) {
        mData = std::move(*parsed);
        return;
    }
    std::filesystem::path aside = freeAsidePath();
    std::filesystem::rename(mPath, aside, ec);
    log::write("ERROR",
               "Store file " + mPath.string() + " is unreadable or corrupt; " +
                   (ec ? "could not move it aside (" + ec.message() + ")" : "kept as " + aside.string()) +
                   "; starting with an empty record");
}

std::filesystem::path FileStore::freeAsidePath() const {
    // Never overwrite an earlier corrupt copy: number the later ones.
    std::error_code ec;
    std::filesystem::path aside = mPath;
    aside += ".corrupt";
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = mPath;
        aside += ".corrupt." + std::to_string(n);
    }
    return aside;
}

void FileStore::keepAside(const std::string& why) {
    std::error_code ec;
    std::filesystem::path aside = freeAsidePath();
    std::filesystem::copy_file(mPath, aside, ec);
    log::write("ERROR",
               "Store file " + mPath.string() + ": " + why + "; " +
                   (ec ? "could not keep a copy (" + ec.message() + ")" : "kept as " + aside.string()));
}

bool FileStore::flush() {
    std::error_code ec;
    std::filesystem::create_directories(mDirectory, ec);
    if (ec) {
        log::write("ERROR", "Cannot create " + mDirectory.string() + ": " + ec.message());
        return false;
    }
    std::filesystem::path temp = mPath;
    temp += ".tmp";
    std::string text = mData.dump(2) + "\n";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::write("ERROR", "Cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        log::write("ERROR", "Cannot write " + temp.string() + ": " + std::strerror(savedErrno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, mPath, ec);
    if (ec) {
        log::write("ERROR", "Cannot replace " + mPath.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Sync the directory so the rename itself survives a power cut.
    int dirFd = ::open(mDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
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
