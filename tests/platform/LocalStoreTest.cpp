#include "platform/LocalStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/Log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("hix-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A record with one array nested `depth` levels below its top object.
std::string nested(int depth) {
    return R"({"saveData":{},"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

} // namespace

TEST(FileStore, FlushesAndReadsBack) {
    TempDir dir;
    {
        FileStore store(dir.path / "sub", "hix");
        EXPECT_TRUE(store.data().empty());
        store.data()["saveData"] = {{"level", 3}};
        ASSERT_TRUE(store.flush());
    }
    FileStore again(dir.path / "sub", "hix");
    EXPECT_EQ(again.data()["saveData"]["level"], 3);
    EXPECT_FALSE(fs::exists(dir.path / "sub" / "hix.json.tmp"));
}

TEST(FileStore, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    TempDir dir;
    for (const char* bad : {"{\"saveData\": {\"lev", "[1, 2]", "\x00\xFF garbage"}) {
        fs::remove_all(dir.path);
        fs::create_directories(dir.path);
        writeFile(dir.path / "hix.json", bad);
        log::Capture capture;
        FileStore store(dir.path, "hix");
        EXPECT_TRUE(store.data().is_object());
        EXPECT_TRUE(store.data().empty());
        EXPECT_TRUE(capture.contains("[ERROR]")) << bad;
        ASSERT_TRUE(fs::exists(dir.path / "hix.json.corrupt")) << bad;
        // A flush after that writes a new file and leaves the old bytes where they were put.
        store.data()["x"] = 1;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readFile(dir.path / "hix.json.corrupt"), std::string(bad));
    }
}

TEST(FileStore, SecondCorruptionDoesNotOverwriteTheFirst) {
    TempDir dir;
    writeFile(dir.path / "hix.json", "first");
    { FileStore s(dir.path, "hix"); }
    writeFile(dir.path / "hix.json", "second");
    { FileStore s(dir.path, "hix"); }
    EXPECT_TRUE(fs::exists(dir.path / "hix.json.corrupt"));
    EXPECT_TRUE(fs::exists(dir.path / "hix.json.corrupt.1"));
}

TEST(FileStore, FlushFailureIsReportedNotThrown) {
    TempDir dir;
    writeFile(dir.path / "blocker", "a file where a folder should be");
    FileStore store(dir.path / "blocker" / "inner", "hix");
    log::Capture capture;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(capture.contains("[ERROR]"));
}

TEST(MemoryStore, SharesFlushedTextBetweenOpens) {
    MemoryStoreSpace space;
    auto a = space.open("hix");
    a->data()["k"] = "v";
    auto b = space.open("hix");
    EXPECT_TRUE(b->data().empty()) << "nothing flushed yet";
    a->flush();
    EXPECT_EQ(space.open("hix")->data()["k"], "v");
    space.flushedText("hix") = "not json";
    log::Capture capture;
    EXPECT_TRUE(space.open("hix")->data().empty());
    EXPECT_TRUE(capture.contains("[ERROR]"));
    space.flushedText("hix") = nested(100000);
    auto deep = space.open("hix");
    EXPECT_TRUE(deep->data().empty()) << "nested too deeply";
    deep->keepAside("test");
    EXPECT_EQ(space.flushedText("hix.corrupt"), nested(100000));
}

// Writing a tree recurses once per level: a store nested deeper than any record is refused when
// read, so the next flush cannot exhaust the stack.
TEST(FileStore, StoreNestedTooDeeplyIsKeptAsideAndFlushesSafely) {
    TempDir dir;
    std::string deep = nested(100000);
    writeFile(dir.path / "hix.json", deep);
    log::Capture capture;
    FileStore store(dir.path, "hix");
    EXPECT_TRUE(store.data().empty());
    EXPECT_TRUE(capture.contains("corrupt"));
    EXPECT_EQ(readFile(dir.path / "hix.json.corrupt"), deep);
    store.data()["saveData"] = {{"level", 2}};
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStore(dir.path, "hix").data()["saveData"]["level"], 2);
}

TEST(LocalStore, NestingBoundLiesJustPastTheDeepestAcceptedTree) {
    // The top object is level 0: LocalStore::kMaxDepth containers below it still read.
    EXPECT_TRUE(LocalStore::parseTree(nested(LocalStore::kMaxDepth)));
    EXPECT_FALSE(LocalStore::parseTree(nested(LocalStore::kMaxDepth + 1)));
    EXPECT_FALSE(LocalStore::parseTree(R"({"a":{"b":)" + std::string(LocalStore::kMaxDepth, '{') +
                                       std::string(LocalStore::kMaxDepth + 2, '}')));
    EXPECT_FALSE(LocalStore::parseTree("[]"));
    EXPECT_FALSE(LocalStore::parseTree("{\"a\": 1"));
    EXPECT_EQ(LocalStore::parseTree(R"({"a": [1, {"b": "c"}]})")->at("a")[1]["b"], "c");
}

TEST(FileStore, KeepAsideCopiesTheFileWithoutLosingTheStore) {
    TempDir dir;
    writeFile(dir.path / "hix.json", R"({"saveData": 7, "other": 1})");
    writeFile(dir.path / "hix.json.corrupt", "older");
    FileStore store(dir.path, "hix");
    log::Capture capture;
    store.keepAside("the save record is not a record");
    EXPECT_TRUE(capture.contains("the save record is not a record"));
    EXPECT_EQ(readFile(dir.path / "hix.json.corrupt"), "older");
    EXPECT_EQ(readFile(dir.path / "hix.json.corrupt.1"), R"({"saveData": 7, "other": 1})");
    EXPECT_EQ(store.data()["other"], 1) << "the tree in memory stays as it was read";
}
