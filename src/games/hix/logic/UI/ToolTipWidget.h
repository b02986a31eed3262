#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/hix/logic/BoardConstants.h"

namespace framework {
class FontInst;
class Graphics2D;
} // namespace framework

namespace hix {

class Board;
class HixApp;

// The boxed tooltip: a bold title, a red warning line and a word-wrapped body, kept inside the
// screen and its limits. The board and the seed chooser each own one; callers set the place,
// limits and visibility directly.
class ToolTipWidget {
public:
    static constexpr int32_t TOOLTIP_LINE_SPACING = 2;
    static constexpr int32_t TOOLTIP_TOP_SPACING = 3;
    static constexpr int32_t TOOLTIP_SIDE_SPACING = 5;
    // The narrowest wrap width of the body.
    static constexpr int32_t MIN_LINES_WIDTH = 130;

    // A missing font throws the font manager's error.
    ToolTipWidget(HixApp* theApp, Board* theBoard);
    ~ToolTipWidget();
    ToolTipWidget(const ToolTipWidget&) = delete;
    ToolTipWidget& operator=(const ToolTipWidget&) = delete;

    // Each stores the translated key, or the empty text for "", then recomputes the size.
    void SetTitle(const std::string& theTitle);
    void SetWarningText(const std::string& theWarningText);
    void SetLabel(const std::string& theLabel);
    // mWidth and mHeight from the texts; sets the body's wrap width.
    void CalculateSize();
    // The body wrapped greedily at single spaces within mGetsLinesWidth: a first word wider than
    // that gives an empty first line.
    void GetLines(std::vector<std::string>& theLines);
    // Draws the box and its texts while visible, moved inside mMinLeft, the screen's right edge,
    // its top and mMaxBottom.
    void Draw(framework::Graphics2D& g);

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    // The place in the coordinates of whoever draws it.
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mVisible = true;
    // mX is the centre instead of the left edge.
    bool mCenter = false;
    int32_t mMinLeft = 0;
    int32_t mMaxBottom = BoardConstants::BOARD_HEIGHT;
    int32_t mGetsLinesWidth = 0;
    std::string mTitle;
    std::string mWarningText;
    std::string mLabel;
    std::shared_ptr<framework::FontInst> mFont;
    std::shared_ptr<framework::FontInst> mFontBold;

private:
    std::string Translate(const std::string& theKey) const;
};

} // namespace hix
