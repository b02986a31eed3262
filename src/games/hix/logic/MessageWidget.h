#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "games/hix/logic/BoardConstants.h"

namespace framework {
class FontInst;
class Graphics2D;
class ImageInst;
class StringRenderable;
} // namespace framework

namespace hix {

class Board;
class HixApp;
class ImageRenderable;

// The board's advice banner: one text at a time in one of the message styles. Its grey band and
// two texts are entries of the board's render list; its own Draw only colours and retires them.
class MessageWidget : public BoardConstants {
public:
    // Adds the grey band (RENDER_LAYER_ABOVE_UI) and the two texts (RENDER_LAYER_ABOVE_UI + 1) to
    // the board's render list.
    MessageWidget(HixApp* theApp, Board* theBoard);
    ~MessageWidget();
    MessageWidget(const MessageWidget&) = delete;
    MessageWidget& operator=(const MessageWidget&) = delete;

    // Shows the text at once, replacing the one shown; a text of 3 or more characters that begins
    // with "[" is a string key. The style sets duration and place.
    void SetLabel(const std::string& newLabel, int32_t newStyle);
    // Hides the message at once.
    void ClearLabel();
    // One board tick of countdown (not while the message stays, at 10000).
    void Update();
    // Colours the entries by style; marks them disposable while no message shows.
    void Draw(framework::Graphics2D& g);
    // A new band image 540 wide and theHeight high, colour 0x88000000.
    std::shared_ptr<framework::ImageInst> MakeGreyBox(int32_t theHeight);

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    std::string mLabel;
    int32_t mMessageStyle = MESSAGE_STYLE_OFF;
    int32_t mDuration = 0;
    platform::Rectangle mBounds;
    std::shared_ptr<framework::FontInst> mFont;
    std::shared_ptr<framework::StringRenderable> mText;
    std::shared_ptr<framework::StringRenderable> mSupplementalText;
    std::shared_ptr<ImageRenderable> mBoxRenderable;
};

} // namespace hix
