#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/FileIo.h"
#include "platform/Package.h"
#include "platform/Png.h"

#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageDescriptor.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/resources/HixImageLoader.h"

#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

namespace hix {
namespace {

// The interface's pictures: title screen, seed bank and chooser, progress meter, main menu pieces,
// challenge screen, buttons and dialogs, upsell screens.
constexpr const char* kInterface[] = {
    "IMAGE_LOADBAR_DIRT",
    "IMAGE_LOADBAR_GRASS",
    "IMAGE_OSTREL_LOGO",
    "IMAGE_HIX_LOGO",
    "IMAGE_TITLESCREEN",
    "IMAGE_CONVEYORBELT",
    "IMAGE_CONVEYORBELT_BACKDROP",
    "IMAGE_SEEDBACK",
    "IMAGE_SEEDBANK",
    "IMAGE_SEEDCHOOSER_BACKGROUND",
    "IMAGE_SEEDCHOOSER_BUTTON",
    "IMAGE_SEEDCHOOSER_BUTTON2",
    "IMAGE_SEEDCHOOSER_BUTTON2_GLOW",
    "IMAGE_SEEDCHOOSER_BUTTON_DISABLED",
    "IMAGE_SEEDCHOOSER_BUTTON_GLOW",
    "IMAGE_SEEDCHOOSER_IMITATERADDON",
    "IMAGE_SEEDCHOOSER_UPSELL",
    "IMAGE_SEEDPACKETFLASH",
    "IMAGE_SEEDPACKETGLOW",
    "IMAGE_SEEDPACKETSILHOUETTE",
    "IMAGE_SEEDPACKET_LARGER",
    "IMAGE_SEEDPACKET_SMALLER",
    "IMAGE_SEEDS",
    "IMAGE_SHOVEL",
    "IMAGE_SHOVELBANK",
    "IMAGE_SHOVEL_HI_RES",
    "IMAGE_SHOVEL_SMALL",
    "IMAGE_SUNBANK",
    "IMAGE_FLAGMETER",
    "IMAGE_FLAGMETERBAR",
    "IMAGE_FLAGMETEREMPTY",
    "IMAGE_FLAGMETERFLAG",
    "IMAGE_FLAGMETERFULL",
    "IMAGE_FLAGMETERHEAD",
    "IMAGE_FLAGMETERLEVELPROGRESS",
    "IMAGE_FLAGMETERPARTS",
    "IMAGE_SELECTORSCREEN_HELP1",
    "IMAGE_SELECTORSCREEN_HELP2",
    "IMAGE_SELECTORSCREEN_LEVELNUMBERS",
    "IMAGE_SELECTORSCREEN_MUSIC1",
    "IMAGE_SELECTORSCREEN_MUSIC2",
    "IMAGE_SELECTORSCREEN_OPTIONS1",
    "IMAGE_SELECTORSCREEN_OPTIONS2",
    "IMAGE_SELECTORSCREEN_QUIT1",
    "IMAGE_SELECTORSCREEN_QUIT2",
    "IMAGE_SELECTORSCREEN_SOUND1",
    "IMAGE_SELECTORSCREEN_SOUND2",
    "IMAGE_SELECTORSCREEN_SOUNDX",
    "IMAGE_SELECTORSCREEN_WOODSIGN",
    "IMAGE_CHALLENGE_BACKGROUND",
    "IMAGE_CHALLENGE_BLANK",
    "IMAGE_CHALLENGE_THUMBNAIL",
    "IMAGE_CHALLENGE_THUMBNAILS",
    "IMAGE_CHALLENGE_WINDOW",
    "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT",
    "IMAGE_LOCK",
    "IMAGE_LOCK_OPEN",
    "IMAGE_MINIGAME_TROPHY",
    "IMAGE_SURVIVAL_THUMBNAIL",
    "IMAGE_SURVIVAL_THUMBNAILS",
    "IMAGE_TROPHY",
    "IMAGE_TROPHY_HI_RES",
    "IMAGE_BLANK",
    "IMAGE_BUTTON_DOWN_LEFT",
    "IMAGE_BUTTON_DOWN_MIDDLE",
    "IMAGE_BUTTON_DOWN_RIGHT",
    "IMAGE_BUTTON_LEFT",
    "IMAGE_BUTTON_MIDDLE",
    "IMAGE_BUTTON_RIGHT",
    "IMAGE_DIALOG_BIGBOTTOMLEFT",
    "IMAGE_DIALOG_BIGBOTTOMMIDDLE",
    "IMAGE_DIALOG_BIGBOTTOMRIGHT",
    "IMAGE_DIALOG_BOTTOMLEFT",
    "IMAGE_DIALOG_BOTTOMMIDDLE",
    "IMAGE_DIALOG_BOTTOMRIGHT",
    "IMAGE_DIALOG_CENTERLEFT",
    "IMAGE_DIALOG_CENTERMIDDLE",
    "IMAGE_DIALOG_CENTERRIGHT",
    "IMAGE_DIALOG_HEADER",
    "IMAGE_DIALOG_TOPLEFT",
    "IMAGE_DIALOG_TOPMIDDLE",
    "IMAGE_DIALOG_TOPRIGHT",
    "IMAGE_EDITBOX",
    "IMAGE_OPTIONS_BACKTOGAMEBUTTON0",
    "IMAGE_OPTIONS_BACKTOGAMEBUTTON2",
    "IMAGE_OPTIONS_CHECKBOX0",
    "IMAGE_OPTIONS_CHECKBOX1",
    "IMAGE_OPTIONS_MENUBACK",
    "IMAGE_OPTIONS_SLIDERKNOB2",
    "IMAGE_OPTIONS_SLIDERSLOT",
    "IMAGE_OPTIONS_STANDARDBUTTON",
    "IMAGE_UPSELL1",
    "IMAGE_UPSELL2",
    "IMAGE_UPSELL3",
    "IMAGE_UPSELL4",
};

uint32_t alphaOf(uint32_t argb) {
    return argb >> 24;
}

// WCAG relative luminance of a straight colour.
double luminance(uint32_t argb) {
    auto channel = [](uint32_t c) {
        double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(argb >> 16 & 0xFF) + 0.7152 * channel(argb >> 8 & 0xFF) +
           0.0722 * channel(argb & 0xFF);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The pictures as the game gets them: the parts packed in resources.pak, made into image data.
class InterfacePictures : public ::testing::Test {
public:
    using Picture = std::shared_ptr<framework::ImageData> (*)(std::string_view id);

protected:
    static void SetUpTestSuite() {
        sPackage = platform::Package::parse(platform::readFileBytes(test::gameDir() / "resources.pak"),
                                            "resources.pak");
    }

public:
    static std::shared_ptr<framework::ImageData> picture(std::string_view id) {
        auto row = std::find_if(HixImageLoader::ROWS.begin(), HixImageLoader::ROWS.end(),
                                [&](const auto& r) { return id == r.id; });
        if (row == HixImageLoader::ROWS.end()) {
            ADD_FAILURE() << id << " has no image row";
            return std::make_shared<framework::ImageData>();
        }
        auto part = [](const char* asset) -> framework::ImageDescriptor::BitmapAsset {
            if (!asset) {
                return {};
            }
            return [asset] { return platform::decodePng(sPackage->entry(asset), asset); };
        };
        return framework::ImageDescriptor(part(row->rgb), part(row->alpha), row->rows, row->cols)
            .createData();
    }

protected:
    static const platform::Bitmap& whole(const std::shared_ptr<framework::ImageData>& data) {
        EXPECT_EQ(data->cels.size(), 1u);
        return data->cels.front();
    }

    // Pixels of a rectangle whose alpha is at least `opaque`.
    static int opaquePixels(const platform::Bitmap& b, int x, int y, int w, int h, uint32_t opaque = 128) {
        int n = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                n += alphaOf(b.getPixel32(i, j)) >= opaque;
            }
        }
        return n;
    }

    // The average luminance of a rectangle, over its opaque pixels.
    static double meanLuminance(const platform::Bitmap& b, int x, int y, int w, int h) {
        double sum = 0;
        int n = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                uint32_t p = b.getPixel32(i, j);
                if (alphaOf(p) >= 250) {
                    sum += luminance(p);
                    ++n;
                }
            }
        }
        return n ? sum / n : -1;
    }

    static inline std::shared_ptr<platform::Package> sPackage;

    const hixassets::Manifest mManifest = hixassets::Manifest::read(test::assetsDir() / "manifest.txt");
    const hixassets::Requirements mNeeds =
        hixassets::Requirements::read(test::assetsDir() / "requirements.txt");
};

TEST_F(InterfacePictures, EachIsFinishedAtTheSizeTheCodeNeedsAndShowsSomething) {
    for (const char* id : kInterface) {
        SCOPED_TRACE(id);
        const hixassets::ManifestRow* row = mManifest.find(id);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->interim);
        auto data = picture(id);
        ASSERT_EQ(data->cels.size(), static_cast<size_t>(row->rows * row->cols));
        EXPECT_EQ(data->celWidth * row->cols, row->width);
        EXPECT_EQ(data->celHeight * row->rows, row->height);
        auto need = std::find_if(mNeeds.pictures().begin(), mNeeds.pictures().end(),
                                 [&](const auto& p) { return p.id == id; });
        if (need != mNeeds.pictures().end()) {
            if (need->size) {
                EXPECT_EQ(row->width, need->size->width);
                EXPECT_EQ(row->height, need->size->height);
            }
            EXPECT_GE(row->width, need->min ? need->min->width : 0);
            EXPECT_GE(row->height, need->min ? need->min->height : 0);
            EXPECT_LE(row->width, need->max ? need->max->width : row->width);
            EXPECT_LE(row->height, need->max ? need->max->height : row->height);
            if (need->cels) {
                EXPECT_EQ(row->rows, need->cels->width);
                EXPECT_EQ(row->cols, need->cels->height);
            }
        }
        // Every cel carries a drawing of its own; only the blank stays empty.
        bool blank = std::string_view(id) == "IMAGE_BLANK";
        for (size_t c = 0; c < data->cels.size(); ++c) {
            const platform::Bitmap& cel = data->cels[c];
            int ink = opaquePixels(cel, 0, 0, cel.width(), cel.height(), 1);
            EXPECT_EQ(ink == 0, blank) << "cel " << c;
            for (size_t other = 0; other < c && !blank; ++other) {
                EXPECT_NE(cel.toStraightArgb(), data->cels[other].toStraightArgb())
                    << "cels " << other << ", " << c;
            }
        }
    }
}

// An image button is hit on the opaque pixels of its picture: its faces keep one outline, and
// the face is solid where a click lands.
TEST_F(InterfacePictures, ButtonFacesShareOneFootprintThatIsSolidWhereClicksLand) {
    struct Pair {
        const char* up;
        const char* over;
        // Where a click on the face lands: the plate, not its rounded corners or a sign's post.
        int x, y, w, h;
    };
    const Pair pairs[] = {
        {"IMAGE_BUTTON_LEFT", "IMAGE_BUTTON_DOWN_LEFT", 12, 7, 12, 15},
        {"IMAGE_BUTTON_MIDDLE", "IMAGE_BUTTON_DOWN_MIDDLE", 0, 7, 31, 15},
        {"IMAGE_BUTTON_RIGHT", "IMAGE_BUTTON_DOWN_RIGHT", 0, 7, 12, 15},
        {"IMAGE_OPTIONS_STANDARDBUTTON", "IMAGE_OPTIONS_STANDARDBUTTON", 12, 6, 132, 18},
        {"IMAGE_OPTIONS_BACKTOGAMEBUTTON0", "IMAGE_OPTIONS_BACKTOGAMEBUTTON2", 20, 10, 203, 44},
        {"IMAGE_OPTIONS_CHECKBOX0", "IMAGE_OPTIONS_CHECKBOX1", 6, 5, 16, 15},
        {"IMAGE_SEEDCHOOSER_BUTTON", "IMAGE_SEEDCHOOSER_BUTTON_DISABLED", 10, 5, 85, 17},
        {"IMAGE_SEEDCHOOSER_BUTTON2", "IMAGE_SEEDCHOOSER_BUTTON2", 7, 3, 61, 11},
        {"IMAGE_CHALLENGE_WINDOW", "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", 8, 8, 64, 64},
        {"IMAGE_SELECTORSCREEN_HELP1", "IMAGE_SELECTORSCREEN_HELP2", 8, 5, 54, 17},
        {"IMAGE_SELECTORSCREEN_OPTIONS1", "IMAGE_SELECTORSCREEN_OPTIONS2", 8, 5, 54, 17},
        {"IMAGE_SELECTORSCREEN_QUIT1", "IMAGE_SELECTORSCREEN_QUIT2", 8, 5, 44, 17},
        {"IMAGE_SELECTORSCREEN_SOUND1", "IMAGE_SELECTORSCREEN_SOUND2", 6, 5, 32, 19},
        {"IMAGE_SELECTORSCREEN_MUSIC1", "IMAGE_SELECTORSCREEN_MUSIC2", 6, 5, 31, 21},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.up) + " / " + pair.over);
        auto upData = picture(pair.up);
        auto overData = picture(pair.over);
        const platform::Bitmap& up = whole(upData);
        const platform::Bitmap& over = whole(overData);
        ASSERT_EQ(up.width(), over.width());
        ASSERT_EQ(up.height(), over.height());
        int differing = 0;
        for (int y = 0; y < up.height(); ++y) {
            for (int x = 0; x < up.width(); ++x) {
                differing += (alphaOf(up.getPixel32(x, y)) >= 128) != (alphaOf(over.getPixel32(x, y)) >= 128);
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(opaquePixels(up, pair.x, pair.y, pair.w, pair.h, 250), pair.w * pair.h);
    }
    // A hovered face is its plate with a glow drawn over it: the glow stays on the plate.
    const std::pair<const char*, const char*> glows[] = {
        {"IMAGE_SEEDCHOOSER_BUTTON", "IMAGE_SEEDCHOOSER_BUTTON_GLOW"},
        {"IMAGE_SEEDCHOOSER_BUTTON2", "IMAGE_SEEDCHOOSER_BUTTON2_GLOW"},
    };
    for (const auto& [plateId, glowId] : glows) {
        SCOPED_TRACE(glowId);
        auto plateData = picture(plateId);
        auto glowData = picture(glowId);
        const platform::Bitmap& plate = whole(plateData);
        const platform::Bitmap& light = whole(glowData);
        int outside = 0;
        for (int y = 0; y < plate.height(); ++y) {
            for (int x = 0; x < plate.width(); ++x) {
                outside += alphaOf(light.getPixel32(x, y)) >= 64 && alphaOf(plate.getPixel32(x, y)) < 64;
            }
        }
        EXPECT_EQ(outside, 0);
    }
}

// Text buttons and numbers are drawn by the code in one colour over a picture: the picture
// under them must be a plate that colour reads on.
TEST_F(InterfacePictures, PlatesUnderTheCodesTextLetItRead) {
    // The part of a plate the text lies on, and the text's colour.
    struct Plate {
        const char* id;
        int x, y, w, h;
        uint32_t text;
    };
    const Plate plates[] = {
        {"IMAGE_UPSELL1", 105, 361, 141, 27, 0xFF191EC8},
        {"IMAGE_UPSELL1", 293, 361, 140, 27, 0xFF191EC8},
        {"IMAGE_UPSELL2", 105, 361, 141, 27, 0xFF191EC8},
        {"IMAGE_UPSELL2", 293, 361, 140, 27, 0xFF191EC8},
        {"IMAGE_UPSELL3", 105, 361, 141, 27, 0xFF191EC8},
        {"IMAGE_UPSELL3", 293, 361, 140, 27, 0xFF191EC8},
        {"IMAGE_UPSELL4", 105, 361, 141, 27, 0xFF191EC8},
        {"IMAGE_UPSELL4", 293, 361, 140, 27, 0xFF191EC8},
        // The main menu's sign: its white label on the top 190 x 30.
        {"IMAGE_SELECTORSCREEN_WOODSIGN", 8, 4, 174, 22, 0xFFFFFFFF},
        // The title's loading label, in gold: on the soil strip, and the title picture's trough
        // under it.
        {"IMAGE_LOADBAR_DIRT", 12, 10, 188, 16, 0xFFDAB821},
        {"IMAGE_TITLESCREEN", 166, 366, 204, 30, 0xFFDAB821},
        // The sun count and a packet's cost, in black.
        {"IMAGE_SEEDBANK", 13, 61, 36, 12, 0xFF000000},
        {"IMAGE_SEEDBACK", 8, 51, 24, 10, 0xFF000000},
        {"IMAGE_SEEDPACKET_LARGER", 18, 75, 28, 15, 0xFF000000},
        // The view-lawn label and the challenge tile's labels.
        {"IMAGE_SEEDCHOOSER_BUTTON2", 6, 3, 63, 11, 0xFF2A2A5A},
        {"IMAGE_CHALLENGE_WINDOW", 9, 53, 62, 18, 0xFF2A2A5A},
        {"IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", 9, 53, 62, 18, 0xFFFA2828},
        // The options panel's slate-blue switch labels.
        {"IMAGE_OPTIONS_MENUBACK", 78, 84, 70, 50, 0xFF6B6D91},
    };
    for (const Plate& p : plates) {
        SCOPED_TRACE(std::string(p.id) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y));
        auto data = picture(p.id);
        const platform::Bitmap& b = whole(data);
        EXPECT_EQ(opaquePixels(b, p.x, p.y, p.w, p.h, 250), p.w * p.h);
        double plate = meanLuminance(b, p.x, p.y, p.w, p.h);
        EXPECT_GE(contrast(plate, luminance(p.text)), 3.0) << "plate luminance " << plate;
    }
}

// The tray and the chooser show a place for each packet where the code puts one: darker than
// the wood between the places.
TEST_F(InterfacePictures, TraysShowTheirPacketPlacesWhereTheCodePutsPackets) {
    struct Places {
        const char* id;
        int x0, y0, dx, dy, columns, rows;
    };
    // Tray slots from x 74 every 54 px at y 6; the chooser's 4 rows of 6 from (12, 110) on the
    // screen, 50 and 65 px apart, with its board drawn at y 78.
    const Places trays[] = {{"IMAGE_SEEDBANK", 74, 6, 54, 0, 6, 1},
                            {"IMAGE_SEEDCHOOSER_BACKGROUND", 12, 32, 50, 65, 6, 4}};
    for (const Places& t : trays) {
        SCOPED_TRACE(t.id);
        auto data = picture(t.id);
        const platform::Bitmap& b = whole(data);
        for (int r = 0; r < t.rows; ++r) {
            for (int c = 0; c < t.columns; ++c) {
                int x = t.x0 + t.dx * c, y = t.y0 + t.dy * r;
                SCOPED_TRACE(std::to_string(c) + ", " + std::to_string(r));
                double place = meanLuminance(b, x + 4, y + 8, 38, 50);
                double between = meanLuminance(b, x + 47, y + 10, 2, 45);
                EXPECT_GE(place, 0);
                EXPECT_LT(place, between);
            }
        }
    }
}

// The belt's six cels are its animation steps: each moves the tread 1 px on to the left, as the
// packets creep, and the sixth leads back to the first.
TEST_F(InterfacePictures, BeltStepsMoveTheTreadOnePixelLeftEach) {
    auto belt = picture("IMAGE_CONVEYORBELT");
    ASSERT_EQ(belt->cels.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        const platform::Bitmap& now = belt->cels[static_cast<size_t>(k)];
        const platform::Bitmap& next = belt->cels[static_cast<size_t>((k + 1) % 6)];
        int off = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x + 1 < now.width(); ++x) {
                off += now.getPixel32(x + 1, y) != next.getPixel32(x, y);
            }
        }
        EXPECT_EQ(off, 0) << "step " << k;
    }
}

// The code composes the dialog box from nine kinds of pieces: a row starts with its left piece,
// each middle follows 1 px short of the piece before, the right piece 3 px short of the last
// middle's end; rows follow 1 px short of the row above, the bottom row 2 px short, drawn 1 px up.
class ComposedDialog {
public:
    explicit ComposedDialog(InterfacePictures::Picture picture) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                mPieces[r][c] = picture(std::string("IMAGE_DIALOG_") + kRows[r] + kColumns[c]);
            }
        }
    }

    platform::Bitmap compose(int w, int h) const {
        platform::Bitmap box(153 + 63 * w, 184 + 36 * h);
        int y = 50;
        row(box, 0, 1, y, w);
        for (int j = 0; j < h; ++j) {
            y += piece(j == 0 ? 0 : 1, 2).height() - 1;
            row(box, 1, 0, y, w);
        }
        y += piece(1, 2).height() - 2;
        row(box, 2, 1, y - 1, w);
        return box;
    }

private:
    static constexpr const char* kRows[] = {"TOP", "CENTER", "BOTTOM"};
    static constexpr const char* kColumns[] = {"LEFT", "MIDDLE", "RIGHT"};

    const platform::Bitmap& piece(int r, int c) const { return mPieces[r][c]->cels.front(); }

    void put(platform::Bitmap& box, int r, int c, int x, int y) const {
        box.copyPixels(piece(r, c), piece(r, c).rect(), x, y, true);
    }

    void row(platform::Bitmap& box, int r, int leftX, int y, int w) const {
        put(box, r, 0, leftX, y);
        int x = 0, previous = piece(r, 0).width();
        for (int i = 0; i < w; ++i) {
            x += previous - 1;
            put(box, r, 1, x, y);
            previous = piece(r, 1).width();
        }
        put(box, r, 2, x + previous - 3, y);
    }

    std::shared_ptr<framework::ImageData> mPieces[3][3];
};

// Pixels that differ between a's rectangle and b's rectangle of the same size moved by (dx, dy).
int differences(const platform::Bitmap& a, const platform::Bitmap& b, int x0, int y0, int x1, int y1, int dx,
                int dy) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += a.getPixel32(x, y) != b.getPixel32(x + dx, y + dy);
        }
    }
    return n;
}

// Any size joins without a gap, and one more unit is the same box with one more middle or
// centre row let in: the middles and centre rows hold only what repeats.
TEST_F(InterfacePictures, DialogAndButtonPiecesTileToEverySize) {
    ComposedDialog dialog(&InterfacePictures::picture);
    for (int w = 1; w <= 3; ++w) {
        for (int h = 1; h <= 3; ++h) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            platform::Bitmap box = dialog.compose(w, h);
            // Solid inside the frame's outline, whose corners are rounded by 14 px.
            int right = box.width() - 12, bottom = box.height() - 8;
            EXPECT_EQ(opaquePixels(box, 4, 68, right - 4, bottom - 82, 250), (right - 4) * (bottom - 82));
            EXPECT_EQ(opaquePixels(box, 18, 54, right - 32, bottom - 54, 250), (right - 32) * (bottom - 54));
            platform::Bitmap wider = dialog.compose(w + 1, h);
            int lastMiddle = 138 + 63 * (w - 1);
            EXPECT_EQ(differences(box, wider, 0, 0, lastMiddle, box.height(), 0, 0), 0);
            EXPECT_EQ(differences(box, wider, 77, 0, box.width(), box.height(), 63, 0), 0);
            platform::Bitmap taller = dialog.compose(w, h + 1);
            int bottomRow = 155 + 36 * (h - 1);
            EXPECT_EQ(differences(box, taller, 0, 0, box.width(), bottomRow, 0, 0), 0);
            EXPECT_EQ(differences(box, taller, 0, 121, box.width(), box.height(), 0, 36), 0);
        }
    }
    auto left = picture("IMAGE_BUTTON_LEFT"), middle = picture("IMAGE_BUTTON_MIDDLE");
    auto right = picture("IMAGE_BUTTON_RIGHT");
    for (int n : {2, 4, 6}) {
        SCOPED_TRACE(n);
        platform::Bitmap button(48 + 31 * n, 31);
        int x = 0;
        for (int i = 0; i < n + 2; ++i) {
            const platform::Bitmap& b = (i == 0 ? left : i == n + 1 ? right : middle)->cels.front();
            button.copyPixels(b, b.rect(), x, 0, true);
            x += b.width();
        }
        // Solid from end to end along the label's band.
        EXPECT_EQ(opaquePixels(button, 3, 8, button.width() - 6, 15, 250), (button.width() - 6) * 15);
    }
}

} // namespace
} // namespace hix
