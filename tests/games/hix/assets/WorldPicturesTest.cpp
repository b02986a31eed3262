/*
 * Checks the built pictures of the lawn, its props, effects and notes against the manifest, the
 * requirements and one another. A fixture decodes a picture's colour and alpha PNGs into cels
 * through the game's own image classes, and caches whole pictures so that a test can hold several
 * side by side. The tests then compare pixels: pieces laid over a backdrop must equal it where
 * they are drawn, graves must meet their mounds, grid cells must be grass, and ink must keep clear
 * of the paper's edge. The pictures come from the build directory, so the asset build has to have
 * run first.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/FileIo.h"
#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/images/ImageInst.h"

#include "games/hix/BuiltGame.h"

#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

namespace hix {
namespace {

namespace fs = std::filesystem;

// The pictures of the lawn and of what lies, flies and glows on it.
const std::vector<std::string> kWorldPictures = {
    "IMAGE_BACKGROUND1",
    "IMAGE_BACKGROUND1UNSODDED",
    "IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY",
    "IMAGE_BACKGROUND1_GAMEOVER_MASK",
    "IMAGE_BACKGROUND2",
    "IMAGE_BACKGROUND2_GAMEOVER_INTERIOR_OVERLAY",
    "IMAGE_BACKGROUND2_GAMEOVER_MASK",
    "IMAGE_SOD1ROW",
    "IMAGE_SOD3ROW",
    "IMAGE_BRAIN",
    "IMAGE_DOWNARROW",
    "IMAGE_FERTILIZER",
    "IMAGE_SCARY_POT",
    "IMAGE_STORE_SPEECHBUBBLE2",
    "IMAGE_TOMBSTONES",
    "IMAGE_TOMBSTONE_MOUNDS",
    "IMAGE_VASE_CHUNKS",
    "IMAGE_WALLNUT_BOWLINGSTRIPE",
    "IMAGE_PEA_SHADOWS",
    "IMAGE_PLANTSHADOW",
    "IMAGE_PLANTSHADOW2",
    "IMAGE_PROJECTILEPEA",
    "IMAGE_PROJECTILESNOWPEA",
    "IMAGE_DIRTBIG",
    "IMAGE_DIRTSMALL",
    "IMAGE_EXPLOSIONCLOUD",
    "IMAGE_EXPLOSIONPOWIE",
    "IMAGE_EXPLOSIONSPUDOW",
    "IMAGE_GLOW_PARTICLE1",
    "IMAGE_GLOW_PARTICLE2",
    "IMAGE_ICESPARKLE",
    "IMAGE_ICETRAIL",
    "IMAGE_ICETRAP",
    "IMAGE_ICETRAP2",
    "IMAGE_ICETRAP_PARTICLES",
    "IMAGE_ICE_SPARKLES",
    "IMAGE_PEA_PARTICLES",
    "IMAGE_PEA_SPLATS",
    "IMAGE_POTATOMINEFLASH",
    "IMAGE_POTATOMINE_PARTICLES",
    "IMAGE_PUFFSHROOM_PUFF1",
    "IMAGE_PUFFSHROOM_PUFF2",
    "IMAGE_ROCKSMALL",
    "IMAGE_SNOWFLAKES",
    "IMAGE_SNOWPEA_PARTICLES",
    "IMAGE_SNOWPEA_PUFF",
    "IMAGE_SNOWPEA_SPLATS",
    "IMAGE_SPOTLIGHT",
    "IMAGE_SPOTLIGHT2",
    "IMAGE_STAR40",
    "IMAGE_STAR_PARTICLES",
    "IMAGE_WALLNUTPARTICLESLARGE",
    "IMAGE_WALLNUTPARTICLESSMALL",
    "IMAGE_WHITEELLIPSE",
    "IMAGE_WHITEPIXEL",
    "IMAGE_AWARDGLOW",
    "IMAGE_AWARDPICKUPGLOW",
    "IMAGE_AWARDRAYS",
    "IMAGE_AWARDRAYS1",
    "IMAGE_AWARDRAYS2",
    "IMAGE_AWARDRAYS_STAR",
    "IMAGE_ZOMBIEFINALNOTE",
    "IMAGE_ZOMBIEFINALNOTEBLACK",
    "IMAGE_ZOMBIENOTE",
    "IMAGE_ZOMBIENOTE1",
    "IMAGE_ZOMBIENOTE2",
    "IMAGE_ZOMBIENOTE3",
    "IMAGE_ZOMBIENOTE4",
    "IMAGE_ZOMBIENOTEBLACK1",
    "IMAGE_ZOMBIENOTEBLACK2",
    "IMAGE_ZOMBIENOTEBLACK3",
    "IMAGE_ZOMBIENOTEBLACK4",
    "IMAGE_ZOMBIENOTESMALL",
    "IMAGE_ZOMBIESWON",
    "IMAGE_ZOMBIE_DIGGER_DIRT",
    "IMAGE_AWARDSCREEN_BACK",
};

// Backdrop pixels: the lawn's grid (drawn at x -148 on the screen) and the house's door opening.
constexpr int kBoardOffset = 148;
// The grid is in screen pixels, so kBoardOffset is added to reach a backdrop column: the left edge
// 25 is backdrop column 173. Nine columns end at screen x 511 and five rows at y 412, which is
// below the 405 px high screen of the grid test.
constexpr int kGridX = 25, kGridY = 77, kCellW = 54, kCellH = 67;
// Columns 70 to 139 and rows 178 to 295 of the backdrop.
constexpr platform::IntRect kDoorOpening{70, 178, 70, 118};
// Where the top-left pixel of each door piece lies on the backdrop; overlay pixel (7, 10) is thus
// the first one of the opening. The masks start at column 0 and need no x.
constexpr int kOverlayX = 63, kOverlayY = 168, kMaskY = 154;

// The build's output; the sources that the manifest rows name lie under test::assetsDir() instead.
fs::path imagesDir() {
    return fs::path(HIX_BINARY_DIR) / "assets" / "images";
}

// A picture as the game holds it: its built parts joined and cut into the manifest's cels.
class WorldPictures : public ::testing::Test {
protected:
    // An id the manifest lacks is reported as a failure here and gives null.
    std::shared_ptr<framework::ImageData> picture(const std::string& id) const {
        const hixassets::ManifestRow* row = mManifest.find(id);
        if (!row) {
            ADD_FAILURE() << id << " is not in the manifest";
            return nullptr;
        }
        // Makes a loader, not a bitmap: the file is read and decoded when the loader is called.
        // The path is captured by value because the loader outlives this call.
        auto part = [id](const char* kind) {
            return [file = imagesDir() / (id + kind)] {
                return platform::decodePng(platform::readFileBytes(file), file);
            };
        };
        // The manifest tells which parts a picture has. A part it does not have is passed as an
        // empty asset, so its file is never opened.
        framework::ImageDescriptor descriptor(
            row->rgb ? part(".rgb.png") : framework::ImageDescriptor::BitmapAsset{},
            row->alpha ? part(".alpha.png") : framework::ImageDescriptor::BitmapAsset{}, row->rows,
            row->cols);
        return descriptor.createData();
    }

    // Meant for pictures of a single cel: gives cel 0 and decodes on the first request only. The
    // reference stays good for the rest of the test, since the map owns the data and later
    // insertions do not move its entries; the tests rely on that when they hold a piece and its
    // backdrop together.
    const platform::Bitmap& whole(const std::string& id) {
        auto& data = mWhole[id];
        if (!data) {
            data = picture(id);
        }
        return data->cels.at(0);
    }

    // Pixels are 0xAARRGGBB: 0 is fully transparent, 0xFF opaque.
    static uint8_t alphaOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }

    const hixassets::Manifest mManifest = hixassets::Manifest::read(test::assetsDir() / "manifest.txt");
    const hixassets::Requirements mNeeds =
        hixassets::Requirements::read(test::assetsDir() / "requirements.txt");
    // Filled by whole(). The test framework builds a new fixture for each test, so nothing cached
    // here passes from one test to the next.
    std::map<std::string, std::shared_ptr<framework::ImageData>> mWhole;
};

// A picture may have several requirements or none: the loop over the needs does not stop at the
// first match, and a picture without one gets only the manifest, cel and visibility checks.
TEST_F(WorldPictures, EveryOneIsFinalVisibleInEveryCelAndOfTheSizeTheCodeNeeds) {
    for (const std::string& id : kWorldPictures) {
        SCOPED_TRACE(id);
        const hixassets::ManifestRow* row = mManifest.find(id);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->interim);
        EXPECT_TRUE(fs::exists(test::assetsDir() / row->source)) << row->source;
        auto data = picture(id);
        ASSERT_TRUE(data);
        ASSERT_EQ(data->cels.size(), static_cast<size_t>(row->rows * row->cols));
        // The cels have to tile the sheet exactly, with no strip left over at the right or the
        // bottom.
        EXPECT_EQ(data->celWidth * row->cols, row->width);
        EXPECT_EQ(data->celHeight * row->rows, row->height);
        for (size_t i = 0; i < data->cels.size(); ++i) {
            const platform::Bitmap& cel = data->cels[i];
            bool seen = false;
            // Both loops stop at the first pixel with any alpha, so one faint pixel is enough for
            // a cel to pass.
            for (int y = 0; y < cel.height() && !seen; ++y) {
                for (int x = 0; x < cel.width() && !seen; ++x) {
                    seen = alphaOf(cel.getPixel32(x, y)) > 0;
                }
            }
            EXPECT_TRUE(seen) << "cel " << i << " is fully transparent";
        }
        for (const auto& need : mNeeds.pictures()) {
            if (need.id != id) {
                continue;
            }
            if (need.size) {
                EXPECT_EQ(row->width, need.size->width);
                EXPECT_EQ(row->height, need.size->height);
            }
            // The bounds are optional. A missing maximum falls back to the picture's own measure,
            // which makes the check pass; one member of each fallback is read, hence the 0 in the
            // other.
            EXPECT_GE(row->width, need.min.value_or(hixassets::Size{}).width);
            EXPECT_GE(row->height, need.min.value_or(hixassets::Size{}).height);
            EXPECT_LE(row->width, need.max.value_or(hixassets::Size{row->width, 0}).width);
            EXPECT_LE(row->height, need.max.value_or(hixassets::Size{0, row->height}).height);
            if (need.cels) {
                // The cel layout is held in a size pair: its width is compared with the rows and
                // its height with the columns.
                EXPECT_EQ(row->rows, need.cels->width);
                EXPECT_EQ(row->cols, need.cels->height);
            }
        }
    }
}

// Every opaque pixel of the piece equals the backdrop's pixel under it; returns how many there were.
int expectOpaquePixelsMatch(const platform::Bitmap& piece, const platform::Bitmap& backdrop, int dx, int dy) {
    int opaque = 0;
    int wrong = 0;
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            uint32_t p = piece.getPixel32(x, y);
            // Partly transparent pixels, such as a soft edge, do not have to match.
            if (p >> 24 != 0xFF) {
                continue;
            }
            ++opaque;
            // The increment runs only for a pixel that differs, so the count stays complete while
            // the messages stop after five.
            if (p != backdrop.getPixel32(x + dx, y + dy) && wrong++ < 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs from the backdrop's (" << x + dx
                              << ", " << y + dy << ")";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // A fully transparent piece matches trivially; the count lets the caller rule that out.
    return opaque;
}

// Matching alone would pass a strip with holes, because it skips pixels that are not opaque. The
// count of open pixels closes that gap over the cells.
TEST_F(WorldPictures, SodStripsAreTheBackdropsGrassOverTheirRows) {
    // Drawn at (13.5, 197) and (10.5, 118.5) over the backdrop at x -148: the pixel centres fall
    // on backdrop columns 161 and 158 on.
    struct Strip {
        const char* id;
        int dx, dy;
        int firstRow, rows;
    };
    for (const Strip& s : {Strip{"IMAGE_SOD1ROW", 161, 197, 2, 1}, Strip{"IMAGE_SOD3ROW", 158, 118, 1, 3}}) {
        SCOPED_TRACE(s.id);
        const platform::Bitmap& strip = whole(s.id);
        const platform::Bitmap& lawn = whole("IMAGE_BACKGROUND1");
        expectOpaquePixelsMatch(strip, lawn, s.dx, s.dy);
        // The turf covers every cell of its rows.
        int top = kGridY + kCellH * s.firstRow, bottom = top + kCellH * s.rows;
        // For IMAGE_SOD1ROW the cells span backdrop columns 173 to 658 and rows 211 to 277, which
        // are columns 12 to 497 and rows 14 to 80 of the strip.
        int left = kGridX + kBoardOffset, right = left + 9 * kCellW;
        int open = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                open += alphaOf(strip.getPixel32(x - s.dx, y - s.dy)) != 0xFF;
            }
        }
        EXPECT_EQ(open, 0);
    }
    // Off the lawn the unsodded backdrop is the backdrop itself.
    const platform::Bitmap& bare = whole("IMAGE_BACKGROUND1UNSODDED");
    const platform::Bitmap& lawn = whole("IMAGE_BACKGROUND1");
    int differ = 0, soil = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            // The area that may differ is 502 columns wide, 158 to 659. It starts 7 px above the
            // grid's top edge at 77 and has no lower bound.
            bool onLawn = x >= 158 && x < 660 && y >= 70;
            bool same = bare.getPixel32(x, y) == lawn.getPixel32(x, y);
            differ += !onLawn && !same;
            soil += onLawn && !same;
        }
    }
    EXPECT_EQ(differ, 0);
    // Catches an unsodded picture that is merely a copy of the lawn: more than 300 rows' worth of
    // the 502 px width has to differ.
    EXPECT_GT(soil, 502 * 300);
}

TEST_F(WorldPictures, DoorPiecesMatchTheBackdropAroundTheDoor) {
    for (const char* set : {"IMAGE_BACKGROUND1", "IMAGE_BACKGROUND2"}) {
        SCOPED_TRACE(set);
        const platform::Bitmap& lawn = whole(set);
        const platform::Bitmap& door = whole(std::string(set) + "_GAMEOVER_INTERIOR_OVERLAY");
        int wrong = 0, inside = 0;
        for (int y = 0; y < door.height(); ++y) {
            for (int x = 0; x < door.width(); ++x) {
                int bx = x + kOverlayX, by = y + kOverlayY;
                bool opening = bx >= kDoorOpening.x && bx < kDoorOpening.x + kDoorOpening.width &&
                               by >= kDoorOpening.y && by < kDoorOpening.y + kDoorOpening.height;
                bool same = door.getPixel32(x, y) == lawn.getPixel32(bx, by);
                // Around the opening the overlay has to repeat the backdrop, or its border would
                // show. Inside, more than 4130 of the 8260 pixels have to differ, or the overlay
                // would hardly change the doorway.
                wrong += !opening && !same;
                inside += opening && !same;
                EXPECT_EQ(alphaOf(door.getPixel32(x, y)), 0xFF);
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(inside, kDoorOpening.width * kDoorOpening.height / 2);
        // The mask is the wall left of the opening, which the winning zombie walks behind.
        const platform::Bitmap& mask = whole(std::string(set) + "_GAMEOVER_MASK");
        // The mask starts at backdrop column 0, so dx is 0 and its own x can be compared with the
        // opening's below. It needs more than 14400 opaque pixels, so a nearly empty mask fails.
        EXPECT_GT(expectOpaquePixelsMatch(mask, lawn, 0, kMaskY), 60 * 240);
        int over = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = kDoorOpening.x; x < mask.width(); ++x) {
                // From column 70 on the mask would cover the doorway, so even the faintest pixel
                // counts.
                over += alphaOf(mask.getPixel32(x, y)) != 0;
            }
        }
        EXPECT_EQ(over, 0);
    }
}

TEST_F(WorldPictures, EveryGraveStandsInItsMoundWithoutShowingItsCutFoot) {
    // A standing stone shows the top 53 x 52 of its cel; its mound is drawn 5 px left of it and
    // 41 px lower, cel look + 5 for looks below 14, else the look's own.
    auto stones = picture("IMAGE_TOMBSTONES");
    auto mounds = picture("IMAGE_TOMBSTONE_MOUNDS");
    ASSERT_TRUE(stones && mounds);
    for (int look = 0; look < 20; ++look) {
        SCOPED_TRACE(look);
        const platform::Bitmap& stone = stones->cels.at(static_cast<size_t>(look));
        // Look 13 takes mound cel 18 and look 14 takes cel 14, so cels 14 to 18 serve two looks
        // each.
        const platform::Bitmap& mound = mounds->cels.at(static_cast<size_t>(look < 14 ? look + 5 : look));
        int foot = 0;
        for (int x = 0; x < 53; ++x) {
            // Row 51 is the last of the 52 rows shown, the line along which the stone is cut.
            if (alphaOf(stone.getPixel32(x, 51)) == 0) {
                continue;
            }
            ++foot;
            // The mound's offset puts the stone's row 51 on the mound's row 10, and column x on
            // column x + 5. Anything less than full alpha there would let the cut edge through.
            EXPECT_EQ(alphaOf(mound.getPixel32(x + 5, 51 - 41)), 0xFF) << "the cut shows at column " << x;
        }
        // A stone that ends above row 51 would otherwise pass, as none of its columns would have
        // been compared.
        EXPECT_GT(foot, 8) << "the stone does not reach its mound";
    }
}

// Green has to lead red by more than 20 and blue by more than 10: (80, 120, 60) is grass, (110,
// 120, 60) is not. Alpha is ignored.
bool grassy(uint32_t argb) {
    int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return g > r + 20 && g > b + 10;
}

TEST_F(WorldPictures, TheGridCellsLieOnTheGrassOfBothLawns) {
    fs::path out = fs::path(HIX_BINARY_DIR) / "test-output";
    fs::create_directories(out);
    for (auto [id, name] : {std::pair{"IMAGE_BACKGROUND1", "lawn-grid-day.png"},
                            std::pair{"IMAGE_BACKGROUND2", "lawn-grid-night.png"}}) {
        SCOPED_TRACE(id);
        auto data = picture(id);
        ASSERT_TRUE(data);
        framework::ImageInst backdrop(data);
        // Filled with opaque black, which grassy() rejects, so a spot the backdrop does not reach
        // counts against its cell.
        platform::Bitmap screen(540, 405, false, 0xFF000000);
        framework::Graphics2D g(screen);
        g.blitImage(backdrop, -kBoardOffset, 0);
        // Every cell is grass; a daisy or two may sit in it.
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 9; ++c) {
                int grass = 0, all = 0;
                // The fifth row would end at y 412; it is cut at the screen's 405 and has 60 pixel
                // rows in place of 67.
                for (int y = kGridY + r * kCellH; y < std::min(405, kGridY + (r + 1) * kCellH); ++y) {
                    for (int x = kGridX + c * kCellW; x < kGridX + (c + 1) * kCellW; ++x) {
                        grass += grassy(screen.getPixel32(x, y));
                        ++all;
                    }
                }
                // A full cell has 54 * 67 = 3618 pixels and needs 3545 grassy ones after integer
                // division, which leaves 73 for flowers. The cut cells of the last row need 3175
                // of 3240.
                EXPECT_GE(grass, all * 98 / 100) << "cell " << c << ", " << r;
            }
        }
        // The grid overlay, for the eye: cell edges in translucent white.
        for (int c = 0; c <= 9; ++c) {
            // The lines may be drawn only after the counting: the left and top edge of a full cell
            // take 120 of its pixels, more than the 73 it can spare. Nine columns have ten edges,
            // hence the inclusive bound.
            g.fillRect(kGridX + c * kCellW, kGridY, 1, 5 * kCellH, 0xB0FFFFFF);
        }
        for (int r = 0; r <= 5; ++r) {
            g.fillRect(kGridX, kGridY + r * kCellH, 9 * kCellW, 1, 0xB0FFFFFF);
        }
        auto png = platform::encodePng(screen);
        // Binary mode matters on Windows, where text mode would alter newline bytes and spoil the
        // PNG. The files are for viewing; no check reads them back.
        std::ofstream(out / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

TEST_F(WorldPictures, NotesKeepTheirScrawlOnThePaperWithAMargin) {
    // The ink (#3A2A1E) is the only dark colour of a note; around every ink pixel the paper goes on,
    // opaque, for the margin in all four directions.
    struct Note {
        const char* id;
        int margin;
    };
    for (const Note& n :
         {Note{"IMAGE_ZOMBIENOTE", 10}, Note{"IMAGE_ZOMBIENOTE1", 10}, Note{"IMAGE_ZOMBIENOTE2", 10},
          Note{"IMAGE_ZOMBIENOTE3", 10}, Note{"IMAGE_ZOMBIENOTE4", 10}, Note{"IMAGE_ZOMBIEFINALNOTE", 10},
          Note{"IMAGE_ZOMBIENOTESMALL", 3}}) {
        SCOPED_TRACE(n.id);
        const platform::Bitmap& note = whole(n.id);
        // Looks at opacity alone, so ink counts as paper too and neighbouring strokes do not break
        // each other's margin.
        auto paper = [&](int x, int y) { return alphaOf(note.getPixel32(x, y)) == 0xFF; };
        int ink = 0;
        int off = 0;
        for (int y = 0; y < note.height(); ++y) {
            for (int x = 0; x < note.width(); ++x) {
                uint32_t p = note.getPixel32(x, y);
                // Ink is nearly opaque with every channel at 90 or less, which leaves some room
                // above its own 58, 42, 30 for softened stroke edges.
                if (alphaOf(p) < 200 || ((p >> 16) & 0xFF) > 90 || ((p >> 8) & 0xFF) > 90 ||
                    (p & 0xFF) > 90) {
                    continue;
                }
                ++ink;
                // Probes just the four pixels exactly one margin away, not the ones between.
                bool inside = paper(x - n.margin, y) && paper(x + n.margin, y) && paper(x, y - n.margin) &&
                              paper(x, y + n.margin);
                // One message already fails the test; the rest of a note's stray pixels are held
                // back after three.
                if (!inside && off++ < 3) {
                    ADD_FAILURE() << "ink at (" << x << ", " << y << ") within " << n.margin
                                  << " px of the paper's edge";
                }
            }
        }
        // A blank note would pass the loop above without a single comparison.
        EXPECT_GT(ink, 20) << "a note without its scrawl";
    }
}

} // namespace
} // namespace hix
