#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"

namespace hix {
namespace {

// The backdrop of a board of that mode and level, with the sod roll at sodPosition, written
// into build/<preset>/backdrop-<name>.png for a look.
platform::Bitmap backdrop(const std::string& name, int32_t mode, int32_t level, int32_t sodPosition,
                          int32_t scene = Board::SCENE_PLAYING, double boardX = 0) {
    std::shared_ptr<Board> board = test::LawnApp::get().newBoard(mode, level);
    board->mSodPosition = sodPosition;
    board->mGameScene = scene;
    platform::Bitmap screen(Board::BOARD_WIDTH, Board::BOARD_HEIGHT, false, 0xFF000000);
    framework::Graphics2D g(screen);
    // The widget manager draws the board at its position.
    g.translate(boardX, 0);
    board->DrawBackdrop(g);
    std::vector<uint8_t> png = platform::encodePng(screen);
    std::ofstream(std::filesystem::path(HIX_BINARY_DIR) / ("backdrop-" + name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return screen;
}

// Whether the two pictures agree on nine pixels in ten of the row's span. The sod strips are cut
// from the lawn scene and match the whole lawn but for a pixel at some cell edges.
bool sameRow(const platform::Bitmap& a, const platform::Bitmap& b, int y, int fromX, int toX) {
    int same = 0;
    for (int x = fromX; x < toX; ++x) {
        same += a.getPixel32(x, y) == b.getPixel32(x, y);
    }
    return same * 10 >= (toX - fromX) * 9;
}

TEST(BoardBackdropTest, TheSodRollLaysTheMiddleRowOverTheBareLawnOnLevelOne) {
    const platform::Bitmap bare = backdrop("level1-bare", HixApp::GAMEMODE_ADVENTURE, 1, 0);
    const platform::Bitmap half = backdrop("level1-half", HixApp::GAMEMODE_ADVENTURE, 1, 500);
    const platform::Bitmap laid = backdrop("level1-laid", HixApp::GAMEMODE_ADVENTURE, 1, 1000);
    const platform::Bitmap day = backdrop("day", HixApp::GAMEMODE_ADVENTURE, 6, 1000);
    // Row 2 of the lawn: y 211 to 278. The strip ends short of the street; compare the lawn.
    const int rowY = 240;
    EXPECT_FALSE(sameRow(bare, day, rowY, 30, 500));
    EXPECT_TRUE(sameRow(laid, day, rowY, 30, 500));
    EXPECT_TRUE(sameRow(half, day, rowY, 30, 200));
    EXPECT_TRUE(sameRow(half, bare, rowY, 320, 500));
    // The rows above stay bare.
    EXPECT_TRUE(sameRow(laid, bare, 100, 30, 500));
}

TEST(BoardBackdropTest, LevelsTwoToFourLayTheThreeMiddleRows) {
    const platform::Bitmap day = backdrop("day", HixApp::GAMEMODE_ADVENTURE, 6, 0);
    const platform::Bitmap level1 = backdrop("level1-laid", HixApp::GAMEMODE_ADVENTURE, 1, 1000);
    const platform::Bitmap level2Bare = backdrop("level2-bare", HixApp::GAMEMODE_ADVENTURE, 2, 0);
    const platform::Bitmap level3 = backdrop("level3", HixApp::GAMEMODE_ADVENTURE, 3, 0);
    const platform::Bitmap level4 = backdrop("level4", HixApp::GAMEMODE_ADVENTURE, 4, 1000);
    // Level 2 before its roll: the one-row strip only.
    EXPECT_TRUE(sameRow(level2Bare, level1, 180, 30, 500));
    EXPECT_TRUE(sameRow(level2Bare, level1, 240, 30, 500));
    // Level 3 has rows 1 to 3 whatever the roll: row 1 (y 144..211) is grass.
    EXPECT_FALSE(sameRow(level3, level1, 180, 30, 500));
    // Level 4 laid whole looks like the day lawn on the lawn itself.
    EXPECT_TRUE(sameRow(level4, day, 100, 30, 500));
    EXPECT_TRUE(sameRow(level4, day, 300, 30, 500));
}

TEST(BoardBackdropTest, NightLevelsAndModesUseTheNightLawnAndALostGameOpensTheDoor) {
    const platform::Bitmap day = backdrop("day", HixApp::GAMEMODE_ADVENTURE, 6, 0);
    const platform::Bitmap night = backdrop("night", HixApp::GAMEMODE_ADVENTURE, 11, 0);
    const platform::Bitmap survival = backdrop("survival", HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0, 0);
    const platform::Bitmap puzzle = backdrop("puzzle", HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 0, 0);
    EXPECT_FALSE(sameRow(day, night, 240, 30, 500));
    EXPECT_TRUE(sameRow(night, survival, 240, 0, 540));
    EXPECT_TRUE(sameRow(night, puzzle, 240, 0, 540));
    // Panned to the house, as the lost game shows it: the door stands open.
    const platform::Bitmap house =
        backdrop("day-house", HixApp::GAMEMODE_ADVENTURE, 6, 0, Board::SCENE_PLAYING, Board::BOARD_OFFSET);
    const platform::Bitmap lost = backdrop("day-zombies-won", HixApp::GAMEMODE_ADVENTURE, 6, 0,
                                           Board::SCENE_ZOMBIES_WON, Board::BOARD_OFFSET);
    EXPECT_FALSE(sameRow(lost, house, 250, 63, 148));
    EXPECT_TRUE(sameRow(lost, house, 120, 200, 540));
}

} // namespace
} // namespace hix
