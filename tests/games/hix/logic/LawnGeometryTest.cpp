/*
 * These tests pin Board's static geometry: the mapping between pixels and lawn cells in both
 * directions, and the overlap measures for two rectangles and for a circle with a rectangle. No
 * board is built, so no state passes between tests. The expected values describe a lawn with its
 * corner at pixel (25, 77) and cells 54 wide and 67 high.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "games/hix/logic/Board.h"

namespace hix {
namespace {

using Rect = Board::Rect;

TEST(LawnGeometryTest, PixelsMapToCellsWithMinusOneBeforeTheLawnAndTheLastCellBeyondIt) {
    struct Case {
        int32_t x, y, col, row;
    };
    // Column 0 covers x 25 to 78, so 79 starts column 1. Column 8 ends at 510 and row 4 at 411;
    // pixels beyond them stay in that last cell, while pixels before the lawn give -1.
    const Case cases[] = {
        {24, 200, -1, -1}, {25, 200, 0, 1},   {78, 200, 0, 1}, {79, 200, 1, 1},  {510, 200, 8, 1},
        {511, 200, 8, 1},  {1000, 200, 8, 1}, {30, 76, 0, -1}, {30, 77, 0, 0},   {30, 143, 0, 0},
        {30, 144, 0, 1},   {30, 411, 0, 4},   {30, 412, 0, 4}, {30, 5000, 0, 4}, {-5, -5, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Board::PixelToGridX(c.x, c.y), c.col) << c.x << ", " << c.y;
        EXPECT_EQ(Board::PixelToGridY(c.x, c.y), c.row) << c.x << ", " << c.y;
        for (int32_t seed : {Board::SEED_PEASHOOTER, Board::SEED_GRAVEBUSTER}) {
            EXPECT_EQ(Board::PlantingPixelToGridX(c.x, c.y, seed), c.col);
            EXPECT_EQ(Board::PlantingPixelToGridY(c.x, c.y, seed), c.row);
        }
        EXPECT_EQ(Board::PixelToGridXKeepOnBoard(c.x, c.y), std::max(c.col, 0));
    }
}

TEST(LawnGeometryTest, CellsMapToTheirCornerPixelsWithoutClamping) {
    // 25 + 8 * 54 = 457, and column -1 gives 25 - 54 = -29.
    EXPECT_EQ(Board::GridToPixelX(8, 0), 457);
    EXPECT_EQ(Board::GridToPixelX(-1, 3), -29);
    EXPECT_EQ(Board::GridToPixelY(0, 4), 345);
    EXPECT_EQ(Board::GridToPixelY(7, 0), 77);
    EXPECT_EQ(Board::GetPosYBasedOnRow(999, 2), 211);
    for (int32_t col = 0; col < Board::GRIDSIZEX; ++col) {
        for (int32_t row = 0; row < Board::GRIDSIZEY; ++row) {
            const int32_t x = Board::GridToPixelX(col, row);
            const int32_t y = Board::GridToPixelY(col, row);
            EXPECT_EQ(Board::PixelToGridX(x, y), col);
            // Adding 53 and 66 reaches the last pixel of the cell, so both ends of each cell must
            // map back to it.
            EXPECT_EQ(Board::PixelToGridY(x + 53, y + 66), row);
        }
    }
}

TEST(LawnGeometryTest, RectOverlapIsTheSharedWidthAlongTheRowFromCutEdges) {
    struct Case {
        Rect a, b;
        int32_t overlap;
    };
    // The overlap is the smaller right edge minus the larger left edge. A gap therefore comes out
    // negative: 10 - 15 = -5.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 0, 10, 10}, 5},
        {{0, 0, 10, 10}, {10, 0, 10, 10}, 0},
        {{0, 0, 10, 10}, {15, 0, 10, 10}, -5},
        {{0, 0, 10, 10}, {2, 0, 3, 10}, 3},
        {{0.9, 0, 10, 10}, {10.5, 0, 10, 10}, 0},
        // Heights and rows play no part.
        {{0, 0, 10, 1}, {4, 500, 10, 1}, 6},
        // Equal left edges: the second rectangle counts as the first.
        {{0, 0, 4, 10}, {0, 0, 9, 10}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Board::GetRectOverlap(c.a, c.b), c.overlap) << c.a.x << " " << c.b.x;
        EXPECT_EQ(Board::GetRectOverlap(c.b, c.a), c.overlap) << c.b.x << " " << c.a.x;
    }
}

TEST(LawnGeometryTest, CircleMeetsRectByNearestPointWithCutDistances) {
    struct Case {
        int32_t cx, cy, radius;
        Rect rect;
        bool meets;
    };
    // Touching counts: from (0, 0) the nearest point (3, 4) is 5 away, so radius 5 meets and 4
    // does not.
    const Case cases[] = {
        {0, 0, 5, {3, 4, 10, 10}, true},    {0, 0, 4, {3, 4, 10, 10}, false},
        {5, 5, 0, {3, 4, 10, 10}, true},    {-2, 6, 5, {3, 4, 10, 10}, true},
        {-2, 6, 4, {3, 4, 10, 10}, false},  {8, 19, 5, {3, 4, 10, 10}, true},
        {8, 20, 5, {3, 4, 10, 10}, false},  {13, 14, 0, {3, 4, 10, 10}, true},
        {14, 4, 1, {3, 4, 10.9, 10}, true}, {20, 20, 100, {3, 4, 10, 10}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Board::GetCircleRectOverlap(c.cx, c.cy, c.radius, c.rect), c.meets)
            << c.cx << ", " << c.cy << " r " << c.radius;
    }
}

} // namespace
} // namespace hix
