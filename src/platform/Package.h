#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A package of named assets: a zip archive whose entries are stored uncompressed, so that
// ordinary tools can list and extract it. Parsing checks the whole directory, every entry's
// bounds and checksum before anything is used; a damaged package throws an Error that names
// what is wrong.
class Package {
public:
    static std::shared_ptr<Package> parse(std::vector<uint8_t> bytes, const std::string& label = "package");

    bool contains(const std::string& name) const { return mEntries.count(name) != 0; }
    // The bytes of an entry; throws an Error naming the entry when there is none.
    std::span<const uint8_t> entry(const std::string& name) const;
    // Entry names in archive order.
    const std::vector<std::string>& names() const { return mNames; }
    size_t byteSize() const { return mBytes.size(); }

private:
    struct Span {
        size_t offset;
        size_t size;
    };
    std::vector<uint8_t> mBytes;
    std::map<std::string, Span> mEntries;
    std::vector<std::string> mNames;
    std::string mLabel;
};

// Writes a package; refuses duplicate and unsafe names.
class PackageWriter {
public:
    void add(const std::string& name, std::span<const uint8_t> bytes);
    std::vector<uint8_t> finish() const;

private:
    struct Item {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Item> mItems;
};

uint32_t crc32(std::span<const uint8_t> bytes);

} // namespace platform
