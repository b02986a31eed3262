#include "platform/Package.h"

#include <gtest/gtest.h>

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

TEST(Package, RandomDamageNeverCrashes) {
    auto good = samplePackage();
    uint32_t state = 12345;
    for (int round = 0; round < 2000; ++round) {
        auto b = good;
        state = state * 1664525u + 1013904223u;
        size_t cut = state % (b.size() + 1);
        if (round % 2) {
            b.resize(cut);
        } else {
            b[cut % b.size()] = static_cast<uint8_t>(state >> 24);
        }
        try {
            auto p = Package::parse(b, "fuzz");
            for (const auto& n : p->names()) {
                (void)p->entry(n);
            }
        } catch (const Error&) {
        }
    }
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
