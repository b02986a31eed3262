/*
 * Runs the JSON-backed stores against real temporary folders and an in-memory space, checking what
 * a flush writes, what happens to a damaged record and when saving turns off. The disk tests plant
 * files in a TempDir, open a FileStore there, change the tree behind data(), flush, and read the
 * folder back through readFile, snapshot or a second store. A log::Capture has to exist before the
 * call whose message is checked, so its place relative to the store's construction decides whether
 * opening or a later call is tested. Damaged text goes to a .corrupt name, numbered once that is
 * taken, before a new record replaces it.
 */
#include "platform/LocalStore.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

using namespace platform;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// A folder named after the running test and the run's seed, removed again at scope end. It has to
// be built inside a test, as current_test_info() is null elsewhere. Two in one test share a path
// and the second wipes the first, so their lifetimes must not overlap.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("hix-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before its destructor may have left this folder behind. remove_all
        // accepts a path that does not exist.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

void writeFile(const fs::path& p, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the caller opens a store on it.
    std::ofstream(p, std::ios::binary) << text;
}

std::string readFile(const fs::path& p) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A record with one array nested `depth` levels below its top object.
std::string nested(int depth) {
    // Depth 2 gives {"saveData":{},"x":[[]]}. Depth 0 would leave x without a value, which is not
    // JSON.
    return R"({"saveData":{},"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Every entry of a folder with what it holds: a file's text, else its kind.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // Sorted by name, so two snapshots compare equal whatever order the directory iterator gives.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Links are not followed: a link counts as "(other)", and a FIFO is never opened for
        // reading, which would block here.
        fs::file_status status = entry.symlink_status();
        entries[entry.path().filename().string()] = fs::is_regular_file(status) ? readFile(entry.path())
                                                    : fs::is_directory(status)  ? "(folder)"
                                                                                : "(other)";
    }
    return entries;
}

// Opens the store, failing the test instead of hanging when opening blocks (as it would on a
// FIFO): the FIFO then gets a writer, so that the reader returns.
std::unique_ptr<FileStore> openWithoutHanging(const fs::path& dir, const FileStore::Reader& read) {
    // launch::async forces a thread of its own; a deferred task would not start until get().
    // Capturing by reference holds because get() below waits for the task before the function
    // returns.
    auto opening =
        std::async(std::launch::async, [&] { return std::make_unique<FileStore>(dir, "hix", read); });
    if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Records the failure without leaving the function, so that the blocked thread can still
        // be released and joined.
        ADD_FAILURE() << "opening the store blocked";
        ::close(::open((dir / "hix.json").c_str(), O_WRONLY));
    }
    return opening.get();
}

// Reports a refusal without using permission bits, which would not stop a test run as root.
StoreFileRead failingRead(const fs::path&) {
    return {StoreFileRead::Outcome::Failed, "", "Permission denied"};
}

} // namespace

TEST(FileStore, FlushesAndReadsBack) {
    TempDir dir;
    {
        // The "sub" folder does not exist yet, so the flush has to create it. The scope ends this
        // store before the next opens, so the level can only come from disk.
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
        // Each text starts with an empty folder, so its copy gets the plain .corrupt name and not
        // a numbered one.
        fs::remove_all(dir.path);
        fs::create_directories(dir.path);
        writeFile(dir.path / "hix.json", bad);
        // Declared before the store because the error is logged while opening.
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
    // The first open moved hix.json away, and .corrupt is now taken, so this text has to land in
    // .corrupt.1.
    writeFile(dir.path / "hix.json", "second");
    { FileStore s(dir.path, "hix"); }
    EXPECT_TRUE(fs::exists(dir.path / "hix.json.corrupt"));
    EXPECT_TRUE(fs::exists(dir.path / "hix.json.corrupt.1"));
}

TEST(FileStore, FlushFailureIsReportedNotThrown) {
    TempDir dir;
    writeFile(dir.path / "blocker", "a file where a folder should be");
    // A regular file in the middle of the path makes the folder impossible to create, whatever
    // rights the test runs with.
    FileStore store(dir.path / "blocker" / "inner", "hix");
    log::Capture capture;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(capture.contains("[ERROR]"));
}

TEST(MemoryStore, SharesFlushedTextBetweenOpens) {
    MemoryStoreSpace space;
    auto a = space.open("hix");
    a->data()["k"] = "v";
    // A store takes the text flushed by the time it opens: b sees nothing of a's unflushed "k",
    // while the open after the flush does.
    auto b = space.open("hix");
    EXPECT_TRUE(b->data().empty()) << "nothing flushed yet";
    a->flush();
    EXPECT_EQ(space.open("hix")->data()["k"], "v");
    // flushedText gives access to the shared text itself, so a test can damage it as if it had
    // been stored that way.
    space.flushedText("hix") = "not json";
    log::Capture capture;
    EXPECT_TRUE(space.open("hix")->data().empty());
    EXPECT_TRUE(capture.contains("[ERROR]"));
    space.flushedText("hix") = nested(100000);
    auto deep = space.open("hix");
    EXPECT_TRUE(deep->data().empty()) << "nested too deeply";
    // The refused text is still in the space although the tree is empty, so keepAside can copy it
    // whole to "hix.corrupt".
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
    // Opened afresh from disk, which shows that the record replacing the refused one is readable.
    EXPECT_EQ(FileStore(dir.path, "hix").data()["saveData"]["level"], 2);
}

TEST(LocalStore, NestingBoundLiesJustPastTheDeepestAcceptedTree) {
    // The top object is level 0: LocalStore::kMaxDepth containers below it still read.
    EXPECT_TRUE(LocalStore::parseTree(nested(LocalStore::kMaxDepth)));
    EXPECT_FALSE(LocalStore::parseTree(nested(LocalStore::kMaxDepth + 1)));
    EXPECT_FALSE(LocalStore::parseTree(R"({"a":{"b":)" + std::string(LocalStore::kMaxDepth, '{') +
                                       std::string(LocalStore::kMaxDepth + 2, '}')));
    EXPECT_FALSE(LocalStore::parseTree("[]"));
    // The s suffix keeps the NUL inside the string; as a plain literal the text would end there
    // and parse as valid. A NUL is refused after the object and, on the next line, within a string
    // value.
    EXPECT_FALSE(LocalStore::parseTree("{\"a\": 1}\0{\"b\": 2}"s));
    EXPECT_FALSE(LocalStore::parseTree("{\"a\": \"x\0y\"}"s));
    // Whitespace after the object is accepted, unlike other trailing bytes.
    EXPECT_TRUE(LocalStore::parseTree("{\"a\": 1}\n\t "));
    EXPECT_FALSE(LocalStore::parseTree("{\"a\": 1"));
    EXPECT_EQ(LocalStore::parseTree(R"({"a": [1, {"b": "c"}]})")->at("a")[1]["b"], "c");
}

TEST(FileStore, KeepAsideCopiesTheFileWithoutLosingTheStore) {
    TempDir dir;
    // This is valid JSON, so opening accepts it; that saveData is 7 and not an object matters only
    // to the caller, who then asks for the copy.
    writeFile(dir.path / "hix.json", R"({"saveData": 7, "other": 1})");
    // With the first name taken, the copy has to go to .corrupt.1 and leave "older" alone.
    writeFile(dir.path / "hix.json.corrupt", "older");
    FileStore store(dir.path, "hix");
    log::Capture capture;
    store.keepAside("the save record is not a record");
    EXPECT_TRUE(capture.contains("the save record is not a record"));
    EXPECT_EQ(readFile(dir.path / "hix.json.corrupt"), "older");
    EXPECT_EQ(readFile(dir.path / "hix.json.corrupt.1"), R"({"saveData": 7, "other": 1})");
    EXPECT_EQ(store.data()["other"], 1) << "the tree in memory stays as it was read";
}

// A record that cannot be read, or a damaged one that cannot be kept aside, must not be replaced:
// the store leaves the folder as it was, plays with saving off and says so once.
TEST(FileStore, RecordsThatCannotBeReadOrKeptAsideStayAndSavingTurnsOff) {
    // make plants the record in an empty folder, read is the reader given to the store, and says
    // is a piece of the one line expected in the log.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        FileStore::Reader read;
        const char* says;
    };
    const Case cases[] = {
        {"a record the system refuses to read",
         [](const fs::path& dir) { writeFile(dir / "hix.json", R"({"saveData":{"level":9}})"); }, failingRead,
         "cannot be read (Permission denied)"},
        {"a FIFO", [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "hix.json").c_str(), 0644), 0); },
         FileStore::readFile, "is not a regular file"},
        {"a folder", [](const fs::path& dir) { fs::create_directory(dir / "hix.json"); }, FileStore::readFile,
         "is not a regular file"},
        {"a damaged record with every name for a copy taken",
         [](const fs::path& dir) {
             // Takes .corrupt and .corrupt.1 to .corrupt.999, a thousand names in all, so no name
             // is left for a copy.
             writeFile(dir / "hix.json.corrupt", "copy 0");
             for (int n = 1; n < 1000; ++n) {
                 writeFile(dir / ("hix.json.corrupt." + std::to_string(n)), "copy " + std::to_string(n));
             }
             // Cut off in the middle of a value, so it fails to parse and would need a copy.
             writeFile(dir / "hix.json", R"({"saveData":{"level":)");
         },
         FileStore::readFile, "hix.json.corrupt.999 holds an earlier copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case: the destructor clears the folder before the next one is
        // planted.
        TempDir dir;
        c.make(dir.path);
        auto before = snapshot(dir.path);
        log::Capture capture;
        auto store = openWithoutHanging(dir.path, c.read);
        EXPECT_TRUE(store->data().empty());
        store->data()["saveData"] = {{"level", 1}};
        EXPECT_FALSE(store->flush());
        // The second flush shows that a repeated refusal adds no further log line.
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(snapshot(dir.path), before) << "nothing written, moved or replaced";
        // ASSERT rather than EXPECT, because the lines below index the first entry.
        ASSERT_EQ(capture.lines().size(), 1u) << "said once";
        EXPECT_NE(capture.lines()[0].find(c.says), std::string::npos) << capture.lines()[0];
        EXPECT_NE(capture.lines()[0].find("this run plays with saving off"), std::string::npos);
    }
}

// The parser stops at a NUL byte: what follows one would vanish with the next save.
TEST(FileStore, ARecordWithBytesAfterANulIsDamagedAndKeptWhole) {
    TempDir dir;
    const std::string stored = "{\"saveData\":{\"level\":5}}\0{\"level\":14}"s;
    writeFile(dir.path / "hix.json", stored);
    log::Capture capture;
    FileStore store(dir.path, "hix");
    EXPECT_TRUE(store.data().empty());
    EXPECT_TRUE(capture.contains("[ERROR]"));
    store.data()["saveData"] = {{"level", 1}};
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(dir.path / "hix.json.corrupt"), stored);
}

// A player may keep the record elsewhere (a synced folder) and link it in: the link stays, the
// write goes to its target through a temporary file beside the target.
TEST(FileStore, ALinkedRecordStaysALinkAndItsTargetIsReplaced) {
    TempDir dir;
    fs::create_directories(dir.path / "store");
    fs::create_directories(dir.path / "synced");
    const fs::path link = dir.path / "store" / "hix.json";
    // The targets are a relative path, an absolute one, and a relative one whose file does not
    // exist until the flush creates it.
    for (const fs::path& target : {fs::path("../synced/record.json"), dir.path / "synced" / "absolute.json",
                                   fs::path("../synced/not-yet.json")}) {
        SCOPED_TRACE(target.string());
        // Removes the link itself and leaves its target, so the earlier records stay for the final
        // count.
        fs::remove(link);
        fs::create_symlink(target, link);
        // A relative link target is resolved from the link's own folder, not from the working
        // directory.
        const fs::path real = target.is_absolute() ? target : link.parent_path() / target;
        if (target.filename() != "not-yet.json") {
            writeFile(real, R"({"saveData":{"level":6}})");
        }
        FileStore store(dir.path / "store", "hix");
        // value() falls back to a default without touching the tree, whereas operator[] would
        // insert null keys that the flush then writes.
        EXPECT_EQ(store.data().value("saveData", nlohmann::json::object()).value("level", 0),
                  target.filename() == "not-yet.json" ? 0 : 6);
        store.data()["saveData"] = {{"level", 7}};
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), target);
        EXPECT_EQ(nlohmann::json::parse(readFile(real))["saveData"]["level"], 7);
        EXPECT_EQ(FileStore(dir.path / "store", "hix").data()["saveData"]["level"], 7);
        EXPECT_EQ(snapshot(dir.path / "store").size(), 1u) << "no temporary file left";
    }
    // One file for each of the three targets.
    EXPECT_EQ(snapshot(dir.path / "synced").size(), 3u) << "no temporary file left";
}
