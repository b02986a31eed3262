#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

#include "framework/resources/images/ImageInst.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/IButtonListener.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/renderables/StringRenderable.h"

namespace framework {
class FontInst;
}

namespace hix {

class Board;
class HixApp;

// The area picker of the puzzle and survival modes: one playable window, the other places as blank
// tiles, an advert for the full edition and a way back to the menu. Its state is bound, but
// nothing in the game leads to it.
class ChallengeScreen : public framework::CWidget, public framework::IButtonListener {
public:
    static constexpr int StartGame = 100;
    static constexpr int BackToMenu = 101;

    // The screen's mode is the application's at construction; theBoard is kept, not used.
    ChallengeScreen(HixApp& app, Board* theBoard);

    void draw(framework::Graphics2D& g) override;
    void update() override {}
    void buttonRelease(double id) override;
    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}

    // Where the blank tiles stand.
    const std::vector<platform::Point>& BlankPlaces() const { return mBlankPlaces; }

    HixApp& app;
    Board* mBoard;
    std::unique_ptr<framework::ImageButtonWidget> mStartButton;
    std::unique_ptr<framework::CButtonWidget> mBackToMenuButton;
    std::string mButtonText;
    std::string mTitleString;
    framework::StringRenderable mUpsellText{0};
    std::unique_ptr<framework::ImageInst> mBackgroundImage;
    std::unique_ptr<framework::ImageInst> mBackToMenuImage;

private:
    // The window's picture with its label in the font and the colour, or the picture alone without
    // a font.
    std::unique_ptr<framework::ImageInst> MakeWindowImage(const char* imageId,
                                                          const std::shared_ptr<framework::FontInst>& font,
                                                          double red, double green, double blue);

    std::unique_ptr<framework::ImageInst> mBlankImage;
    std::shared_ptr<framework::FontInst> mTitleFont;
    std::vector<platform::Point> mBlankPlaces;
};

} // namespace hix
