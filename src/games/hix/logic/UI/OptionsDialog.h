#pragma once

#include <memory>
#include <string>

#include "framework/resources/images/ImageInst.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/CheckboxWidget.h"
#include "framework/widgets/ui/IButtonListener.h"
#include "framework/widgets/ui/ICheckboxListener.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/logic/UI/DialogBox.h"

namespace framework {
class FontInst;
}

namespace hix {

class Board;
class HixApp;

// The options panel over a level: restart, full version, main menu and back to game, the sound and
// music switches, and its own dialog box for the restart and leave confirmations. The switches
// take effect only when the options state ends.
class OptionsDialog : public framework::CWidget,
                      public framework::IButtonListener,
                      public framework::ICheckboxListener {
public:
    static constexpr int DIALOG_RESTART = DialogBox::DIALOG_RESTART;
    static constexpr int DIALOG_MAINMENU = DialogBox::DIALOG_MAINMENU;

    static constexpr int Menu_Restart = 100;
    static constexpr int Menu_Upsell = 101;
    static constexpr int Menu_BackToMain = 102;
    static constexpr int Menu_BackToGame = 103;
    static constexpr int Menu_SoundCheckBox = 104;
    static constexpr int Menu_MusicCheckBox = 105;

    static constexpr const char* CUSTOM_EVENT_DATA = "<data>ZambelDownload</data>";

    // theBoard is the board in play; it outlives the panel.
    OptionsDialog(HixApp& app, Board* theBoard);

    void checkboxChecked(double id, bool checked) override;
    void buttonRelease(double id) override;
    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}

    // Chooses the four confirmation texts of the type for the current mode.
    void PickDialogType(int theType);
    // Hides the confirmation and gives the panel its buttons back.
    void KillDialogBox();

    void onKeyUp(uint32_t keyCode) override;
    void draw(framework::Graphics2D& g) override;
    void update() override {}

    HixApp& app;
    Board* mBoard;
    std::unique_ptr<framework::ImageButtonWidget> mRestartButton;
    std::unique_ptr<framework::ImageButtonWidget> mUpsellButton;
    std::unique_ptr<framework::ImageButtonWidget> mBackToMainButton;
    std::unique_ptr<framework::ImageButtonWidget> mBackToGameButton;
    std::unique_ptr<framework::CheckboxWidget> mSoundCheckBox;
    std::unique_ptr<framework::CheckboxWidget> mMusicCheckBox;
    bool mIsSound = true;
    bool mIsMusic = true;
    std::unique_ptr<DialogBox> mDialogBox;
    std::string mDialogHeader;
    std::string mDialogMessage;
    std::string mDialogOk;
    std::string mDialogCancel;
    std::string mUpsellLink;

private:
    std::unique_ptr<framework::ImageButtonWidget> MakeButton(int id, const char* labelKey, const char* faceId,
                                                             double labelScale, double x, double y, double w,
                                                             double h);
    std::unique_ptr<framework::ImageInst> MakeButtonImage(const std::string& theText,
                                                          framework::FontInst& theFont,
                                                          const framework::ImageInst& theImage);
    void ShowConfirmation(int theType);
    void SetPanelButtonsDisabled(bool isDisabled);

    std::unique_ptr<framework::ImageInst> mBackImage;
    std::shared_ptr<framework::FontInst> mLabelFont;
};

} // namespace hix
