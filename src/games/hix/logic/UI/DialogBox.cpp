/*
 * Composes a message box into one picture and turns the releases of its buttons into game actions.
 * The caller sets mDialogType and the box's position first, because InitializeDialogBox reads
 * both: it draws frame, header and body into mDialogBoxImage, then makes the button faces and
 * places the buttons. From then on draw only copies the finished picture, while buttonRelease
 * branches on the same mDialogType to change state, answer the repick listener or hide the box. A
 * new text or size therefore shows only after another InitializeDialogBox.
 */
#include "games/hix/logic/UI/DialogBox.h"

#include <algorithm>

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixMusic.h"
#include "games/hix/HostGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/UI/OptionsDialog.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/renderables/StringRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

// Colour parts run from 0 to 1, so 224 becomes about 0.878. Writing 224.0 keeps the division out
// of integers, where it would give 0.
constexpr double TEXT_ALPHA = 1;
constexpr double TEXT_RED = 224.0 / 255;
constexpr double TEXT_GREEN = 187.0 / 255;
constexpr double TEXT_BLUE = 98.0 / 255;

} // namespace

// The box is the listener of both buttons, and the ids given here are what buttonRelease tells
// them apart by. Their faces are set later, in InitializeDialogBox.
DialogBox::DialogBox(HixApp& theApp, Board* theBoard)
    : app(theApp), mBoard(theBoard), mOkButton(std::make_unique<framework::ImageButtonWidget>(Menu_Ok, this)),
      mCancelButton(std::make_unique<framework::ImageButtonWidget>(Menu_Cancel, this)) {}

void DialogBox::InitializeDialogBox(const std::string& theHeader, const std::string& theMessage,
                                    const std::string& theOkText, const std::string& theCancelText,
                                    int theWidth, int theHeight) {
    mHeader = theHeader;
    mMessage = theMessage;
    mOkText = theOkText;
    mCancelText = theCancelText;
    MakeDialogBoxImage(theWidth, theHeight);

    // The picture also grows by 36 pixels per unit of height, so the buttons keep their distance
    // from its bottom edge. With y 58 and theHeight 2 they sit at 58 + 130 + 72 = 260.
    double buttonY = y + 130 + 36 * theHeight;
    SetButtonFaces(*mOkButton, mOkText);
    // The widths equal those of the faces from MakeButtonImage: 48 + 31 * 4 = 172, 48 + 31 * 6 =
    // 234 and 48 + 31 * 2 = 110. A change in ButtonMiddleCount has to be repeated here.
    switch (mDialogType) {
    case DIALOG_GAMEOVER:
        mOkButton->resize(x + 20, buttonY, 172, 31);
        break;
    case DIALOG_RETRY:
    case DIALOG_LOCKED:
        mOkButton->resize(x + 80, buttonY, 234, 31);
        break;
    default:
        mOkButton->resize(x + 20, buttonY, 110, 31);
        break;
    }
    mOkButton->setDisabled(false);
    mOkButton->setVisible(true);

    if (mDialogType == DIALOG_RESTART || mDialogType == DIALOG_MAINMENU) {
        SetButtonFaces(*mCancelButton, mCancelText);
        // With x 129 and theWidth 2, Cancel starts at 129 + 15 + 126 = 270, clear of OK, which
        // ends at 129 + 20 + 110 = 259.
        mCancelButton->resize(x + 15 + 63 * theWidth, buttonY, 110, 31);
        mCancelButton->setDisabled(false);
        mCancelButton->setVisible(true);
    }
}

void DialogBox::KillButtons() {
    mOkButton->setVisible(false);
    mCancelButton->setVisible(false);
}

void DialogBox::KillAll() {
    KillButtons();
    setVisible(false);
}

void DialogBox::draw(framework::Graphics2D& g) {
    // Null until the first InitializeDialogBox, and then nothing is drawn.
    if (mDialogBoxImage) {
        g.drawImage(*mDialogBoxImage, 0, 0);
    }
}

void DialogBox::buttonRelease(double id) {
    // Ids arrive as doubles; whole numbers this small are exact in a double, so comparing with ==
    // works.
    bool ok = id == Menu_Ok;
    if (!ok && id != Menu_Cancel) {
        return;
    }
    framework::IStateManager& states = app.stateManager();
    // Every branch ends with the call that may drop this box (a state change or the owner's
    // KillDialogBox): nothing of the box is touched after it.
    switch (mDialogType) {
    case DIALOG_MAINMENU:
        if (ok) {
            HostGame::End(app);
            app.musicManager().playMusic(HixMusic::CRAZY_REVA, true, 0);
            states.changeState(HixApp::STATE_MAIN_MENU);
        } else if (app.mOptionsMenu) {
            // Hides this box and enables the panel's buttons again. Without an options panel,
            // Cancel has no effect.
            app.mOptionsMenu->KillDialogBox();
        }
        break;
    case DIALOG_RESTART:
        if (ok) {
            if (app.adAPI->enabled()) {
                // The submit comes before the kill total and the score are zeroed. When adAPI is
                // not enabled, the kill total is left as it is.
                app.adAPI->ScoreSubmit();
                app.mTotalZombiesKilled = 0;
                app.adAPI->setScore(0);
            }
            states.changeState(HixApp::STATE_LEVEL_INTRO);
        } else if (app.mOptionsMenu) {
            app.mOptionsMenu->KillDialogBox();
        }
        break;
    case DIALOG_GAMEOVER:
    case DIALOG_RETRY:
        if (ok) {
            // Straight to the upsell screen: an entry of the main menu on the way would reset the
            // score and end the game a second time.
            HostGame::End(app);
            states.changeState(app.mUpsellOn ? HixApp::STATE_UPSELL_SCREEN : HixApp::STATE_MAIN_MENU);
        }
        break;
    case DIALOG_REPICK:
        // The box does not hide itself on either answer, so closing it is left to the listener.
        if (mRepickListener) {
            if (ok) {
                mRepickListener->RepickAccepted();
            } else {
                mRepickListener->RepickRefused();
            }
        }
        break;
    case DIALOG_LOCKED:
        if (ok) {
            // No state change here: box and buttons are only hidden, and all three objects stay
            // owned.
            KillAll();
        }
        break;
    default:
        break;
    }
}

// Builds the frame from top to bottom, then lays the header plate and the texts over it. Sizes
// below 1 count as 1, so there is at least one middle piece and one centre row. A box of 2 by 2
// units gives a picture of 153 + 126 = 279 by 184 + 72 = 256 pixels.
void DialogBox::MakeDialogBoxImage(int theWidth, int theHeight) {
    int w = std::max(theWidth, 1);
    int h = std::max(theHeight, 1);
    framework::ImageManager& images = app.imageManager();
    auto piece = [&images](const char* id) { return images.getImageInst(id); };

    mDialogBoxImage = UIImages::Blank(153 + 63 * w, 184 + 36 * h);
    framework::Graphics2D& g = mDialogBoxImage->graphics();

    // One row: the left piece at leftX, w middle pieces each overlapping the previous piece by one
    // pixel, the right piece three pixels into the last middle piece.
    auto drawRow = [&](const char* leftId, const char* middleId, const char* rightId, double leftX,
                       double rowY) {
        auto left = piece(leftId);
        auto middle = piece(middleId);
        auto right = piece(rightId);
        g.drawImage(*left, leftX, rowY);
        // Counted from 0 and not from leftX, so shifting the left piece by a pixel does not move
        // the rest of the row.
        double runX = 0;
        int previousWidth = left->width();
        for (int i = 0; i < w; ++i) {
            runX += previousWidth - 1;
            g.drawImage(*middle, runX, rowY);
            previousWidth = middle->width();
        }
        g.drawImage(*right, runX + middle->width() - 3, rowY);
        // The right piece's height decides where the next row starts.
        return right->height();
    };

    double rowY = 50;
    int previousHeight = drawRow(HixImages::IMAGE_DIALOG_TOPLEFT, HixImages::IMAGE_DIALOG_TOPMIDDLE,
                                 HixImages::IMAGE_DIALOG_TOPRIGHT, 1, rowY);
    for (int row = 0; row < h; ++row) {
        // Each row covers the last pixel line of the one above, which leaves no seam between them.
        rowY += previousHeight - 1;
        previousHeight = drawRow(HixImages::IMAGE_DIALOG_CENTERLEFT, HixImages::IMAGE_DIALOG_CENTERMIDDLE,
                                 HixImages::IMAGE_DIALOG_CENTERRIGHT, 0, rowY);
    }
    // Together with the rowY - 1 below, the bottom row starts three pixels inside the last centre
    // row.
    rowY += previousHeight - 2;
    drawRow(HixImages::IMAGE_DIALOG_BOTTOMLEFT, HixImages::IMAGE_DIALOG_BOTTOMMIDDLE,
            HixImages::IMAGE_DIALOG_BOTTOMRIGHT, 1, rowY - 1);

    auto header = piece(HixImages::IMAGE_DIALOG_HEADER);
    auto topMiddle = piece(HixImages::IMAGE_DIALOG_TOPMIDDLE);
    // Each unit of width beyond the first moves the plate right by 31 pixels, half of a 63-pixel
    // unit rounded down, so it stays near the middle as the box widens.
    int headerX = static_cast<int>(header->width() / 2.0 - topMiddle->width() / 2.0 + 5 + 31 * (w - 1));
    g.drawImage(*header, headerX, 20);

    double headerHeight = 30;
    double headerScale = 0.6;
    if (mDialogType == DIALOG_GAMEOVER) {
        headerHeight = 75;
        headerScale = 0.85;
    } else if (mDialogType == DIALOG_RETRY) {
        headerHeight = 40;
        headerScale = 1;
    }
    framework::StringRenderable text(0);
    auto headerFont = app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT24);
    headerFont->setScale(headerScale);
    text.setColor(TEXT_ALPHA, TEXT_RED, TEXT_GREEN, TEXT_BLUE);
    text.setFont(headerFont);
    text.setBounds(20, 70, 102 + 63 * w, headerHeight);
    text.setText(mHeader);
    text.draw(g);

    if (!mMessage.empty()) {
        auto bodyFont = app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT15);
        bodyFont->setScale(mDialogType == DIALOG_RETRY ? 1 : 0.85);
        // The same text object serves again with a new font, area and text; the colour set for the
        // header is not set a second time.
        text.setFont(bodyFont);
        text.setBounds(22, 90, 97 + 63 * w, 29 + 36 * h);
        text.setText(mMessage);
        text.draw(g);
    }
}

int DialogBox::ButtonMiddleCount() const {
    switch (mDialogType) {
    case DIALOG_GAMEOVER:
        return 4;
    case DIALOG_RETRY:
    case DIALOG_LOCKED:
        return 6;
    default:
        return 2;
    }
}

// Both faces of a button come from here and differ only in font, so they match in size. The pieces
// are laid edge to edge, each moving runX on by its own width, without the overlap used for the
// box's frame.
std::unique_ptr<framework::ImageInst> DialogBox::MakeButtonImage(const std::string& text,
                                                                 const char* fontId) {
    int middles = ButtonMiddleCount();
    auto image = UIImages::Blank(48 + 31 * middles, 31);
    framework::Graphics2D& g = image->graphics();
    framework::ImageManager& images = app.imageManager();
    double runX = 0;
    auto place = [&](const char* id) {
        auto piece = images.getImageInst(id);
        g.drawImage(*piece, runX, 0);
        runX += piece->width();
    };
    place(HixImages::IMAGE_BUTTON_LEFT);
    for (int i = 0; i < middles; ++i) {
        place(HixImages::IMAGE_BUTTON_MIDDLE);
    }
    place(HixImages::IMAGE_BUTTON_RIGHT);

    auto font = app.fontManager().getFontInst(fontId);
    font->setScale(0.4);
    double labelX = (image->width() - font->stringWidth(text)) / 2;
    // The extra 5 lifts the label about two and a half pixels above the exact middle of the
    // 31-pixel face.
    double labelY = (31 - font->getHeight() - 5) / 2;
    UIImages::DrawText(*image, font, text, labelX, labelY);
    return image;
}

std::unique_ptr<framework::ImageInst> DialogBox::MakeUpButtonImage(const std::string& text) {
    return MakeButtonImage(text, HixFonts::FONT_DWARVENRUVCRAFT36GREENINSET);
}

std::unique_ptr<framework::ImageInst> DialogBox::MakeDownButtonImage(const std::string& text) {
    return MakeButtonImage(text, HixFonts::FONT_DWARVENRUVCRAFT36BRIGHTGREENINSET);
}

void DialogBox::SetButtonFaces(framework::ImageButtonWidget& button, const std::string& text) {
    auto up = MakeUpButtonImage(text);
    auto down = MakeDownButtonImage(text);
    // The shared images are taken before up and down are moved into the button, since both
    // pointers are null after the move. Disabled looks like up, and hover looks like pressed.
    button.mDisabledImage = UIImages::Share(*up);
    button.mOverImage = UIImages::Share(*down);
    button.mUpImage = std::move(up);
    button.mDownImage = std::move(down);
    button.mDownOffset = {1, 1};
    button.doFinger = true;
}

} // namespace hix
