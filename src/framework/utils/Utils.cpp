/*
 * Helpers for wrapping and drawing text, merging images, aligning rectangles, taking digits and
 * converting between UTF-8 and UTF-16. createStringImage draws the lines that splitText wraps, and
 * createMergedImage copies pieces into one area; both allocate through newImage, which cuts the
 * size to whole pixels and gives null when a side comes to nothing. No state is kept between
 * calls.
 */
#include "framework/utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"

namespace framework {

namespace {

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The pieces between runs of separators; a run at either end gives an empty piece there.
template <typename IsSeparator>
std::vector<std::string> cutAtRuns(std::string_view text, IsSeparator isSeparator) {
    // Two blanks between two words make one cut, and an empty text still gives one empty piece, so
    // the result is never empty.
    std::vector<std::string> pieces;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (!isSeparator(text[i])) {
            ++i;
            continue;
        }
        pieces.emplace_back(text.substr(start, i - start));
        while (i < text.size() && isSeparator(text[i])) {
            ++i;
        }
        start = i;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// Truncation toward zero, NaN to 0, held within the 32-bit range so that sums stay exact.
int64_t truncated(double v) {
    // NaN and range are dealt with before the cast, since converting such a double to an integer
    // is undefined.
    return std::isnan(v) ? 0 : static_cast<int64_t>(std::clamp(v, double{INT32_MIN}, double{INT32_MAX}));
}

// A transparent image of the truncated size, or null when a side truncates to 0 or less.
std::unique_ptr<ImageInst> newImage(double width, double height, const char* what) {
    int64_t w = truncated(width);
    int64_t h = truncated(height);
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    // Each side is at most 2147483647 here, so the product fits in 64 bits.
    if (w > platform::Bitmap::kMaxSide || h > platform::Bitmap::kMaxSide ||
        w * h > platform::Bitmap::kMaxPixels) {
        throw platform::Error(std::string(what) + " of " + std::to_string(w) + " x " + std::to_string(h) +
                              " pixels is larger than a bitmap can be");
    }
    platform::Bitmap pixels(static_cast<int>(w), static_cast<int>(h), true, 0);
    return std::make_unique<ImageInst>(std::make_shared<ImageData>(std::move(pixels)));
}

// The lead byte holds the top bits and each later byte six more: U+20AC becomes E2 82 AC. The
// caller must have replaced lone surrogates, as nothing here refuses them.
void appendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// Wraps greedily, word by word. A line break in the text ends a line, but a run of breaks counts
// as one, so blank lines between paragraphs vanish. The height is only tested for 0 and does not
// limit the number of lines.
std::vector<std::string> Utils::splitText(const std::string& str, const FontInst* font,
                                          const platform::Rectangle& bounds) {
    std::vector<std::string> lines;
    if (bounds.width == 0 || bounds.height == 0 || str.empty() || font == nullptr) {
        return lines;
    }
    double wrapWidth = bounds.width;
    double spaceWidth = font->stringWidth(u" ");
    for (const std::string& sourceLine : cutAtRuns(str, isLineBreak)) {
        std::string line;
        double used = 0;
        for (std::string& word : cutAtRuns(sourceLine, isBlank)) {
            double w = font->stringWidth(word);
            // With a wrap width of 100, a space of 5 and words of 40, 50 and 30, the second word
            // fits at 45 + 50 = 95, and the third starts a new line at 100 + 30. A sum of exactly
            // 100 wraps too.
            if (used + w < wrapWidth) {
                if (line.empty()) {
                    line = std::move(word);
                } else {
                    line += ' ';
                    line += word;
                }
                used += w;
            } else {
                // A word wider than the bounds stays whole on its own line; this test avoids an
                // empty line before it when it comes first.
                if (!line.empty()) {
                    lines.push_back(std::move(line));
                }
                line = std::move(word);
                used = w;
            }
            used += spaceWidth;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::unique_ptr<ImageInst> Utils::createStringImage(const std::string& str,
                                                    const std::shared_ptr<FontInst>& font,
                                                    const platform::Rectangle& bounds, double justification) {
    std::vector<std::string> lines = splitText(str, font.get(), bounds);
    // A null font also ends here, as splitText gives no lines for it, so the font can be used
    // freely below.
    if (lines.empty()) {
        return nullptr;
    }
    double width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, font->stringImageWidth(line));
    }
    double pitch = font->getAscent() + font->getLineSpacing();
    double height = font->getHeight() + static_cast<double>(lines.size() - 1) * pitch;
    std::unique_ptr<ImageInst> image = newImage(width, height, "A text image");
    if (!image) {
        return nullptr;
    }
    Graphics2D& g = image->graphics();
    g.setFont(font);
    for (size_t i = 0; i < lines.size(); ++i) {
        double lineWidth = font->stringWidth(lines[i]);
        double x = 0;
        if (justification == JUSTIFY_RIGHT) {
            x = width - lineWidth;
        } else if (justification != JUSTIFY_LEFT) {
            // Any value but left and right centers. Flooring both halves keeps x on a whole pixel:
            // a width of 101 and a line of 60 give 50 - 30 = 20.
            x = std::floor(std::trunc(width) / 2) - std::floor(std::trunc(lineWidth) / 2);
        }
        g.drawString(lines[i], x, static_cast<double>(i) * pitch);
    }
    return image;
}

// Moves the target without resizing it. A value that matches none of the constants leaves its axis
// alone, so one axis can be aligned by itself.
void Utils::align(platform::Rectangle& targetBounds, const platform::Rectangle& anchorBounds, double hAlign,
                  double vAlign) {
    if (hAlign == ALIGN_LEFT) {
        targetBounds.x = anchorBounds.x;
    } else if (hAlign == ALIGN_RIGHT) {
        targetBounds.x = anchorBounds.x + anchorBounds.width - targetBounds.width;
    } else if (hAlign == ALIGN_CENTER) {
        // An anchor at 10 of width 100 and a target of width 40 give 10 + 50 - 20 = 40.
        targetBounds.x = anchorBounds.x + anchorBounds.width / 2 - targetBounds.width / 2;
    }
    if (vAlign == ALIGN_TOP) {
        targetBounds.y = anchorBounds.y;
    } else if (vAlign == ALIGN_BOTTOM) {
        targetBounds.y = anchorBounds.y + anchorBounds.height - targetBounds.height;
    } else if (vAlign == ALIGN_CENTER) {
        targetBounds.y = anchorBounds.y + anchorBounds.height / 2 - targetBounds.height / 2;
    }
}

// Works in two passes: the first turns the pieces into whole pixels and grows the area around
// them, the second copies them in list order. The image pointers must not be null.
std::unique_ptr<ImageInst> Utils::createMergedImage(const std::vector<const ImageInst*>& images,
                                                    const std::vector<platform::Rectangle>& sourceRects,
                                                    const std::vector<platform::Point>& destPoints) {
    if (images.size() != sourceRects.size() || images.size() != destPoints.size()) {
        throw platform::ArgumentError(
            "createMergedImage needs as many source rectangles and points as images");
    }
    struct Piece {
        platform::IntRect source;
        int64_t x;
        int64_t y;
    };
    std::vector<Piece> pieces;
    // The area starts as the point 0, 0 and so keeps the origin: a single piece from 10 to 30
    // gives a width of 30, with ten transparent columns before it.
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        const platform::Rectangle& r = sourceRects[i];
        const platform::Point& at = destPoints[i];
        Piece p{{static_cast<int>(truncated(r.x)), static_cast<int>(truncated(r.y)),
                 static_cast<int>(truncated(r.width)), static_cast<int>(truncated(r.height))},
                truncated(at.x),
                truncated(at.y)};
        // The sum is truncated, not its parts: 0.5 plus a width of 1.5 ends at 2, where truncating
        // first would give 1.
        int64_t pieceRight = truncated(at.x + r.width);
        int64_t pieceBottom = truncated(at.y + r.height);
        // Both edges enter the minimum and the maximum, since a negative width or height puts the
        // far edge before the start.
        left = std::min({left, p.x, pieceRight});
        top = std::min({top, p.y, pieceBottom});
        right = std::max({right, p.x, pieceRight});
        bottom = std::max({bottom, p.y, pieceBottom});
        pieces.push_back(p);
    }
    std::unique_ptr<ImageInst> merged =
        newImage(static_cast<double>(right - left), static_cast<double>(bottom - top), "A merged image");
    if (!merged) {
        return nullptr;
    }
    platform::Bitmap& target = merged->data()->cels.front();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Within the image, as the area holds every piece.
        target.copyPixels(images[i]->pixels(), p.source, static_cast<int>(p.x - left),
                          static_cast<int>(p.y - top));
    }
    return merged;
}

// Gives the lowest digit first, and a negative input gets an extra 0 after its highest digit: 305
// gives 5, 0, 3 and -42 gives 2, 4, 0.
std::vector<int32_t> Utils::getDigits(int32_t input) {
    // In 64 bits: the magnitude of the smallest 32-bit integer does not fit in 32.
    int64_t magnitude = input < 0 ? -int64_t{input} : int64_t{input};
    std::vector<int32_t> digits;
    // The test comes last so that an input of 0 still gives one digit.
    do {
        digits.push_back(static_cast<int32_t>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (input < 0) {
        digits.push_back(0);
    }
    return digits;
}

// A bad byte costs only itself: it becomes U+FFFD and decoding goes on at the next byte, so E2 82
// at the end of the text gives two of them.
std::u16string Utils::toUTF16(std::string_view text) {
    std::u16string out;
    // No sequence gives more units than it has bytes, so this is enough for the result.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char b0 = byte(i);
        // A length of 0 marks a byte that cannot start a sequence, such as a continuation byte.
        size_t length = b0 < 0x80           ? 1
                        : (b0 >> 5) == 0x6  ? 2
                        : (b0 >> 4) == 0xE  ? 3
                        : (b0 >> 3) == 0x1E ? 4
                                            : 0;
        char32_t c = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        // Tested before the loop, which would otherwise read past the end of a sequence cut short.
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        // The smallest code point that needs each length, which refuses overlong forms: C0 80
        // decodes to 0, below the 0x80 that two bytes require.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the pair
            // D83D DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

std::string Utils::toUTF8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Skips the low surrogate, already used in the pair.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form, so it is written as U+FFFD and
            // does not survive a round trip.
            c = 0xFFFD;
        }
        appendUTF8(out, c);
    }
    return out;
}

} // namespace framework
