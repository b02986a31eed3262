#pragma once

#include <memory>
#include <string>

#include "framework/render/StringRenderable.h"
#include "framework/widgets/ui/BaseButtonWidget.h"

namespace framework {

class FontInst;

// A text button: its label is rendered into four state images of the button's size that hold the
// label and nothing else, so the button shows its label over whatever lies under it. Without a
// label it is an invisible click area, hit anywhere in its box.
class CButtonWidget : public BaseButtonWidget {
public:
    // Colour slots. Only the label tints are drawn; the outline and background slots are kept for
    // owners that read them.
    static constexpr int COLOR_LABEL = 0;
    static constexpr int COLOR_LABEL_HILITE = 1;
    static constexpr int COLOR_DARK_OUTLINE = 2;
    static constexpr int COLOR_LIGHT_OUTLINE = 3;
    static constexpr int COLOR_MEDIUM_OUTLINE = 4;
    static constexpr int COLOR_BKG = 5;

    // The listener is not owned and may be null.
    CButtonWidget(double id, IButtonListener* listener);

    const std::string& label() const { return mLabel; }
    // Renders the label again and remakes the state images.
    void setLabel(std::string label);
    const std::shared_ptr<FontInst>& font() const { return mFont; }
    void setFont(std::shared_ptr<FontInst> font);
    // Resizes, then gives the label the button's box and remakes the state images, even when
    // nothing changed.
    void resize(double newX, double newY, double newWidth, double newHeight) override;
    // A colour reaches the state images at the next setLabel, setFont or resize.
    void setColor(int index, const Color& color) override;
    void setColors(const std::vector<Color>& list) override;
    void draw(Graphics2D& g) override;

    const StringRenderable& labelBlock() const { return mTextImage; }

private:
    void makeStateImages();
    // Tints the label block with the colour of a slot, if it holds one.
    void tintLabel(int slot);

    std::string mLabel;
    std::shared_ptr<FontInst> mFont;
    StringRenderable mTextImage;
};

} // namespace framework
