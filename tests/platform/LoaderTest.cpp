/*
 * Loads real files from a temporary folder through FileLoader and checks what a request reports. A
 * load returns a request at once; listeners are attached to it, and draining the event queue then
 * delivers progress, completion or an error. The helpers that read and write whole files are
 * checked directly, without the queue.
 */
#include "platform/Loader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/FileIo.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named after the test so that two of them do not share files, and
// one queue for the loader. Leftovers of an interrupted run are removed before the folder is
// created.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("hix-loader-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "properties");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // What the listeners of one request have been told so far.
    struct Seen {
        std::vector<std::pair<double, double>> progress;
        bool complete = false;
        std::string error;
    };
    // The listeners keep a reference to seen, so it must live until the queue has been drained.
    // The casts rely on the event name to tell which event class arrives.
    void watch(LoadRequest& r, Seen& seen) {
        r.addEventListener(Event::PROGRESS, [&seen](const Event& e) {
            auto& p = static_cast<const ProgressEvent&>(e);
            seen.progress.emplace_back(p.bytesLoaded, p.bytesTotal);
        });
        r.addEventListener(Event::COMPLETE, [&seen](const Event&) { seen.complete = true; });
        r.addEventListener(Event::IO_ERROR,
                           [&seen](const Event& e) { seen.error = static_cast<const ErrorEvent&>(e).text; });
    }
    void drainAll() {
        // One drain runs just what was queued when it began, and a load may post its next step
        // from inside a step, so this repeats until nothing is left.
        while (!queue.empty()) {
            queue.drain();
        }
    }
    fs::path root;
    EventQueue queue;
};

} // namespace

TEST_F(LoaderTest, TextArrivesThroughTheQueue) {
    write("properties/a.txt", {'h', 'i'});
    FileLoader loader(root, queue);
    auto r = loader.loadText("properties/a.txt");
    Seen seen;
    watch(*r, seen);
    EXPECT_FALSE(seen.complete) << "nothing before the queue is drained";
    drainAll();
    EXPECT_TRUE(seen.complete);
    EXPECT_EQ(r->text(), "hi");
}

TEST_F(LoaderTest, PackageReportsProgressChunkByChunk) {
    PackageWriter w;
    std::vector<uint8_t> payload(1000, 7);
    w.add("x.bin", payload);
    auto bytes = w.finish();
    write("resources.pak", bytes);
    FileLoader loader(root, queue, 256);
    auto r = loader.loadPackage("resources.pak");
    Seen seen;
    watch(*r, seen);
    int drains = 0;
    while (!queue.empty()) {
        queue.drain();
        ++drains;
    }
    // Each drain handles one chunk of 256 bytes, and adding 255 rounds up for a short last chunk:
    // 1000 bytes would need 1255 / 256 = 4.
    EXPECT_EQ(drains, static_cast<int>((bytes.size() + 255) / 256));
    ASSERT_FALSE(seen.progress.empty());
    EXPECT_EQ(seen.progress.front().first, 256);
    EXPECT_EQ(seen.progress.back().first, static_cast<double>(bytes.size()));
    EXPECT_EQ(seen.progress.back().second, static_cast<double>(bytes.size()));
    EXPECT_TRUE(seen.complete);
    ASSERT_TRUE(r->package());
    EXPECT_EQ(r->package()->entry("x.bin").size(), 1000u);
}

TEST_F(LoaderTest, FailuresAreReportedAsIoErrors) {
    write("broken.pak", {1, 2, 3});
    FileLoader loader(root, queue);
    struct Case {
        std::string path;
        LoadRequest::Kind kind;
        std::string expect;
    } cases[] = {{"missing.txt", LoadRequest::Kind::Text, "missing.txt"},
                 {"../escape.txt", LoadRequest::Kind::Text, "not a path inside"},
                 {"/etc/hostname", LoadRequest::Kind::Bytes, "not a path inside"},
                 {"properties", LoadRequest::Kind::Text, "properties"},
                 {"broken.pak", LoadRequest::Kind::Package, "damaged"}};
    // Paths that climb out of the root or are absolute are refused as such, while a folder or a
    // damaged package fails when it is read. Listeners attached after the load call still hear the
    // error, because failures also arrive through the queue.
    for (const auto& c : cases) {
        auto r = loader.load(c.path, c.kind);
        Seen seen;
        watch(*r, seen);
        drainAll();
        EXPECT_FALSE(seen.complete) << c.path;
        EXPECT_TRUE(r->failed()) << c.path;
        EXPECT_NE(seen.error.find(c.expect), std::string::npos) << c.path << ": " << seen.error;
    }
}

TEST_F(LoaderTest, FileHelpersReadWriteAtomicallyAndRefuseHugeFiles) {
    auto file = root / "out.bin";
    const std::vector<uint8_t> bytes = {1, 2, 3};
    platform::writeFileAtomically(file, bytes);
    EXPECT_EQ(platform::readFileBytes(file), bytes);
    // The temporary file beside the target must be gone once the write succeeds.
    EXPECT_FALSE(fs::exists(root / "out.bin.tmp"));
    // The limit of 2 is below the 3 bytes of the file, so it is refused, not cut short.
    EXPECT_THROW(platform::readFileBytes(file, 2), platform::Error);
    EXPECT_THROW(platform::readFileBytes(root / "none"), platform::Error);
    // Opens, has no size and fails at its first read: the stream's own exception stays inside.
    EXPECT_THROW(platform::readFileBytes("/proc/self/mem"), platform::Error);
    // A missing parent folder is an error; the write does not create it.
    EXPECT_THROW(platform::writeFileAtomically(root / "no-dir" / "x", bytes), platform::Error);
}
