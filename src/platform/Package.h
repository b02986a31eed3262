#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A package of named assets: a zip archive whose entries are stored as they are or deflated, so
// that ordinary tools can list and extract it. Parsing checks the whole directory, every entry's
// bounds, inflates the deflated entries and checks every entry's checksum before anything is
// used; a damaged package throws an Error that names what is wrong.
class Package {
public:
    // No entry inflates past MAX_ENTRY_BYTES and a package's deflated entries not past
    // MAX_INFLATED_BYTES together, whatever their headers declare: a small file cannot make the
    // reader allocate gigabytes.
    static constexpr size_t MAX_ENTRY_BYTES = size_t{64} << 20;
    static constexpr size_t MAX_INFLATED_BYTES = size_t{256} << 20;

    static std::shared_ptr<Package> parse(std::vector<uint8_t> bytes, const std::string& label = "package");

    bool contains(const std::string& name) const { return mEntries.count(name) != 0; }
    // The bytes of an entry, inflated; throws an Error naming the entry when there is none. They
    // live as long as the package.
    std::span<const uint8_t> entry(const std::string& name) const;
    // The bytes an entry takes in the file: its size, or its deflated size.
    size_t packedSize(const std::string& name) const;
    // Entry names in archive order.
    const std::vector<std::string>& names() const { return mNames; }
    size_t byteSize() const { return mBytes.size(); }

private:
    struct Entry {
        // Where the entry's data lies in the file, and how long it is there.
        size_t offset;
        size_t packedSize;
        // The entry's own size and checksum.
        size_t size;
        uint32_t crc;
        // A deflated entry's bytes; empty for a stored one, which is read in place.
        std::vector<uint8_t> inflated;
        bool deflated;
    };
    std::vector<uint8_t> mBytes;
    std::map<std::string, Entry> mEntries;
    std::vector<std::string> mNames;
    std::string mLabel;
};

// Writes a package; refuses duplicate and unsafe names.
class PackageWriter {
public:
    // An entry stored as it is.
    void add(const std::string& name, std::span<const uint8_t> bytes);
    // An entry stored deflated: `deflated` is the raw deflate stream of `bytes` made by any
    // encoder, checked by inflating it again.
    void add(const std::string& name, std::span<const uint8_t> bytes, std::vector<uint8_t> deflated);
    std::vector<uint8_t> finish() const;

private:
    void checkName(const std::string& name, size_t size) const;
    struct Item {
        std::string name;
        // What the package holds: the bytes, or their deflate stream.
        std::vector<uint8_t> data;
        uint32_t crc;
        size_t size;
        bool deflated;
    };
    std::vector<Item> mItems;
};

// Inflates a raw deflate stream that must give exactly `size` bytes (at most
// Package::MAX_ENTRY_BYTES); throws an Error naming the label when it gives more, fewer, or the
// stream is damaged.
std::vector<uint8_t> inflate(std::span<const uint8_t> deflated, size_t size, const std::string& label);

uint32_t crc32(std::span<const uint8_t> bytes);

} // namespace platform
