/*
 * Builds and paints a mode picker whose one live choice starts the level intro. The constructor
 * does nearly all the work: it reads the application's mode once, takes one of two constant
 * layouts and makes the texts, pictures, buttons and tile positions from it. Drawing then paints
 * what was prepared. The start button's label is painted into its pictures at construction, so a
 * later change of text or mode does not reach them. Clicks come back through the listener call,
 * told apart by the id each button was made with.
 */
#include "games/hix/logic/ChallengeScreen.h"

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/UI/ScreenPart.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

// What differs between the two modes the screen is made in.
struct ChallengeLayout {
    const char* windowLabel;
    platform::Point window;
    const char* title;
    const char* advert;
    platform::Rectangle advertBounds;
    // Places of the grid besides the playable window, which is place 0 and is not counted here.
    int blankPlaces;
    double rowHeight;
    // A tile beyond the grid's places, or none.
    bool extraTile = false;
};

// clang-format off
constexpr ChallengeLayout PUZZLE_LAYOUT{
    .windowLabel = "[SCARY_POTTER_ENDLESS]", .window = {.x = 20, .y = 62},
    .title = "[SCARY_POTTER]", .advert = "[PUZZLE_UPSELL_MESSAGE]",
    .advertBounds = {.x = 20, .y = 150, .width = 500, .height = 200}, .blankPlaces = 19, .rowHeight = 81};
// The two layouts differ in row height as well as in texts, so the tile grid follows the window's
// y and this height rather than fixed rows.
constexpr ChallengeLayout SURVIVAL_LAYOUT{
    .windowLabel = "[SURVIVAL_POOL_ENDLESS]", .window = {.x = 20, .y = 100},
    .title = "[PICK_AREA]", .advert = "[SURVIVAL_UPSELL_MESSAGE]",
    .advertBounds = {.x = 70, .y = 150, .width = 420, .height = 200}, .blankPlaces = 9, .rowHeight = 100,
    .extraTile = true};
// clang-format on

// The screen's name in the warnings of the parts it leaves out.
constexpr const char* SCREEN = "challenge screen";

} // namespace

ChallengeScreen::ChallengeScreen(HixApp& theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {
    const ChallengeLayout& layout = app.IsSurvivalMode() ? SURVIVAL_LAYOUT : PUZZLE_LAYOUT;
    auto& strings = app.stringManager();
    // Has to be set before the start button's pictures are made, because MakeWindowImage paints
    // this text into them.
    mButtonText = strings.translateString(layout.windowLabel);
    mTitleString = strings.translateString(layout.title);
    mBackgroundImage = app.imageManager().getImageInst(HixImages::IMAGE_CHALLENGE_BACKGROUND);
    mBackToMenuImage = app.imageManager().getImageInst(HixImages::IMAGE_SEEDCHOOSER_BUTTON2);
    mBlankImage = app.imageManager().getImageInst(HixImages::IMAGE_CHALLENGE_BLANK);
    mTitleFont = app.fontManager().getFontInst(HixFonts::RAVI_REDOVAZOZIDUZ28);
    mTitleFont->setScale(0.7);
    mTitleFont->setColor(1, 220.0 / 255, 220.0 / 255, 220.0 / 255);

    // The labels' font is the title screen's, which may be damaged: the window and the back button
    // work without their labels.
    framework::FontManager& fonts = app.fontManager();
    std::shared_ptr<framework::FontInst> windowFont =
        ScreenPart::Font(fonts, SCREEN, "label on its window", HixFonts::FONT_TESKANERUV16);
    mStartButton = std::make_unique<framework::ImageButtonWidget>(StartGame, this);
    mStartButton->mUpImage =
        MakeWindowImage(HixImages::IMAGE_CHALLENGE_WINDOW, windowFont, 42.0 / 255, 42.0 / 255, 90.0 / 255);
    // Disabled looks like up and hover looks like down, so two pictures are composed and each
    // serves two states.
    mStartButton->mDisabledImage = UIImages::Share(*mStartButton->mUpImage);
    mStartButton->mDownImage = MakeWindowImage(HixImages::IMAGE_CHALLENGE_WINDOW_HIGHLIGHT, windowFont,
                                               250.0 / 255, 40.0 / 255, 40.0 / 255);
    mStartButton->mOverImage = UIImages::Share(*mStartButton->mDownImage);
    // Hover and pressed show the same highlight; this shift by one pixel is what tells them apart.
    mStartButton->mDownOffset = {1, 1};
    mStartButton->resize(layout.window.x, layout.window.y, 80, 81);

    mBackToMenuButton = std::make_unique<framework::CButtonWidget>(BackToMenu, this);
    mBackToMenuButton->setColor(framework::CButtonWidget::COLOR_LABEL,
                                framework::Color::RGB(218.0 / 255, 184.0 / 255, 33.0 / 255));
    if (auto backFont =
            ScreenPart::Font(fonts, SCREEN, "label on its back button", HixFonts::FONT_TESKANERUV16)) {
        backFont->setScale(0.6);
        mBackToMenuButton->setFont(backFont);
    }
    mBackToMenuButton->setLabel(strings.translateString("[BACK_TO_MENU]"));
    // The button's picture is painted separately by draw() at (20, 361), so the two positions have
    // to be moved together.
    mBackToMenuButton->resize(20, 360, 75, 18);

    auto advertFont = app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT36GREENINSET);
    advertFont->setScale(0.8);
    mUpsellText.setColor(1, 90.0 / 255, 40.0 / 255, 30.0 / 255);
    mUpsellText.setFont(advertFont);
    mUpsellText.setBounds(layout.advertBounds.x, layout.advertBounds.y, layout.advertBounds.width,
                          layout.advertBounds.height);
    mUpsellText.setText(strings.translateString(layout.advert));

    // Starts at 1 because place 0 is the playable window. Five places make a row: in the puzzle
    // layout place 7 is row 1, column 2, which gives x = 23 + 210 = 233 and y = 62 + 81 = 143.
    for (int place = 1; place <= layout.blankPlaces; ++place) {
        int row = place / 5;
        int col = place % 5;
        mBlankPlaces.push_back({23.0 + 105 * col, layout.window.y + layout.rowHeight * row});
    }
    if (layout.extraTile) {
        // With the survival layout this is the middle of a third row: 23 + 105 * 2 = 233 and 100 +
        // 100 * 2 = 300.
        mBlankPlaces.push_back({233, 300});
    }
}

std::unique_ptr<framework::ImageInst>
ChallengeScreen::MakeWindowImage(const char* imageId, const std::shared_ptr<framework::FontInst>& font,
                                 double red, double green, double blue) {
    // The picture is drawn onto a fresh blank of the button's size, so the label goes onto this
    // copy and not onto the loaded image.
    auto image = UIImages::Blank(80, 81);
    image->graphics().drawImage(*app.imageManager().getImageInst(imageId), 0, 0);
    if (!font) {
        return image;
    }
    // Both pictures of the start button are made with the same font object; the scale is an
    // absolute value, so setting it again on the second call changes nothing.
    font->setScale(0.6);
    framework::StringRenderable label(0);
    label.setColor(1, red, green, blue);
    label.setFont(font);
    label.setBounds(7, 50, 65, 23);
    label.setText(mButtonText);
    label.draw(image->graphics());
    return image;
}

void ChallengeScreen::draw(framework::Graphics2D& g) {
    g.drawImage(*mBackgroundImage, 0, 0);
    // The title font is set between push and pop so that it does not stay in force for the drawing
    // that follows.
    g.pushState();
    g.setFont(mTitleFont);
    g.drawString(mTitleString, 230, 12);
    g.popState();
    for (const platform::Point& place : mBlankPlaces) {
        g.drawImage(*mBlankImage, place.x, place.y);
    }
    mUpsellText.draw(g);
    g.drawImage(*mBackToMenuImage, 20, 361);
}

// The ids arrive as doubles, but 100 and 101 are exact in a double, so plain equality is enough.
// The state manager is fetched into a local first; after popState no member of this screen is read
// any more.
void ChallengeScreen::buttonRelease(double id) {
    framework::IStateManager& states = app.stateManager();
    if (id == StartGame) {
        states.popState();
        states.changeState(HixApp::STATE_LEVEL_INTRO);
    } else if (id == BackToMenu) {
        states.changeState(HixApp::STATE_MAIN_MENU);
    }
}

} // namespace hix
