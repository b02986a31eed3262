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
    MemoryStore(const std::string& name, std::string& backing) : LocalStore(name), mBacking(backing) {
        if (mBacking.empty()) {
            return;
        }
        auto parsed = nlohmann::json::parse(mBacking, nullptr, false);
        if (parsed.is_object()) {
            mData = std::move(parsed);
        } else {
            log::write("ERROR", "Store '" + name + "' held no readable record; starting empty");
        }
    }
    bool flush() override {
        mBacking = mData.dump();
        return true;
    }

private:
    std::string& mBacking;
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

std::unique_ptr<LocalStore> MemoryStoreSpace::open(const std::string& name) {
    return std::make_unique<MemoryStore>(name, mFlushed[name]);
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
    auto parsed = readOk ? nlohmann::json::parse(text.str(), nullptr, false) : nlohmann::json();
    if (readOk && parsed.is_object()) {
        mData = std::move(parsed);
        return;
    }
    // Never overwrite an earlier corrupt copy: number the later ones.
    std::filesystem::path aside = mPath;
    aside += ".corrupt";
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = mPath;
        aside += ".corrupt." + std::to_string(n);
    }
    std::filesystem::rename(mPath, aside, ec);
    log::write("ERROR",
               "Store file " + mPath.string() + " is unreadable or corrupt; " +
                   (ec ? "could not move it aside (" + ec.message() + ")" : "kept as " + aside.string()) +
                   "; starting with an empty record");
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
