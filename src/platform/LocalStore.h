#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// A named persistent store holding one object tree. The tree is read when the store opens;
// flush writes it out. Failures are logged and reported by the return value, never thrown: the
// game goes on with what it has in memory. A stored text that could not be read, or that is
// damaged and could not be kept aside, must not be replaced: the store then turns saving off for
// the run, says so once, and flush writes nothing.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    const std::string& name() const { return mName; }
    nlohmann::json& data() { return mData; }
    const nlohmann::json& data() const { return mData; }
    // Writes the tree out; false when it could not (with a log line) or saving is off (said
    // once already).
    virtual bool flush() = 0;
    // Keeps a copy of the text the store was read from under its corrupt name (as a damaged store
    // is kept), so a part of the tree the reader refuses and replaces is not lost with the next
    // flush. The reason is logged; when no copy can be kept, saving turns off.
    virtual void keepAside(const std::string& why) = 0;

    // Copies kept aside are "<name>.corrupt", then ".corrupt.1" up to this bound less one; none
    // is ever replaced, so with all of them taken a damaged store cannot be kept aside.
    static constexpr int kMaxAsideCopies = 1000;
    // The name of the n-th copy kept aside of `base` (0 is "<base>.corrupt").
    static std::string asideName(const std::string& base, int n);
    // Why no copy of `base` can be kept aside once every name is taken.
    static std::string asideNamesTaken(const std::string& base);

    // Deeper than any record written, and shallow enough that writing a tree can never exhaust the
    // stack: a stored text nested deeper is corrupt.
    static constexpr int kMaxDepth = 64;
    // The object tree of a stored text, or nothing when the text is no JSON object, holds
    // anything after it but white space, or is nested deeper than kMaxDepth.
    static std::optional<nlohmann::json> parseTree(const std::string& text);

protected:
    explicit LocalStore(std::string name) : mName(std::move(name)), mData(nlohmann::json::object()) {}
    // Turns saving off for the rest of the run: logs `what` once, with what follows from it.
    void turnSavingOff(const std::string& level, const std::string& what);

    std::string mName;
    nlohmann::json mData;
    // The text the tree was read from, for keepAside; nothing when nothing was stored.
    std::optional<std::string> mStoredText;
    // Set by turnSavingOff: flush writes nothing.
    bool mSavingOff = false;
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

// What reading a store's file found.
struct StoreFileRead {
    enum class Outcome {
        Missing,    // no such file: a first run
        Read,       // `text` holds the file
        NotRegular, // a FIFO, a directory, a device: never opened for reading
        Failed,     // open or read failed; `problem` says why
    };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string problem;
};

// A JSON file "<directory>/<name>.json". Writing goes through a temporary file that is synced
// and renamed over the old one, so a crash leaves either the old or the new file, never half a
// file; when the file is a symbolic link, the link stays and the write goes to its target, through
// a temporary file beside the target. A file that is not a JSON object or is nested too deeply is
// reported, copied aside to "<name>.json.corrupt" (numbered when that is taken) so nothing is
// lost, and the store starts empty. A file that cannot be read, or is not a regular file, stays as
// it is, and saving is off for the run.
class FileStore : public LocalStore {
public:
    // How the store reads its file; tests replace it to make reading fail.
    using Reader = std::function<StoreFileRead(const std::filesystem::path&)>;

    FileStore(std::filesystem::path directory, const std::string& name, const Reader& read = readFile);
    bool flush() override;
    void keepAside(const std::string& why) override;
    const std::filesystem::path& path() const { return mPath; }

    // Reads a regular file whole; anything else is refused without being opened for reading, so
    // a FIFO cannot block.
    static StoreFileRead readFile(const std::filesystem::path& path);

private:
    // Writes `text` under the first free corrupt name, never replacing one; false with the
    // problem when it could not.
    bool writeAside(const std::string& text, std::filesystem::path& aside, std::string& problem) const;

    std::filesystem::path mDirectory;
    std::filesystem::path mPath;
};

// The directory for the desktop's stores: $XDG_DATA_HOME/hix, else ~/.local/share/hix.
std::filesystem::path defaultStoreDirectory(const std::string& appName);

} // namespace platform
