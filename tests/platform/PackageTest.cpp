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

std::vector<uint8_t> samplePackage() {
    PackageWriter w;
    w.add("a.png", bytesOf("first entry"));
    w.add("dir/b.bin", bytesOf("second"));
    w.add("empty", {});
    return w.finish();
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
    ASSERT_EQ(p->names(), (std::vector<std::string>{"a.png", "dir/b.bin", "empty"}));
    auto e = p->entry("dir/b.bin");
    EXPECT_EQ(std::string(e.begin(), e.end()), "second");
    EXPECT_TRUE(p->entry("empty").empty());
    EXPECT_THROW(p->entry("missing"), Error);
}

TEST(Package, DamagedPackagesAreRefusedWithAReason) {
    auto good = samplePackage();
    // Where the directory starts, read back from the end record.
    size_t endRecord = good.size() - 22;
    size_t dirOffset = good[endRecord + 16] | good[endRecord + 17] << 8;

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
        b[dirOffset + 10] = 8; // deflated
        cases.push_back({"compressed", b, "compressed"});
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
