#include "platform/Package.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "platform/Error.h"
#include "platform/Paths.h"

using namespace platform;

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// Raw deflate streams made by hand, so the reader's tests need no encoder. Bits go in from the
// lowest; a Huffman code goes in from its highest bit.
class DeflateBits {
public:
    void put(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bit((value >> i) & 1);
        }
    }
    void code(uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) {
            bit((value >> i) & 1);
        }
    }
    std::vector<uint8_t> bytes() const { return mBytes; }

private:
    void bit(uint32_t b) {
        if (mUsed % 8 == 0) {
            mBytes.push_back(0);
        }
        mBytes.back() |= static_cast<uint8_t>(b << (mUsed % 8));
        ++mUsed;
    }
    std::vector<uint8_t> mBytes;
    size_t mUsed = 0;
};

// One final block of fixed codes: a zero byte, then `copies` copies of the 258 bytes before, so
// 1 + 258 x copies zeros from a stream about a thousandth of that: an inflation bomb's shape.
std::vector<uint8_t> deflatedZeros(size_t copies) {
    DeflateBits bits;
    bits.put(1, 1);     // last block
    bits.put(1, 2);     // fixed codes
    bits.code(0x30, 8); // the literal 0
    for (size_t i = 0; i < copies; ++i) {
        bits.code(0xC5, 8); // length 258
        bits.code(0, 5);    // distance 1
    }
    bits.code(0, 7); // end of block
    return bits.bytes();
}

// One final stored block: the bytes as they are behind a block header.
std::vector<uint8_t> storedBlock(const std::string& text) {
    auto n = static_cast<uint16_t>(text.size());
    std::vector<uint8_t> out(5 + text.size());
    out[0] = 1;
    out[1] = static_cast<uint8_t>(n);
    out[2] = static_cast<uint8_t>(n >> 8);
    out[3] = static_cast<uint8_t>(~n);
    out[4] = static_cast<uint8_t>(~n >> 8);
    std::copy(text.begin(), text.end(), out.begin() + 5);
    return out;
}

std::vector<uint8_t> samplePackage() {
    PackageWriter w;
    w.add("a.png", bytesOf("first entry"));
    w.add("dir/b.bin", bytesOf("second"));
    w.add("empty", {});
    w.add("zeros.reanim", std::vector<uint8_t>(1 + 258 * 4, 0), deflatedZeros(4));
    return w.finish();
}

// Where the directory starts, read back from the end record.
size_t directoryOffset(const std::vector<uint8_t>& package) {
    size_t endRecord = package.size() - 22;
    return package[endRecord + 16] | package[endRecord + 17] << 8;
}

// The offset of the directory record of the entry named `name`.
size_t directoryRecord(const std::vector<uint8_t>& package, const std::string& name) {
    size_t at = directoryOffset(package);
    while (at + 46 < package.size()) {
        size_t nameLen = package[at + 28] | package[at + 29] << 8;
        if (std::string(package.begin() + static_cast<long>(at) + 46,
                        package.begin() + static_cast<long>(at + 46 + nameLen)) == name) {
            return at;
        }
        at += 46 + nameLen + (package[at + 30] | package[at + 31] << 8) +
              (package[at + 32] | package[at + 33] << 8);
    }
    throw Error("no directory record of " + name);
}

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
}

std::string errorOf(std::vector<uint8_t> bytes) {
    try {
        Package::parse(std::move(bytes), "test.pak");
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(Package, WritesAndReadsEntriesInOrder) {
    auto p = Package::parse(samplePackage(), "test.pak");
    ASSERT_EQ(p->names(), (std::vector<std::string>{"a.png", "dir/b.bin", "empty", "zeros.reanim"}));
    auto e = p->entry("dir/b.bin");
    EXPECT_EQ(std::string(e.begin(), e.end()), "second");
    EXPECT_EQ(p->packedSize("dir/b.bin"), 6u);
    EXPECT_TRUE(p->entry("empty").empty());
    auto zeros = p->entry("zeros.reanim");
    EXPECT_EQ(std::vector<uint8_t>(zeros.begin(), zeros.end()), std::vector<uint8_t>(1 + 258 * 4, 0));
    EXPECT_EQ(p->packedSize("zeros.reanim"), deflatedZeros(4).size());
    EXPECT_THROW(p->entry("missing"), Error);
}

// A zip entry's stream ends at its last bit, where the decoder's look-ahead runs past the input:
// streams of every length inflate all the same.
TEST(Package, StreamsEndingAnywhereInTheirLastByteInflate) {
    for (size_t copies = 0; copies < 12; ++copies) {
        std::vector<uint8_t> zeros(1 + 258 * copies, 0);
        EXPECT_EQ(inflate(deflatedZeros(copies), zeros.size(), "zeros"), zeros) << copies << " copies";
    }
}

// The writer keeps only a deflate stream that gives back the entry's bytes.
TEST(Package, WriterChecksWhatItStoresDeflated) {
    PackageWriter w;
    EXPECT_NO_THROW(w.add("text", bytesOf("plain"), storedBlock("plain")));
    EXPECT_THROW(w.add("other", bytesOf("plain"), storedBlock("plane")), Error);
    EXPECT_THROW(w.add("short", bytesOf("plain"), storedBlock("plai")), Error);
    EXPECT_THROW(w.add("garbage", bytesOf("plain"), {0xFF, 0xFF, 0xFF}), Error);
    auto p = Package::parse(w.finish(), "test.pak");
    auto e = p->entry("text");
    EXPECT_EQ(std::string(e.begin(), e.end()), "plain");
}

// A deflated entry inflates to exactly the size its directory record declares, which must keep
// within the limits before anything is inflated: no small file makes the reader allocate much.
TEST(Package, DeflatedEntriesKeepWithinTheirDeclaredSizesAndTheLimits) {
    auto good = samplePackage();
    const size_t record = directoryRecord(good, "zeros.reanim");
    struct Case {
        const char* what;
        uint32_t declared;
        const char* expect;
    };
    const Case cases[] = {
        {"inflates past its size, as a bomb does", 1 + 258 * 3, "no deflate stream of 775 bytes"},
        {"inflates short of its size", 1 + 258 * 5, "inflates to 1033 bytes, not the 1291"},
        {"declares more than an entry may hold", static_cast<uint32_t>(Package::MAX_ENTRY_BYTES + 1),
         "past the limits"},
    };
    for (const Case& c : cases) {
        auto b = good;
        put32(b, record + 24, c.declared);
        std::string message = errorOf(b);
        EXPECT_NE(message.find(c.expect), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("zeros.reanim"), std::string::npos) << c.what << ": " << message;
    }
    // Entries each within the limit, together past the package's: refused from the directory alone.
    PackageWriter w;
    const size_t entries = Package::MAX_INFLATED_BYTES / Package::MAX_ENTRY_BYTES + 1;
    for (size_t i = 0; i < entries; ++i) {
        w.add("e" + std::to_string(i), bytesOf("x"), storedBlock("x"));
    }
    auto many = w.finish();
    for (size_t i = 0; i < entries; ++i) {
        put32(many, directoryRecord(many, "e" + std::to_string(i)) + 24,
              static_cast<uint32_t>(Package::MAX_ENTRY_BYTES));
    }
    std::string message = errorOf(many);
    EXPECT_NE(message.find("past the limits"), std::string::npos) << message;
    EXPECT_NE(message.find("'e" + std::to_string(entries - 1) + "'"), std::string::npos) << message;
}

TEST(Package, DamagedPackagesAreRefusedWithAReason) {
    auto good = samplePackage();
    size_t endRecord = good.size() - 22;
    size_t dirOffset = directoryOffset(good);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* expect;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "too short"});
    cases.push_back(
        {"cut in the directory", std::vector<uint8_t>(good.begin(), good.end() - 40), "end-of-directory"});
    {
        auto b = good;
        b[endRecord + 10] = 9; // claims more entries than the directory holds
        cases.push_back({"truncated directory", b, "truncated"});
    }
    {
        auto b = good;
        b[dirOffset + 20] = 0xF0; // first entry's size runs past the data
        b[dirOffset + 24] = 0xF0;
        cases.push_back({"entry past its end", b, "runs past"});
    }
    {
        auto b = good;
        b[30 + 5 + 2] ^= 0x20; // flip a byte of the first entry's data
        cases.push_back({"checksum", b, "checksum"});
    }
    {
        auto b = good;
        b[dirOffset + 10] = 8; // a stored entry marked deflated
        cases.push_back({"not a deflate stream", b, "inflate"});
    }
    {
        auto b = good;
        b[dirOffset + 10] = 12; // another method
        cases.push_back({"compressed otherwise", b, "method 12"});
    }
    {
        auto b = good;
        b[directoryRecord(good, "zeros.reanim") + 16] ^= 1; // the inflated bytes' checksum
        cases.push_back({"deflated entry's checksum", b, "checksum"});
    }
    {
        auto b = good;
        b[endRecord + 16] = 0xFF;
        b[endRecord + 17] = 0xFF;
        cases.push_back({"directory outside", b, "outside"});
    }
    for (auto& c : cases) {
        std::string message = errorOf(c.bytes);
        EXPECT_NE(message.find(c.expect), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("test.pak"), std::string::npos) << c.what;
    }
}

// Every damaged package is refused with an error that names it and the fault, or reads back
// consistently: unique names, every entry readable, and an entry under an original name holding
// the original bytes (the checksums guard them).
TEST(Package, RandomDamageIsRefusedOrReadsBackConsistently) {
    auto good = samplePackage();
    auto original = Package::parse(good, "good");
    uint32_t state = 12345;
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        auto b = good;
        state = state * 1664525u + 1013904223u;
        size_t cut = state % (b.size() + 1);
        if (round % 2) {
            b.resize(cut);
        } else {
            b[cut % b.size()] = static_cast<uint8_t>(state >> 24);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        std::shared_ptr<Package> p;
        try {
            p = Package::parse(b, "fuzz");
        } catch (const Error& e) {
            const std::string prefix = "Package fuzz is damaged: ";
            std::string message = e.what();
            EXPECT_TRUE(message.starts_with(prefix)) << message;
            EXPECT_GT(message.size(), prefix.size()) << message;
            ++refused;
            continue;
        }
        std::set<std::string> names(p->names().begin(), p->names().end());
        EXPECT_EQ(names.size(), p->names().size());
        for (const auto& n : p->names()) {
            std::vector<uint8_t> bytes;
            ASSERT_NO_THROW(bytes = std::vector<uint8_t>(p->entry(n).begin(), p->entry(n).end())) << n;
            const auto& known = original->names();
            if (std::find(known.begin(), known.end(), n) != known.end()) {
                auto expected = original->entry(n);
                EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end())) << n;
            }
        }
    }
    // Every cut short of the whole package loses the end record, so at least the 1000 cuts but the
    // few at full length are refused.
    EXPECT_GT(refused, 900);
}

TEST(Package, WriterRefusesDuplicateAndUnsafeNames) {
    PackageWriter w;
    w.add("x", {});
    EXPECT_THROW(w.add("x", {}), Error);
    for (const char* bad : {"../up", "/abs", "a/../b", "a//b", "", "a\\b", "./a"}) {
        EXPECT_THROW(w.add(bad, {}), Error) << bad;
    }
}

TEST(Paths, SafeRelativePaths) {
    for (const char* ok : {"data.xml", "music/song.mp3", "properties/externalStrings.txt", "..hidden"}) {
        EXPECT_TRUE(isSafeRelativePath(ok)) << ok;
    }
    for (const char* bad : {"", "/etc/passwd", "..", "../x", "a/..", "a/./b", "a/", "a\\..\\b"}) {
        EXPECT_FALSE(isSafeRelativePath(bad)) << bad;
    }
}
