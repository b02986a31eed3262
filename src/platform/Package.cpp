/*
 * Reads and writes zip archives held in memory. On the way in, parse finds the end record from the
 * tail, walks the directory it points to and notes where every entry lies, then inflates and
 * checksums the entries in a second pass before the package is returned. Lookups afterwards return
 * views into the package's own buffers. On the way out, PackageWriter checks and collects items as
 * they are added, and finish lays them out as headers with data, directory and end record. Both
 * directions share the path rule, inflate and crc32, so what the writer accepts is held to much
 * the same rules as what the reader takes.
 */
#include "platform/Package.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/Error.h"
#include "platform/Paths.h"

// The single-header decoder's inflater: its implementation is compiled with the picture decoder
// (Png.cpp), and it builds alike natively and to WebAssembly.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

// Signatures as le32 reads them: 0x04034b50 lies in the file as the bytes 50 4B 03 04.
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
// Sizes of the fixed parts only; names, extra fields and comments follow them and are added where
// needed.
constexpr size_t kEndRecordSize = 22;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kLocalHeaderSize = 30;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr size_t kInflatePadding = 8;

// Zip numbers are little-endian; every read is bounded by the caller's checks.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    // Each byte is widened before its shift, so a top byte of 0x80 or more does not land in the
    // sign bit of an int.
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Keeps the low 16 bits and silently drops the rest, so callers make sure beforehand that lengths
// and counts fit.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The table is built on the first call and then shared. Each slot is its index pushed through
// eight steps of the bit-reversed CRC-32 polynomial: 128 shifts down to 1 in seven steps, and the
// eighth turns it into 0xEDB88320.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    return table;
}

} // namespace

// The register starts as all ones so that leading zero bytes change the result, and is inverted at
// the end; empty input gives 0.
uint32_t crc32(std::span<const uint8_t> bytes) {
    const auto& table = crcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::shared_ptr<Package> Package::parse(std::vector<uint8_t> bytes, const std::string& label) {
    auto fail = [&](const std::string& why) -> Error {
        return Error("Package " + label + " is damaged: " + why);
    };
    size_t size = bytes.size();
    // The search below subtracts the record size from the file size, which would wrap for anything
    // shorter.
    if (size < kEndRecordSize) {
        throw fail("too short to be a package (" + std::to_string(size) + " bytes)");
    }
    // The end record sits in the last 22 + 65535 bytes (its comment may follow it).
    size_t lowest = size > kEndRecordSize + 0xFFFF ? size - kEndRecordSize - 0xFFFF : 0;
    // One past the last possible position, because the loop condition decrements before the body
    // runs: a 22-byte file starts at 1 and tests position 0.
    size_t end = size - kEndRecordSize + 1;
    bool found = false;
    while (end-- > lowest) {
        // The record's comment must end exactly at the end of the file, so signature bytes that
        // merely occur in a comment or in data are passed over. In a 100-byte file a record at 70
        // has to declare a comment of 8 bytes: 70 + 22 + 8.
        if (le32(bytes, end) == kEndOfDirectory && end + kEndRecordSize + le16(bytes, end + 20) == size) {
            found = true;
            break;
        }
    }
    if (!found) {
        throw fail("no end-of-directory record");
    }
    size_t count = le16(bytes, end + 10);
    size_t dirSize = le32(bytes, end + 12);
    size_t dirOffset = le32(bytes, end + 16);
    // Compared by subtraction so that no sum can wrap; the first test keeps end - dirOffset from
    // going below zero. With the record at 200 and the directory at 150, dirSize may be at most
    // 50.
    if (dirOffset > end || dirSize > end - dirOffset) {
        throw fail("directory lies outside the file");
    }

    auto package = std::shared_ptr<Package>(new Package());
    package->mLabel = label;
    size_t at = dirOffset;
    size_t dirEnd = dirOffset + dirSize;
    size_t inflatedTotal = 0;
    for (size_t i = 0; i < count; ++i) {
        // at never passes dirEnd, since it advances only by record lengths checked to fit, so the
        // subtraction cannot wrap. The fixed part must fit before any of its fields are read.
        if (dirEnd - at < kCentralHeaderSize || le32(bytes, at) != kCentralHeader) {
            throw fail("directory entry " + std::to_string(i) + " is truncated");
        }
        uint16_t flags = le16(bytes, at + 8);
        uint16_t method = le16(bytes, at + 10);
        uint32_t crc = le32(bytes, at + 16);
        size_t compressed = le32(bytes, at + 20);
        size_t uncompressed = le32(bytes, at + 24);
        size_t nameLen = le16(bytes, at + 28);
        size_t extraLen = le16(bytes, at + 30);
        size_t commentLen = le16(bytes, at + 32);
        size_t localOffset = le32(bytes, at + 42);
        // The three lengths are 16-bit, so the sum is at most 46 + 3 * 65535 = 196651.
        size_t recordLen = kCentralHeaderSize + nameLen + extraLen + commentLen;
        if (dirEnd - at < recordLen) {
            throw fail("directory entry " + std::to_string(i) + " is truncated");
        }
        std::string name(reinterpret_cast<const char*>(bytes.data() + at + kCentralHeaderSize), nameLen);
        at += recordLen;

        // Explicit folder entries are refused here too: a name such as "sounds/" has an empty last
        // component.
        if (!isSafeRelativePath(name)) {
            throw fail("entry name '" + name + "' is not a plain relative path");
        }
        if (method != kStored && method != kDeflated) {
            throw fail("entry '" + name + "' is compressed by method " + std::to_string(method) +
                       "; only stored and deflated entries are read");
        }
        // entry() returns a stored entry by its packed size, so the two sizes must agree.
        if (method == kStored && compressed != uncompressed) {
            throw fail("entry '" + name + "' is stored but declares two sizes");
        }
        if (flags & 1) {
            throw fail("entry '" + name + "' is encrypted");
        }
        // The whole fixed local header must lie before the directory, which also keeps the
        // signature read in bounds. With the directory at 100, a header can start at 70 at the
        // latest.
        if (localOffset > dirOffset || dirOffset - localOffset < kLocalHeaderSize ||
            le32(bytes, localOffset) != kLocalHeader) {
            throw fail("entry '" + name + "' has no local header");
        }
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the directory's, so the data start is computed from these. Sizes and checksum come from
        // the directory, because archives written as a stream may leave them zero here.
        size_t localName = le16(bytes, localOffset + 26);
        size_t localExtra = le16(bytes, localOffset + 28);
        size_t dataStart = localOffset + kLocalHeaderSize + localName + localExtra;
        if (dataStart > dirOffset || compressed > dirOffset - dataStart) {
            throw fail("entry '" + name + "' runs past the end of the data");
        }
        // Without this, emplace would keep the first entry while mNames listed the name twice.
        if (package->mEntries.count(name) != 0) {
            throw fail("entry '" + name + "' appears twice");
        }
        if (method == kDeflated) {
            // inflatedTotal never exceeds the package limit, so the subtraction cannot wrap. Four
            // entries of 64 MiB use up the 256 MiB, and a fifth that is not empty is refused.
            // Stored entries do not count, as they need no second buffer.
            if (uncompressed > MAX_ENTRY_BYTES || uncompressed > MAX_INFLATED_BYTES - inflatedTotal) {
                throw fail("entry '" + name + "' declares " + std::to_string(uncompressed) +
                           " bytes, past the limits of " + std::to_string(MAX_ENTRY_BYTES) +
                           " an entry and " + std::to_string(MAX_INFLATED_BYTES) +
                           " the package's deflated entries");
            }
            inflatedTotal += uncompressed;
        }
        package->mEntries.emplace(name,
                                  Entry{dataStart, compressed, uncompressed, crc, {}, method == kDeflated});
        package->mNames.push_back(name);
    }
    // Only a directory whose sizes all keep within the limits is inflated.
    for (const std::string& name : package->mNames) {
        Entry& entry = package->mEntries.at(name);
        // This view points into the local vector, which is why the bytes are moved into the
        // package only after the loop.
        std::span<const uint8_t> data(bytes.data() + entry.offset, entry.packedSize);
        if (entry.deflated) {
            // Caught and thrown again so that the message also names the package.
            try {
                entry.inflated = inflate(data, entry.size, "entry '" + name + "'");
            } catch (const Error& e) {
                throw fail(e.what());
            }
            data = entry.inflated;
        }
        // A zip checksum covers the uncompressed bytes, hence the switch to the inflated buffer
        // above.
        if (crc32(data) != entry.crc) {
            throw fail("entry '" + name + "' fails its checksum");
        }
    }
    package->mBytes = std::move(bytes);
    return package;
}

// The view refers to the entry's inflated buffer or, for a stored entry, straight into the archive
// bytes; nothing is copied.
std::span<const uint8_t> Package::entry(const std::string& name) const {
    auto it = mEntries.find(name);
    if (it == mEntries.end()) {
        throw Error("Package " + mLabel + " has no entry '" + name + "'");
    }
    const Entry& e = it->second;
    if (e.deflated) {
        return e.inflated;
    }
    return {mBytes.data() + e.offset, e.packedSize};
}

size_t Package::packedSize(const std::string& name) const {
    auto it = mEntries.find(name);
    if (it == mEntries.end()) {
        throw Error("Package " + mLabel + " has no entry '" + name + "'");
    }
    return it->second.packedSize;
}

std::vector<uint8_t> inflate(std::span<const uint8_t> deflated, size_t size, const std::string& label) {
    // The decoder takes its lengths as int. These limits keep both size + 1 and the padded input
    // length within that range.
    if (size > Package::MAX_ENTRY_BYTES || deflated.size() > static_cast<size_t>(INT_MAX) - kInflatePadding) {
        throw Error(label + " is too large to inflate");
    }
    // The decoder looks 16 bits ahead and gives up where that passes the end of its input, even
    // when the last code ends within it (a zip entry's stream ends at its last bit, unlike a PNG's,
    // which a checksum follows): a few zero bytes after the stream let it finish.
    std::vector<uint8_t> input(deflated.size() + kInflatePadding, 0);
    std::copy(deflated.begin(), deflated.end(), input.begin());
    // One byte more than wanted: a stream that fills it gives more than its size says. The decoder
    // stops at the buffer's end, so nothing more is ever allocated.
    std::vector<uint8_t> out(size + 1);
    int made = stbi_zlib_decode_noheader_buffer(
        reinterpret_cast<char*>(out.data()), static_cast<int>(out.size()),
        reinterpret_cast<const char*>(input.data()), static_cast<int>(input.size()));
    // Also reached when the output does not fit the buffer: for a size of 10 the buffer holds 11,
    // so a stream of 12 bytes fails here, while one of 11 decodes and is refused by the next
    // check.
    if (made < 0) {
        throw Error(label + " is no deflate stream of " + std::to_string(size) +
                    " bytes: it is damaged or inflates to more");
    }
    if (static_cast<size_t>(made) != size) {
        throw Error(label + " inflates to " + std::to_string(made) + " bytes, not the " +
                    std::to_string(size) + " it declares");
    }
    // Drops the spare byte; the buffer holds at least that one, even for a size of 0.
    out.pop_back();
    return out;
}

void PackageWriter::checkName(const std::string& name, size_t size) const {
    if (!isSafeRelativePath(name)) {
        throw Error("Entry name '" + name + "' is not a plain relative path");
    }
    // A scan over everything added so far, so the cost of adding grows with the number of entries.
    for (const Item& item : mItems) {
        if (item.name == name) {
            throw Error("Entry name '" + name + "' is used twice");
        }
    }
    // The format stores the name length in 16 bits and the sizes in 32.
    if (name.size() > 0xFFFF || size > 0xFFFFFFFFu) {
        throw Error("Entry '" + name + "' is too large for a package");
    }
}

// Copies the bytes, so the caller's buffer is not needed after the call.
void PackageWriter::add(const std::string& name, std::span<const uint8_t> bytes) {
    checkName(name, bytes.size());
    mItems.push_back(
        {name, std::vector<uint8_t>(bytes.begin(), bytes.end()), crc32(bytes), bytes.size(), false});
}

void PackageWriter::add(const std::string& name, std::span<const uint8_t> bytes,
                        std::vector<uint8_t> deflated) {
    checkName(name, bytes.size());
    // parse holds deflated entries to the same limit; stored ones have none of this kind.
    if (bytes.size() > Package::MAX_ENTRY_BYTES) {
        throw Error("Entry '" + name + "' is too large to store deflated");
    }
    // inflate throws unless it gives exactly bytes.size() bytes, which keeps the comparison below
    // within both ranges.
    std::vector<uint8_t> back = inflate(deflated, bytes.size(), "entry '" + name + "'");
    if (!std::equal(back.begin(), back.end(), bytes.begin())) {
        throw Error("Entry '" + name + "': the deflated bytes do not inflate to the entry");
    }
    mItems.push_back({name, std::move(deflated), crc32(bytes), bytes.size(), true});
}

// Changes nothing in the writer and uses a fixed date, so the same items in the same order give
// the same bytes. With no items the result is just the 22-byte end record.
std::vector<uint8_t> PackageWriter::finish() const {
    if (mItems.size() > 0xFFFF) {
        throw Error("A package holds at most 65535 entries");
    }
    // Stored entries need version 1.0 of the format, deflated ones 2.0.
    auto needed = [](const Item& item) -> uint32_t { return item.deflated ? 20 : 10; };
    auto method = [](const Item& item) -> uint32_t { return item.deflated ? kDeflated : kStored; };
    std::vector<uint8_t> out;
    std::vector<uint32_t> offsets;
    for (const Item& item : mItems) {
        // Taken before the header is written, as the directory must point at the header and not at
        // the data. The cast loses nothing, because the size was checked after the previous entry.
        offsets.push_back(static_cast<uint32_t>(out.size()));
        put32(out, kLocalHeader);
        put16(out, needed(item));
        put16(out, 0x0800); // names are UTF-8
        put16(out, method(item));
        put16(out, 0);    // time
        put16(out, 0x21); // date: 1980-01-01
        put32(out, item.crc);
        // Packed size first, then the plain size; they are equal for a stored entry.
        put32(out, static_cast<uint32_t>(item.data.size()));
        put32(out, static_cast<uint32_t>(item.size));
        put16(out, static_cast<uint32_t>(item.name.size()));
        put16(out, 0);
        out.insert(out.end(), item.name.begin(), item.name.end());
        out.insert(out.end(), item.data.begin(), item.data.end());
        if (out.size() > 0xFFFFFFFFu) {
            throw Error("Package exceeds 4 GiB");
        }
    }
    uint32_t dirOffset = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < mItems.size(); ++i) {
        const Item& item = mItems[i];
        put32(out, kCentralHeader);
        put16(out, 20); // made by
        put16(out, needed(item));
        put16(out, 0x0800);
        put16(out, method(item));
        put16(out, 0);
        put16(out, 0x21);
        put32(out, item.crc);
        put32(out, static_cast<uint32_t>(item.data.size()));
        put32(out, static_cast<uint32_t>(item.size));
        put16(out, static_cast<uint32_t>(item.name.size()));
        // Extra length, comment length, disk number and internal attributes, followed by the
        // 32-bit external attributes, are all zero.
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put32(out, 0);
        put32(out, offsets[i]);
        out.insert(out.end(), item.name.begin(), item.name.end());
    }
    uint32_t dirSize = static_cast<uint32_t>(out.size()) - dirOffset;
    put32(out, kEndOfDirectory);
    put16(out, 0);
    put16(out, 0);
    // The count is written twice: entries on this disk and entries in total, which agree in a
    // single-file archive.
    put16(out, static_cast<uint32_t>(mItems.size()));
    put16(out, static_cast<uint32_t>(mItems.size()));
    put32(out, dirSize);
    put32(out, dirOffset);
    // No comment follows, so parse finds this record at the first position it tries.
    put16(out, 0);
    return out;
}

} // namespace platform
