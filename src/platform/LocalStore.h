#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// A named persistent store holding one object tree. The tree is read when the store opens;
// flush writes it out. Failures are logged and reported by the return value, never thrown: the
// game goes on with what it has in memory.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    const std::string& name() const { return mName; }
    nlohmann::json& data() { return mData; }
    const nlohmann::json& data() const { return mData; }
    // Writes the tree out; false (with a log line) when it could not.
    virtual bool flush() = 0;
    // Keeps a copy of what the store was read from under its corrupt name (as a store that could
    // not be read at all is kept), so a part of the tree the reader refuses and replaces is not
    // lost with the next flush. The reason is logged.
    virtual void keepAside(const std::string& why) = 0;

    // Deeper than any record written, and shallow enough that writing a tree can never exhaust the
    // stack: a stored text nested deeper is corrupt.
    static constexpr int kMaxDepth = 64;
    // The object tree of a stored text, or nothing when the text is no JSON object or is nested
    // deeper than kMaxDepth.
    static std::optional<nlohmann::json> parseTree(const std::string& text);

protected:
    explicit LocalStore(std::string name) : mName(std::move(name)), mData(nlohmann::json::object()) {}
    std::string mName;
    nlohmann::json mData;
};

// Keeps the tree in memory only; what was flushed survives in the backing it shares with later
// stores of the same name made from the same MemoryStoreSpace. A copy kept aside goes to the
// backing named "<name>.corrupt".
class MemoryStoreSpace {
public:
    std::unique_ptr<LocalStore> open(const std::string& name);
    // The last flushed text of a store, or empty; tests read and write it to fake a disk.
    std::string& flushedText(const std::string& name);

private:
    std::map<std::string, std::string> mFlushed;
};

// A JSON file "<directory>/<name>.json". Writing goes through a temporary file that is synced
// and renamed over the old one, so a crash leaves either the old or the new file, never half a
// file. A file that is unreadable, not a JSON object or nested too deeply is reported, moved
// aside to "<name>.json.corrupt" (numbered when that is taken) so nothing is lost, and the store
// starts empty.
class FileStore : public LocalStore {
public:
    FileStore(std::filesystem::path directory, const std::string& name);
    bool flush() override;
    void keepAside(const std::string& why) override;
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path freeAsidePath() const;

    std::filesystem::path mDirectory;
    std::filesystem::path mPath;
};

// The directory for the desktop's stores: $XDG_DATA_HOME/hix, else ~/.local/share/hix.
std::filesystem::path defaultStoreDirectory(const std::string& appName);

} // namespace platform
