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
    // A message that stays until it is cleared or replaced.
    static constexpr int32_t DURATION_STAY = 10000;

    // Adds the two texts (RENDER_LAYER_ABOVE_UI + 1) and a grey band (RENDER_LAYER_ABOVE_UI) to the
    // board's render list. A missing font throws the font manager's error.
    MessageWidget(HixApp* theApp, Board* theBoard);
    ~MessageWidget();
    MessageWidget(const MessageWidget&) = delete;
    MessageWidget& operator=(const MessageWidget&) = delete;

    // Shows the text at once, replacing the one shown; a text of 3 or more characters that begins
    // with "[" is a string key. The style sets duration, text box and band; a band still showing
    // is kept as it is.
    void SetLabel(const std::string& newLabel, int32_t newStyle);
    // Hides the message at once.
    void ClearLabel();
    // One board tick of countdown (not while the message stays, at DURATION_STAY).
    void Update();
    // Retires the entries while no message shows (and a hint's second line); true when none shows.
    // The board calls it at the start of every tick as well as the draw does, so a frame that is
    // not drawn leaves the render list as a drawn one would.
    bool RetireEntries();
    // Colours the entries by style; retires them while no message shows.
    void Draw(framework::Graphics2D& g);
    // A new band image 540 wide and theHeight high, colour 0x88000000.
    std::shared_ptr<framework::ImageInst> MakeGreyBox(int32_t theHeight);

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    // Already translated.
    std::string mLabel;
    int32_t mMessageStyle = MESSAGE_STYLE_OFF;
    // Ticks left; 0 while nothing shows.
    int32_t mDuration = 0;
    // The current style's text box, in board pixels.
    platform::Rectangle mBounds;
    std::shared_ptr<framework::FontInst> mFont;
    std::shared_ptr<framework::StringRenderable> mText;
    // The house name's second line (survival flags); empty otherwise.
    std::shared_ptr<framework::StringRenderable> mSupplementalText;
    std::shared_ptr<ImageRenderable> mBoxRenderable;

    // The text of the second line.
    const std::string& SupplementalLabel() const { return mSupplementalLabel; }

private:
    // Lays out both texts in mBounds (the second line 40 below its top).
    void LayOut();
    // Revives a retired text entry, adding it to the render list unless it still stands there.
    void Revive(const std::shared_ptr<framework::StringRenderable>& theText);
    void SetSupplementalText(const std::string& theText);

    std::shared_ptr<framework::FontInst> mSupplementalFont;
    std::string mSupplementalLabel;
};

} // namespace hix
