// The pictures go into the packages recompressed (assets/CMakeLists.txt): each holds the same
// pixels as the picture the tools wrote, through both of the game's decoders.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "platform/FileIo.h"
#include "platform/Png.h"

namespace {

namespace fs = std::filesystem;

TEST(PackedPictures, EveryPackedPictureHoldsThePixelsOfTheOneTheToolsWrote) {
    size_t pictures = 0;
    size_t before = 0;
    size_t after = 0;
    for (const char* manifest : {"resources-package.txt", "main-package.txt"}) {
        std::ifstream in(fs::path(HIX_BINARY_DIR) / "assets" / manifest);
        ASSERT_TRUE(in) << manifest;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string id;
            std::string entry;
            std::string file;
            if (!(words >> id >> entry >> file) || !file.ends_with(".png")) {
                continue;
            }
            SCOPED_TRACE(file);
            // Every picture entry is a recompressed file beside the one the tools wrote.
            ASSERT_TRUE(file.ends_with(".min.png"));
            std::string written = file.substr(0, file.size() - std::string(".min.png").size()) + ".png";
            std::vector<uint8_t> original = platform::readFileBytes(written);
            std::vector<uint8_t> packed = platform::readFileBytes(file);
            EXPECT_LE(packed.size(), original.size());
            before += original.size();
            after += packed.size();
            EXPECT_EQ(platform::decodePng(packed, file), platform::decodePng(original, written));
            EXPECT_EQ(platform::decodePngPortable(packed, file),
                      platform::decodePngPortable(original, written));
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 600u);
    std::cout << pictures << " pictures: " << before << " bytes as written, " << after << " packed\n";
}

} // namespace
