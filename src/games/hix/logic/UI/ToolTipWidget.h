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
// screen and its limits. The board and the seed chooser each own one.
class ToolTipWidget {
public:
    ToolTipWidget(HixApp* theApp, Board* theBoard);
    ~ToolTipWidget();
    ToolTipWidget(const ToolTipWidget&) = delete;
    ToolTipWidget& operator=(const ToolTipWidget&) = delete;

    // Each stores the translated key, or the empty text for "", then recomputes the size.
    void SetTitle(const std::string& theTitle);
    void SetWarningText(const std::string& theWarningText);
    void SetLabel(const std::string& theLabel);
    void CalculateSize();
    void GetLines(std::vector<std::string>& theLines);
    // Draws the box and its texts while visible.
    void Draw(framework::Graphics2D& g);

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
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
};

} // namespace hix
