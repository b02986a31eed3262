/*
 * Draws plain text straight onto the screen bitmap, either as a centred full screen or as a band
 * along the top. Both entry points first ask charsFitting how many characters a row holds, let
 * Wrap break the text to that count, and then place the rows one by one with drawLine. Nothing is
 * kept between calls.
 */
#include "games/hix/logic/UI/FailureNotice.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/Bitmap.h"
#include "platform/OverlayFont.h"

namespace hix {

namespace {

using platform::OverlayFont;

constexpr int kNoteMargin = 4;

// The characters of a line that fit `width` pixels at `scale`, glow included.
size_t charsFitting(int width, int scale) {
    // The lower limit of 1 matters to Wrap: with maxChars 0 its cutting loop would remove nothing
    // and never end.
    return static_cast<size_t>(
        std::max(1, (width / scale - 2 * OverlayFont::MARGIN) / OverlayFont::CELL_WIDTH));
}

// Draws a line at y, from x or, without one, centred.
void drawLine(platform::Bitmap& screen, const std::string& line, std::optional<int> x, int y, int scale) {
    platform::Bitmap text = OverlayFont::render(line, screen.width());
    platform::Matrix place;
    place.scale(scale, scale);
    // The text is rendered at its own size and enlarged by the matrix, so centring has to use the
    // width times scale.
    place.translate(x ? *x : (screen.width() - text.width() * scale) / 2, y);
    screen.draw(text, place);
}

} // namespace

// Wrap("abcdefgh ij", 6) gives "abcdef" and "gh ij": the rest of a cut word shares its line with
// the next word. Runs of whitespace, line breaks included, count as one space, and empty text
// gives no lines.
std::vector<std::string> FailureNotice::Wrap(const std::string& text, size_t maxChars) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        while (word.size() > maxChars) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            lines.push_back(word.substr(0, maxChars));
            word.erase(0, maxChars);
        }
        if (word.empty()) {
            continue;
        }
        if (!line.empty() && line.size() + 1 + word.size() > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void FailureNotice::DrawScreen(framework::Graphics2D& g, const std::vector<std::string>& lines) {
    platform::Bitmap& screen = g.data();
    screen.fillRect(screen.rect(), 0xFF000000);
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        for (std::string& part : Wrap(line, charsFitting(screen.width(), SCREEN_SCALE))) {
            wrapped.push_back(std::move(part));
        }
    }
    const int lineHeight = (OverlayFont::GLYPH_HEIGHT + LINE_GAP) * SCREEN_SCALE;
    // The cast keeps the sum signed: with more rows than fit, y turns negative and the block runs
    // over both edges equally.
    int y = (screen.height() - lineHeight * static_cast<int>(wrapped.size())) / 2;
    for (const std::string& line : wrapped) {
        drawLine(screen, line, std::nullopt, y, SCREEN_SCALE);
        y += lineHeight;
    }
}

void FailureNotice::DrawNote(framework::Graphics2D& g, const std::string& text) {
    platform::Bitmap& screen = g.data();
    const std::vector<std::string> lines = Wrap(text, charsFitting(screen.width() - 2 * kNoteMargin, 1));
    // The band leaves out the gap after the last row, so the margin is 4 pixels both above and
    // below the text.
    const int lineHeight = OverlayFont::GLYPH_HEIGHT + LINE_GAP;
    // On a dark band of its own: the picture behind may be anything, or missing.
    screen.fillRect(
        {0, 0, screen.width(), static_cast<int>(lines.size()) * lineHeight + 2 * kNoteMargin - LINE_GAP},
        0xFF000000);
    int y = kNoteMargin;
    for (const std::string& line : lines) {
        drawLine(screen, line, kNoteMargin, y, 1);
        y += lineHeight;
    }
}

} // namespace hix
