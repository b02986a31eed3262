/*
 * Drives the package tool through its command entry point, as a shell would, and checks exit
 * codes, printed text and files. Each test fills its own temporary folder with input files and a
 * manifest, builds a package, then lists or extracts it. The exit code is 0 for success, 1 when
 * the work fails and 2 for an unknown command. Failed runs must leave neither a package nor an
 * extraction folder behind.
 */
#include "hixpack/PackTool.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "platform/Package.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder named after the running test, so tests do not meet in the same place. It must
// be created inside a test body: outside one, current_test_info() is null.
struct Dir {
    fs::path path =
        fs::temp_directory_path() /
        ("hixpack-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Dir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Dir() { fs::remove_all(path); }
    void write(const std::string& name, const std::string& text) const {
        // Lets a name such as art/a.png be written without creating its folder first.
        fs::create_directories((path / name).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the tool reads it. An existing file is replaced.
        std::ofstream(path / name, std::ios::binary) << text;
    }
};

// Runs the tool in this process and returns its exit code. Either output may be left null when the
// test does not need it.
int run(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream o;
    std::ostringstream e;
    int code = hixpack::run(args, o, e);
    if (out) {
        *out = o.str();
    }
    if (err) {
        *err = e.str();
    }
    return code;
}

} // namespace

TEST(Hixpack, BuildsListsAndExtracts) {
    Dir d;
    d.write("art/a.png", "AAAA");
    d.write("b.wav", "BB");
    // A manifest line holds an id, an entry name and a file. Comment and blank lines are skipped,
    // and files are found relative to the manifest's own folder.
    d.write("pack.txt", "# id entry file\nIMAGE_A HixImageLoader_IMAGE_A_RGB_CLASS.png art/a.png\n\n"
                        "SOUND_B HixSoundLoader_SOUND_B_CLASS.wav b.wav\n");
    ASSERT_EQ(run({"build", (d.path / "pack.txt").string(), (d.path / "out.pak").string()}), 0);
    std::string listing;
    ASSERT_EQ(run({"list", (d.path / "out.pak").string()}, &listing), 0);
    // Each line gives the size, the packed size and the entry name. The ids appear nowhere in it.
    EXPECT_EQ(listing,
              "4\t4\tHixImageLoader_IMAGE_A_RGB_CLASS.png\n2\t2\tHixSoundLoader_SOUND_B_CLASS.wav\n");
    ASSERT_EQ(run({"extract", (d.path / "out.pak").string(), (d.path / "x").string()}), 0);
    // Extracted files take the entry name, not the name of the file they were built from.
    std::ifstream in(d.path / "x" / "HixSoundLoader_SOUND_B_CLASS.wav");
    std::string back((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(back, "BB");
}

// Entries that compress well are deflated; pictures and sounds, compressed already, are stored
// as they are whatever their content; every entry extracts to its bytes, and the package is a zip
// archive that other tools read and check.
TEST(Hixpack, DeflatesWhatCompressesAndStoresPicturesAndSounds) {
    Dir d;
    const std::string text(4000, 'a');
    // Both media samples are a real signature followed by text that would shrink to almost
    // nothing, so storing them at full size can only come from their kind and not from a failed
    // attempt to compress.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + text;
    const std::string ogg = "OggS" + text;
    // Bytes from a small generator with a fixed start, the same on each run. The arithmetic wraps
    // at 32 bits, and the top byte is taken because the low bits of such a generator repeat
    // quickly.
    const std::string noise = [] {
        std::string n;
        uint32_t state = 7;
        for (int i = 0; i < 4000; ++i) {
            state = state * 1664525u + 1013904223u;
            n += static_cast<char>(state >> 24);
        }
        return n;
    }();
    d.write("anim.reanim", text);
    d.write("pic.png", png);
    d.write("clip.ogg", ogg);
    d.write("noise.bin", noise);
    d.write("pack.txt", "A a.reanim anim.reanim\nB b.png pic.png\nC c.ogg clip.ogg\nD d.bin noise.bin\n");
    ASSERT_EQ(run({"build", (d.path / "pack.txt").string(), (d.path / "out.pak").string()}), 0);
    std::string listing;
    ASSERT_EQ(run({"list", (d.path / "out.pak").string()}, &listing), 0);
    std::istringstream lines(listing);
    std::map<std::string, std::pair<size_t, size_t>> sizes;
    size_t size = 0;
    size_t packed = 0;
    std::string name;
    // Splitting on white space works because none of the entry names contains a space.
    while (lines >> size >> packed >> name) {
        sizes[name] = {size, packed};
    }
    // Must hold before the lookups below: indexing the map with an absent name would add a packed
    // size of 0, and the check for less than 100 would then pass.
    ASSERT_EQ(sizes.size(), 4u) << listing;
    EXPECT_LT(sizes["a.reanim"].second, 100u) << "deflated";
    EXPECT_EQ(sizes["b.png"].second, png.size()) << "a picture is stored";
    EXPECT_EQ(sizes["c.ogg"].second, ogg.size()) << "a sound is stored";
    EXPECT_EQ(sizes["d.bin"].second, noise.size()) << "what does not compress is stored";

    ASSERT_EQ(run({"extract", (d.path / "out.pak").string(), (d.path / "x").string()}), 0);
    for (const auto& [entry, original] : std::map<std::string, std::string>{
             {"a.reanim", text}, {"b.png", png}, {"c.ogg", ogg}, {"d.bin", noise}}) {
        std::ifstream in(d.path / "x" / entry, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), original) << entry;
    }
    // Python's zip reader inflates every entry and checks its checksum.
    std::string check =
        "python3 -c 'import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)' '" +
        (d.path / "out.pak").string() + "'";
    // Needs python3 on the path, since a command that cannot be started also gives a nonzero
    // status. testzip() returns None when all checksums match, which the script turns into exit
    // code 0.
    EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST(Hixpack, RefusesBadManifestsWithTheLine) {
    Dir d;
    d.write("a", "x");
    struct Case {
        const char* manifest;
        const char* expect;
    } cases[] = {{"ID one a\nID2 one a\n", "line 2 (ID2): Entry name 'one' is used twice"},
                 {"ID ../escape a\n", "line 1 (ID): Entry name '../escape' is not a plain relative path"},
                 {"ID name missing-file\n", "missing-file: cannot be read"},
                 {"\nID name\n", ":2: expected three fields"},
                 {"ID name a extra\n", ":1: expected three fields"}};
    for (const auto& c : cases) {
        d.write("m.txt", c.manifest);
        std::string err;
        EXPECT_EQ(run({"build", (d.path / "m.txt").string(), (d.path / "o.pak").string()}, nullptr, &err), 1);
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        // The cases share one output path, so the check also requires that no earlier case left a
        // package.
        EXPECT_FALSE(fs::exists(d.path / "o.pak")) << c.manifest;
    }
}

TEST(Hixpack, DamagedPackagesExtractNothing) {
    Dir d;
    // Starts with the signature of a zip end record but stops after 14 bytes, short of the 22 such
    // a record needs.
    d.write("bad.pak", "PK\x05\x06 truncated");
    std::string err;
    EXPECT_EQ(run({"extract", (d.path / "bad.pak").string(), (d.path / "x").string()}, nullptr, &err), 1);
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    // Not even the target folder may be created, so the package has to be checked before
    // extraction begins.
    EXPECT_FALSE(fs::exists(d.path / "x"));
    EXPECT_EQ(run({"frobnicate"}), 2);
}
