/*
 * Checks the gallery tool at two levels. The fixture tests run writeGallery on a data folder and
 * look at the PNG sheets it leaves in a temporary folder, or at the error it raises. The
 * ContactSheet test needs no files: it lays out three coloured tiles and reads single pixels to
 * see where they landed.
 */
#include "hixgallery/Gallery.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/Png.h"

#include "framework/TestSupport.h"

#include "hixgallery/ContactSheet.h"

namespace hixgallery {
namespace {

namespace fs = std::filesystem;
using framework::test::errorOf;

// Owns one output folder per process, named by process id so that test processes running side by
// side stay apart. It is emptied before each test, in case an earlier run left something, and
// removed afterwards even when an assertion ends the test early.
class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() : mOut(fs::temp_directory_path() / ("hix-gallery-" + std::to_string(::getpid()))) {
        fs::remove_all(mOut);
    }
    ~GalleryTest() override { fs::remove_all(mOut); }

    platform::Bitmap sheet(const std::string& name) {
        std::ifstream in(mOut / name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return platform::decodePng(bytes, name);
    }

    fs::path mOut;
};

// Reads the game folder of the build tree, so the package must have been built before this test
// runs.
TEST_F(GalleryTest, WritesSheetsOfEveryKindFromTheBuiltPackage) {
    std::ostringstream log;
    writeGallery(fs::path(HIX_BINARY_DIR) / "game", mOut, log);
    for (const char* name :
         {"images-01.png", "fonts.png", "effects.png", "REANIM_ZOMBIE.png", "REANIM_SUN.png"}) {
        SCOPED_TRACE(name);
        // Each sheet must be named in the log as well as written to disk.
        EXPECT_NE(log.str().find(name), std::string::npos);
        platform::Bitmap b = sheet(name);
        EXPECT_GE(b.width(), 100);
        EXPECT_GE(b.height(), 20);
    }
}

TEST_F(GalleryTest, ADataFolderWithoutAPackageIsReported) {
    // The folder itself exists, so the error must come from the package absent inside it and not
    // from a bad path.
    fs::create_directories(mOut / "empty");
    std::ostringstream log;
    EXPECT_NE(errorOf([&] { writeGallery(mOut / "empty", mOut / "sheets", log); }).find("cannot load"),
              std::string::npos);
}

TEST(ContactSheetTest, TilesFillRowsAndNeverOverlap) {
    // The sheet is 100 wide: two tiles of 40 fit with their gaps, but three need 120 before any
    // gap is counted.
    ContactSheet sheet(100);
    sheet.add(platform::Bitmap(40, 10, true, 0xFFFF0000), "A");
    sheet.add(platform::Bitmap(40, 20, true, 0xFF00FF00), "B");
    sheet.add(platform::Bitmap(40, 10, true, 0xFF0000FF), "C");
    platform::Bitmap b = sheet.render();
    // Each picture sits below its own label, so the first row of pixels starts one gap and one
    // label down.
    const int top = ContactSheet::GAP + ContactSheet::LABEL_HEIGHT;
    // A and B share the first row; C, which would pass the edge, starts the second below B.
    EXPECT_EQ(b.getPixel32(ContactSheet::GAP, top), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(2 * ContactSheet::GAP + 40, top), 0xFF00FF00u);
    // The second row clears the tallest tile of the first, B with 20, and not A with 10, which
    // stands directly above C.
    int secondRow = top + 20 + ContactSheet::GAP + ContactSheet::LABEL_HEIGHT;
    EXPECT_EQ(b.getPixel32(ContactSheet::GAP, secondRow), 0xFF0000FFu);
    EXPECT_EQ(b.height(), secondRow + 10 + ContactSheet::GAP);
}

} // namespace
} // namespace hixgallery
