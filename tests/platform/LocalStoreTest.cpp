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
        std::ifstream kept(dir.path / "hix.json.corrupt", std::ios::binary);
        std::string keptText((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(keptText, std::string(bad));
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
}
