#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Package.h"

namespace platform {

// One asynchronous load. It dispatches "progress" (ProgressEvent) while bytes arrive, then
// either "complete" or "ioError" (ErrorEvent with the reason), all between frames. Listeners
// added right after the load starts hear every event.
class LoadRequest : public EventDispatcher {
public:
    enum class Kind { Text, Bytes, Package };

    LoadRequest(std::string path, Kind kind) : mPath(std::move(path)), mKind(kind) {}

    const std::string& path() const { return mPath; }
    Kind kind() const { return mKind; }
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesTotal; }
    bool done() const { return mDone; }
    bool failed() const { return mFailed; }
    const std::string& errorText() const { return mErrorText; }

    // The result, once complete.
    std::string text() const { return std::string(mBytes.begin(), mBytes.end()); }
    const std::vector<uint8_t>& bytes() const { return mBytes; }
    const std::shared_ptr<Package>& package() const { return mPackage; }

    // For loaders: report progress, success and failure.
    void reportProgress(double loaded, double total);
    void reportComplete(std::vector<uint8_t> bytes);
    void reportFailure(const std::string& reason);

private:
    std::string mPath;
    Kind mKind;
    double mBytesLoaded = 0;
    double mBytesTotal = 0;
    bool mDone = false;
    bool mFailed = false;
    std::string mErrorText;
    std::vector<uint8_t> mBytes;
    std::shared_ptr<Package> mPackage;
};

// Loads files of the data folder. A path that would leave the folder (absolute, or with "..")
// is refused with an ioError.
class Loader {
public:
    virtual ~Loader() = default;
    virtual std::shared_ptr<LoadRequest> load(const std::string& path, LoadRequest::Kind kind) = 0;
    std::shared_ptr<LoadRequest> loadText(const std::string& path) {
        return load(path, LoadRequest::Kind::Text);
    }
    std::shared_ptr<LoadRequest> loadBytes(const std::string& path) {
        return load(path, LoadRequest::Kind::Bytes);
    }
    std::shared_ptr<LoadRequest> loadPackage(const std::string& path) {
        return load(path, LoadRequest::Kind::Package);
    }
};

// Reads from a folder on disk, a chunk per delivery, so a large package reports its progress
// over several frames.
class FileLoader : public Loader {
public:
    FileLoader(std::filesystem::path root, EventQueue& queue, size_t chunkBytes = 1 << 20);
    std::shared_ptr<LoadRequest> load(const std::string& path, LoadRequest::Kind kind) override;
    const std::filesystem::path& root() const { return mRoot; }

private:
    std::filesystem::path mRoot;
    EventQueue& mQueue;
    size_t mChunkBytes;
};

} // namespace platform
