/*
 * Paints placeholder pictures from a manifest row and divides rendered pictures into a colour part
 * and an opacity part. On the first path the id is hashed to a hue, drawCel paints each cel in
 * shades of it, and fitLabel picks the lettering that LabelFont then draws on top. The second path
 * starts from a finished picture and shares only the PictureParts result. No state is kept between
 * calls, so equal rows give equal pictures. interimPicture divides by the row's cel counts and so
 * relies on the checks that Manifest::parse has made.
 */
#include "hixassets/InterimPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "hixassets/LabelFont.h"

namespace hixassets {

namespace {

constexpr int kHatchPeriod = 8;
constexpr uint32_t kInk = 0xFF1E1E28;

// 32-bit FNV-1a. The unsigned multiplication wraps on purpose, and the cast to uint8_t gives the
// same hash whether char is signed or not.
uint32_t hashOf(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return h;
}

uint32_t argb(int r, int g, int b) {
    return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

// A light, muted colour from a hue in [0, 360): saturation 0.35, value 0.9.
uint32_t pastel(uint32_t hue) {
    // The hue becomes a sector 0 to 5 plus a fraction. Hue 90 gives h = 1.5, c = 0.315, x = 0.1575
    // and m = 0.585, so sector 1 yields red 0.7425 and blue 0.585, which are bytes 189 and 149.
    double h = static_cast<double>(hue % 360) / 60.0;
    double c = 0.9 * 0.35;
    double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double m = 0.9 - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    auto byte = [](double v) { return static_cast<int>(v * 255 + 0.5); };
    return argb(byte(r + m), byte(g + m), byte(b + m));
}

// Multiplies each channel and drops the fraction; the result is opaque whatever alpha came in. The
// factor must stay within 0 to 1, because argb does not mask a channel that outgrows its byte.
uint32_t scaled(uint32_t colour, double f) {
    auto ch = [&](int shift) { return static_cast<int>(((colour >> shift) & 0xFF) * f); };
    return argb(ch(16), ch(8), ch(0));
}

// The id without the prefixes every picture shares, broken into lines at underscores so that
// each line fits maxChars; a word longer than that stands on a line of its own and is cut, which
// `cut` reports.
std::vector<std::string> labelLines(std::string_view id, size_t maxChars, bool& cut) {
    // The longer prefix has to be tried first: IMAGE_ also matches an IMAGE_REANIM_ id and would
    // leave REANIM_ on the label.
    for (std::string_view prefix : {"IMAGE_REANIM_", "IMAGE_"}) {
        if (id.starts_with(prefix)) {
            id.remove_prefix(prefix.size());
            break;
        }
    }
    std::vector<std::string> lines;
    std::string current;
    size_t start = 0;
    // The test is <= so that the last word, which no underscore follows, is still taken. An empty
    // id passes through once and gives a single empty line.
    while (start <= id.size()) {
        size_t end = std::min(id.find('_', start), id.size());
        std::string word(id.substr(start, end - start));
        std::string joined = current.empty() ? word : current + "_" + word;
        // With maxChars 8, SUN_FLOWER_HEAD becomes SUN, FLOWER and HEAD, since SUN_FLOWER has 10
        // characters; the underscore at a break is dropped. The empty test lets an overlong word
        // start a line without pushing an empty line before it.
        if (joined.size() <= maxChars || current.empty()) {
            current = joined;
        } else {
            lines.push_back(current);
            current = word;
        }
        start = end + 1;
    }
    lines.push_back(current);
    cut = false;
    for (auto& line : lines) {
        cut = cut || line.size() > maxChars;
        line.resize(std::min(line.size(), maxChars));
    }
    return lines;
}

// The largest scale (3, 2 or 1) at which the whole label fits the box, with its lines; where none
// does, scale 1 with the lines cut to the box.
int fitLabel(std::string_view id, int width, int height, std::vector<std::string>& lines) {
    bool cut = false;
    for (int scale = 3; scale >= 1; --scale) {
        // A box 60 pixels wide holds 5 characters at scale 3, 7 at scale 2 and 15 at scale 1. The
        // floor of 1 covers cels so narrow that the width is zero or negative.
        size_t maxChars = static_cast<size_t>(std::max(1, width / (LabelFont::CELL_WIDTH * scale)));
        lines = labelLines(id, maxChars, cut);
        if (!cut && static_cast<int>(lines.size()) * LabelFont::CELL_HEIGHT * scale <= height) {
            return scale;
        }
    }
    // Here the lines are still those of the last pass, scale 1, already cut to the width. Only
    // their number is left to limit, and at least one line stays.
    lines.resize(std::min(lines.size(), static_cast<size_t>(std::max(1, height / LabelFont::CELL_HEIGHT))));
    return 1;
}

// Later steps paint over earlier ones: fill, hatch, edge, then number and label, so the text must
// come last to stay readable.
void drawCel(platform::Bitmap& bitmap, const platform::IntRect& cel, const ManifestRow& row, int index) {
    uint32_t fill = pastel(hashOf(row.id) % 360);
    uint32_t hatch = scaled(fill, 0.86);
    uint32_t edge = scaled(fill, 0.45);
    bitmap.fillRect(cel, fill);
    for (int y = 0; y < cel.height; ++y) {
        for (int x = 0; x < cel.width; ++x) {
            if ((x + y) % kHatchPeriod < 2) {
                bitmap.setPixel32(cel.x + x, cel.y + y, hatch);
            }
        }
    }
    // A cel of one or two pixels a side would be all edge, so it keeps just its fill and hatch.
    if (cel.width > 2 && cel.height > 2) {
        bitmap.fillRect({cel.x, cel.y, cel.width, 1}, edge);
        bitmap.fillRect({cel.x, cel.y + cel.height - 1, cel.width, 1}, edge);
        bitmap.fillRect({cel.x, cel.y, 1, cel.height}, edge);
        bitmap.fillRect({cel.x + cel.width - 1, cel.y, 1, cel.height}, edge);
    }
    int inner = 2;
    int top = cel.y + inner;
    // Only a picture of several cels is numbered. The number takes one text row at scale 1, and
    // the label box starts below it.
    if (row.rows * row.cols > 1) {
        std::string number = std::to_string(index);
        LabelFont::draw(bitmap, cel.x + inner, top, number, 1, kInk);
        top += LabelFont::CELL_HEIGHT;
    }
    std::vector<std::string> lines;
    // This can be negative in a very low cel; fitLabel and the centring below both clamp for that
    // case.
    int boxHeight = cel.y + cel.height - inner - top;
    int scale = fitLabel(row.id, cel.width - 2 * inner, boxHeight, lines);
    int lineHeight = LabelFont::CELL_HEIGHT * scale;
    int y = top + std::max(0, (boxHeight - static_cast<int>(lines.size()) * lineHeight) / 2);
    for (const auto& line : lines) {
        int x = cel.x + std::max(inner, (cel.width - LabelFont::width(line, scale)) / 2);
        LabelFont::draw(bitmap, x, y, line, scale, kInk);
        y += lineHeight;
    }
}

platform::Bitmap greyOf(const platform::Bitmap& picture) {
    platform::Bitmap grey(picture.width(), picture.height(), false, 0xFF000000);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            uint32_t a = picture.getPixel32(x, y) >> 24;
            grey.setPixel32(x, y, 0xFF000000u | a << 16 | a << 8 | a);
        }
    }
    return grey;
}

} // namespace

PictureParts interimPicture(const ManifestRow& row) {
    PictureParts parts;
    int celWidth = row.width / row.cols;
    int celHeight = row.height / row.rows;
    if (row.rgb) {
        parts.rgb = platform::Bitmap(row.width, row.height, !row.alpha, 0xFFFFFFFF);
        for (int r = 0; r < row.rows; ++r) {
            for (int c = 0; c < row.cols; ++c) {
                // Cels are numbered from 0 along each row: in a picture of 2 rows and 3 columns
                // the second row starts at 3.
                drawCel(parts.rgb, {c * celWidth, r * celHeight, celWidth, celHeight}, row, r * row.cols + c);
            }
        }
    }
    if (row.alpha) {
        parts.alpha = platform::Bitmap(row.width, row.height, false, 0xFF000000);
        // A picture of at most 2 pixels along a side has no inside left after a one-pixel border,
        // so all of it is made opaque.
        if (row.width > 2 && row.height > 2) {
            parts.alpha.fillRect({1, 1, row.width - 2, row.height - 2}, 0xFFFFFFFF);
        } else {
            parts.alpha.fillRect(parts.alpha.rect(), 0xFFFFFFFF);
        }
    }
    return parts;
}

PictureParts splitPicture(const platform::Bitmap& picture, const ManifestRow& row) {
    PictureParts parts;
    if (row.rgb && !row.alpha) {
        parts.rgb = picture;
        return parts;
    }
    // A row with only an alpha part skips this block and leaves the colour bitmap as default
    // constructed.
    if (row.rgb) {
        parts.rgb = platform::Bitmap(picture.width(), picture.height(), false, 0xFF000000);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                parts.rgb.setPixel32(x, y, picture.getPixel32(x, y) | 0xFF000000u);
            }
        }
    }
    parts.alpha = greyOf(picture);
    return parts;
}

} // namespace hixassets
