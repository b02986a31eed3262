/*
 * Sizes and paints a text box whose wrapped body depends on the headings above it. Each setter
 * translates its key and runs CalculateSize, which fixes the wrap width, asks GetLines for the
 * body rows and derives the box from them. Draw wraps the body again with that stored width, so
 * its rows agree with the measured box as long as texts change through the setters. Code that
 * writes a text field directly has to call CalculateSize before the next Draw.
 */
#include "games/hix/logic/UI/ToolTipWidget.h"

#include <algorithm>

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/strings/StringManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/resources/HixFonts.h"

namespace hix {

ToolTipWidget::ToolTipWidget(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {
    mFont = app->fontManager().getFontInst(HixFonts::FONT_PICO129);
    mFont->setColor(1, 0, 0, 0);
    mFontBold = app->fontManager().getFontInst(HixFonts::FONT_PIX118BOLD);
    mFontBold->setColor(1, 0, 0, 0);
}

ToolTipWidget::~ToolTipWidget() = default;

// An empty key skips the string manager, which is how a caller clears one of the texts.
std::string ToolTipWidget::Translate(const std::string& theKey) const {
    return theKey.empty() ? std::string() : app->stringManager().translateString(theKey);
}

void ToolTipWidget::SetTitle(const std::string& theTitle) {
    mTitle = Translate(theTitle);
    CalculateSize();
}

void ToolTipWidget::SetWarningText(const std::string& theWarningText) {
    mWarningText = Translate(theWarningText);
    CalculateSize();
}

void ToolTipWidget::SetLabel(const std::string& theLabel) {
    mLabel = Translate(theLabel);
    CalculateSize();
}

void ToolTipWidget::CalculateSize() {
    int32_t widest =
        platform::toInt32(std::max(mFontBold->stringWidth(mTitle), mFont->stringWidth(mWarningText)));
    // The body wraps 30 short of the wider heading, but not below the minimum: a heading of 200
    // gives 170, one of 100 gives 130. This must be set before GetLines, which reads it.
    mGetsLinesWidth = std::max(MIN_LINES_WIDTH, widest - 30);
    std::vector<std::string> lines;
    GetLines(lines);
    for (const std::string& line : lines) {
        widest = std::max(widest, platform::toInt32(mFont->stringWidth(line)));
    }

    const double ascent = mFont->getAscent();
    // With ascents of 10, a title and two body rows make 6 + 3 * 12 - 2 = 40. The conversion to an
    // integer after each row matches the one Draw makes while stepping down.
    int32_t height = 2 * TOOLTIP_TOP_SPACING;
    if (!mTitle.empty()) {
        height = platform::toInt32(height + mFontBold->getAscent() + TOOLTIP_LINE_SPACING);
    }
    if (!mWarningText.empty()) {
        height = platform::toInt32(height + ascent + TOOLTIP_LINE_SPACING);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        height = platform::toInt32(height + ascent + TOOLTIP_LINE_SPACING);
    }
    // The last row is followed by no spacing (so an empty body takes 2 off).
    height -= TOOLTIP_LINE_SPACING;

    mWidth = widest + 2 * TOOLTIP_SIDE_SPACING;
    mHeight = height;
}

// Appends to theLines without clearing it, so callers pass an empty vector. An empty label adds no
// row.
void ToolTipWidget::GetLines(std::vector<std::string>& theLines) {
    if (mLabel.empty()) {
        return;
    }
    const double spaceWidth = mFont->stringWidth(" ");
    std::string line;
    double lineWidth = 0;
    size_t start = 0;
    while (true) {
        const size_t end = mLabel.find(' ', start);
        const std::string word =
            mLabel.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const double wordWidth = mFont->stringWidth(word);
        // The comparison is strict, so a word that would exactly reach the limit starts a new row.
        // With a limit of 130, spaces of 5 and words of 60, two words fit (65 + 60 = 125) and the
        // third wraps.
        if (lineWidth + wordWidth < mGetsLinesWidth) {
            if (!line.empty()) {
                line += ' ';
            }
            line += word;
            lineWidth += wordWidth;
        } else {
            theLines.push_back(line);
            line = word;
            lineWidth = wordWidth;
        }
        // The space is charged in advance, so the next word's test already includes the gap before
        // it.
        lineWidth += spaceWidth;
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    theLines.push_back(line);
}

void ToolTipWidget::Draw(framework::Graphics2D& g) {
    if (!mVisible) {
        return;
    }
    // The limits are in screen coordinates while mX and mY are local, so the translation is added
    // for each test and taken off the result. With tx 20, mMinLeft 0 and mX -30, the box would
    // start at -10, so left becomes -20.
    const platform::Matrix transform = g.getTransform();
    const double tx = transform.tx;
    const double ty = transform.ty;

    int32_t left = mCenter ? mX - mWidth / 2 : mX;
    if (left + tx < mMinLeft) {
        left = platform::toInt32(mMinLeft - tx);
    } else if (left + mWidth + tx > BoardConstants::BOARD_WIDTH) {
        left = platform::toInt32(BoardConstants::BOARD_WIDTH - mWidth - tx);
    }
    int32_t top = mY;
    if (top + ty < 0) {
        top = platform::toInt32(-ty);
    } else if (top + mHeight + ty > mMaxBottom) {
        top = platform::toInt32(mMaxBottom - mHeight - ty);
    }

    // Fills take device pixels: the translation is added by hand.
    g.fillRect(left - 1 + tx, top - 1 + ty, mWidth + 2, mHeight + 2, 0xFF000000u);
    // This covers the inside of the black rectangle, which is one pixel larger on each side and
    // remains visible as the border.
    g.fillRect(left + tx, top + ty, mWidth, mHeight, 0xFFFFFFC8u);

    // Centres a row using the local left edge without tx, because drawString applies the transform
    // itself, unlike the fills.
    auto rowX = [&](const framework::FontInst& font, const std::string& text) {
        return left + platform::toInt32((mWidth - font.stringWidth(text)) / 2);
    };
    int32_t rowY = top + TOOLTIP_TOP_SPACING - 2;
    g.pushState();
    if (!mTitle.empty()) {
        g.setFont(mFontBold);
        g.drawString(mTitle, rowX(*mFontBold, mTitle), rowY);
        rowY = platform::toInt32(rowY + mFontBold->getAscent() + TOOLTIP_LINE_SPACING);
    }
    const double ascent = mFont->getAscent();
    g.setFont(mFont);
    if (!mWarningText.empty()) {
        mFont->setColor(1, 1, 0, 0);
        g.drawString(mWarningText, rowX(*mFont, mWarningText), rowY);
        // Back to black, since the body rows below use the same font instance.
        mFont->setColor(1, 0, 0, 0);
        rowY = platform::toInt32(rowY + ascent + TOOLTIP_LINE_SPACING);
    }
    std::vector<std::string> lines;
    GetLines(lines);
    for (const std::string& line : lines) {
        g.drawString(line, rowX(*mFont, line), rowY);
        rowY = platform::toInt32(rowY + ascent + TOOLTIP_LINE_SPACING);
    }
    g.popState();
}

} // namespace hix
