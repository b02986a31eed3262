/*
 * Runs the options panel, with its buttons, two checkboxes and a confirmation box that is made
 * once and reused. Restart and main menu do not act at once: PickDialogType fills the text
 * members, ShowConfirmation hands them to mDialogBox and disables the panel's buttons, and the
 * answer is then handled in DialogBox::buttonRelease. Cancel there comes back through
 * KillDialogBox, while OK changes the state. The checkboxes only update mIsSound and mIsMusic.
 */
#include "games/hix/logic/UI/OptionsDialog.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/PlayerSwitches.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/logic/UI/UpsellLink.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

constexpr uint32_t KEY_SPACE = 32;

} // namespace

OptionsDialog::OptionsDialog(HixApp& theApp, Board* theBoard)
    : app(theApp), mBoard(theBoard), mDialogBox(std::make_unique<DialogBox>(theApp, theBoard)),
      mUpsellLink(theApp.mUpsellLink) {
    // The confirmation exists from the start but stays hidden until ShowConfirmation.
    mDialogBox->setVisible(false);
    mBackImage = app.imageManager().getImageInst(HixImages::IMAGE_OPTIONS_MENUBACK);
    mLabelFont = app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT18);
    mLabelFont->setColor(1, 107.0 / 255, 109.0 / 255, 145.0 / 255);

    // The three standard buttons are 31 pixels high and start 32 apart (200, 232, 264), which
    // leaves one pixel between them.
    mRestartButton = MakeButton(Menu_Restart, "[RESTART_LEVEL]", HixImages::IMAGE_OPTIONS_STANDARDBUTTON, 0.4,
                                182, 200, 156, 31);
    mUpsellButton = MakeButton(Menu_Upsell, "[TRY_FULL_VERSION_BUTTON]",
                               HixImages::IMAGE_OPTIONS_STANDARDBUTTON, 0.4, 182, 232, 156, 31);
    mBackToMainButton = MakeButton(Menu_BackToMain, "[MAIN_MENU_BUTTON]",
                                   HixImages::IMAGE_OPTIONS_STANDARDBUTTON, 0.4, 182, 264, 156, 31);
    mBackToGameButton = MakeButton(Menu_BackToGame, "[BACK_TO_GAME]",
                                   HixImages::IMAGE_OPTIONS_BACKTOGAMEBUTTON0, 0.6, 132, 305, 243, 68);

    // The boxes show the player's own switches, not the managers' mute, which a page's master mute
    // also sets.
    mIsSound = PlayerSwitches::SoundOn(app);
    mIsMusic = PlayerSwitches::MusicOn(app);
    auto makeBox = [this](int id, bool checked, double boxY) {
        auto box = std::make_unique<framework::CheckboxWidget>(
            id, app.imageManager().getImageInst(HixImages::IMAGE_OPTIONS_CHECKBOX1),
            app.imageManager().getImageInst(HixImages::IMAGE_OPTIONS_CHECKBOX0), this);
        box->resize(320, boxY, 28, 26);
        // The box is given its starting state from the player's switch, so mIsSound and mIsMusic
        // have to be read before makeBox is called.
        box->setChecked(checked, false);
        return box;
    };
    mSoundCheckBox = makeBox(Menu_SoundCheckBox, mIsSound, 140);
    mMusicCheckBox = makeBox(Menu_MusicCheckBox, mIsMusic, 170);
}

std::unique_ptr<framework::ImageButtonWidget> OptionsDialog::MakeButton(int id, const char* labelKey,
                                                                        const char* faceId, double labelScale,
                                                                        double bx, double by, double bw,
                                                                        double bh) {
    auto button = std::make_unique<framework::ImageButtonWidget>(id, this);
    std::string label = app.stringManager().translateString(labelKey);
    auto face = app.imageManager().getImageInst(faceId);
    auto plainFont = app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT36GREENINSET);
    auto brightFont = app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT36BRIGHTGREENINSET);
    plainFont->setScale(labelScale);
    brightFont->setScale(labelScale);
    // MakeButtonImage may lower the scale of the font it is given. The second face from the same
    // font starts at that lowered scale, so up and disabled match, as do over and down. The plain
    // and the bright font shrink separately.
    button->mUpImage = MakeButtonImage(label, *plainFont, *face);
    button->mDisabledImage = MakeButtonImage(label, *plainFont, *face);
    button->mOverImage = MakeButtonImage(label, *brightFont, *face);
    button->mDownImage = MakeButtonImage(label, *brightFont, *face);
    button->mDownOffset = {1, 1};
    button->doFinger = true;
    button->resize(bx, by, bw, bh);
    return button;
}

// Copies the face into a new image and draws the label over it, leaving theImage unchanged.
// theFont is changed: it keeps the scale at which the label fitted.
std::unique_ptr<framework::ImageInst> OptionsDialog::MakeButtonImage(const std::string& theText,
                                                                     framework::FontInst& theFont,
                                                                     const framework::ImageInst& theImage) {
    auto image = UIImages::Blank(theImage.width(), theImage.height());
    framework::Graphics2D& g = image->graphics();
    g.drawImage(theImage, 0, 0);
    // Shrink the label until it fits the face; a scale that reaches nothing stops the search.
    while (theFont.stringImageWidth(theText) > theImage.width() && theFont.scale() > 0.1 + 1e-9) {
        theFont.setScale(theFont.scale() - 0.1);
    }
    double labelX = (theImage.width() - theFont.stringImageWidth(theText)) / 2;
    double labelY = (theImage.height() - theFont.getHeight() - 5) / 2;
    // A copy with the fitted scale, because DrawText is handed a shared pointer and theFont is
    // only a reference.
    auto font = std::make_shared<framework::FontInst>(theFont);
    UIImages::DrawText(*image, font, theText, labelX, labelY);
    return image;
}

// Only records the choice; neither the player's switches nor the sound itself are touched here.
void OptionsDialog::checkboxChecked(double id, bool checked) {
    if (id == Menu_SoundCheckBox) {
        mIsSound = checked;
    } else if (id == Menu_MusicCheckBox) {
        mIsMusic = checked;
    }
}

void OptionsDialog::buttonRelease(double id) {
    switch (static_cast<int>(id)) {
    case Menu_BackToGame:
        if (mBoard) {
            // The board is released from its pause before the state changes, as the panel may not
            // be used after that call.
            mBoard->mPaused = false;
        }
        // Ends the options state, which drops this panel: nothing of it is touched afterwards.
        app.stateManager().changeState(HixApp::STATE_PLAY_LEVEL);
        break;
    case Menu_Restart:
        // The texts have to be picked first, because ShowConfirmation passes on whatever the four
        // members hold.
        PickDialogType(DIALOG_RESTART);
        ShowConfirmation(DIALOG_RESTART);
        break;
    case Menu_BackToMain:
        PickDialogType(DIALOG_MAINMENU);
        ShowConfirmation(DIALOG_MAINMENU);
        break;
    case Menu_Upsell: {
        // Both values are taken before CustomEvent runs, so nothing it does can alter the choice
        // or the link. The link is opened here only when adAPI is not enabled.
        bool pageActs = app.adAPI->enabled();
        std::string link = mUpsellLink;
        app.adAPI->CustomEvent(CUSTOM_EVENT_DATA, [] {});
        if (!pageActs) {
            UpsellLink::Open(link);
        }
        break;
    }
    default:
        break;
    }
}

// Every type other than DIALOG_RESTART gets the texts for leaving to the main menu. The Cancel
// text is common to both.
void OptionsDialog::PickDialogType(int theType) {
    auto& strings = app.stringManager();
    if (theType == DIALOG_RESTART) {
        bool puzzle = app.DaVozorUdovezEvuvu();
        mDialogHeader =
            strings.translateString(puzzle ? "[RESTART_PUZZLE_HEADER]" : "[RESTART_LEVEL_HEADER]");
        mDialogMessage = strings.translateString(puzzle ? "[RESTART_PUZZLE_BODY]" : "[RESTART_LEVEL_BODY]");
        mDialogOk = strings.translateString("[RESTART_BUTTON]");
    } else {
        mDialogHeader = strings.translateString("[RETURN_MAIN_HEADER]");
        mDialogMessage = strings.translateString("[RETURN_MAIN_BODY]");
        mDialogOk = strings.translateString("[LEAVE_BUTTON]");
    }
    mDialogCancel = strings.translateString("[DIALOG_BUTTON_CANCEL]");
}

void OptionsDialog::ShowConfirmation(int theType) {
    // Type and position come before InitializeDialogBox, which lays out the box from them. The
    // size is that of a picture of 2 by 2 units: 153 + 63 * 2 = 279 and 184 + 36 * 2 = 256.
    mDialogBox->mDialogType = theType;
    mDialogBox->resize(129, 58, 279, 256);
    mDialogBox->InitializeDialogBox(mDialogHeader, mDialogMessage, mDialogOk, mDialogCancel, 2, 2);
    mDialogBox->setVisible(true);
    SetPanelButtonsDisabled(true);
}

// Undoes ShowConfirmation. The box object stays, ready for the next confirmation.
void OptionsDialog::KillDialogBox() {
    mDialogBox->setVisible(false);
    mDialogBox->KillButtons();
    SetPanelButtonsDisabled(false);
}

void OptionsDialog::SetPanelButtonsDisabled(bool isDisabled) {
    mRestartButton->setDisabled(isDisabled);
    mUpsellButton->setDisabled(isDisabled);
    mBackToMainButton->setDisabled(isDisabled);
    mBackToGameButton->setDisabled(isDisabled);
}

// Space alone is passed on to the board; other keys stop here.
void OptionsDialog::onKeyUp(uint32_t keyCode) {
    if (keyCode == KEY_SPACE && mBoard) {
        mBoard->onKeyUp(keyCode);
    }
}

void OptionsDialog::draw(framework::Graphics2D& g) {
    g.drawImage(*mBackImage, 120, 50);
    // The saved state keeps the label font from carrying over into whatever is drawn next.
    g.pushState();
    g.setFont(mLabelFont);
    g.drawString(app.stringManager().translateString("[SOUND_CHECKBOX]"), 200, 135);
    g.drawString(app.stringManager().translateString("[MUSIC_CHECKBOX]"), 200, 165);
    g.popState();
}

} // namespace hix
