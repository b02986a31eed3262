#pragma once

#include <memory>
#include <string>

#include "framework/resources/images/ImageInst.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/IButtonListener.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

namespace hix {

class Board;
class HixApp;

// The game's message box: a box composed to a size in units from nine kinds of pieces, a header, an
// optional body text and one or two image buttons with their labels drawn in. The type decides the
// layout and what OK and Cancel do. The box reacts to no input itself: its buttons are separate
// widgets that the owner adds to and removes from the widget manager beside it.
class DialogBox : public framework::CWidget, public framework::IButtonListener {
public:
    static constexpr int DIALOG_RESTART = 0;
    static constexpr int DIALOG_MAINMENU = 1;
    static constexpr int DIALOG_GAMEOVER = 2;
    static constexpr int DIALOG_RETRY = 3;
    static constexpr int DIALOG_REPICK = 4;
    static constexpr int DIALOG_LOCKED = 6;

    static constexpr int Menu_Ok = 100;
    static constexpr int Menu_Cancel = 101;

    // What the owner of a repick warning does with its answers; the box does not own it, and the
    // owner outlives its box.
    class IRepickListener {
    public:
        virtual ~IRepickListener() = default;
        // OK: the level goes on with the seeds picked so far.
        virtual void RepickAccepted() = 0;
        // Cancel: the player picks again.
        virtual void RepickRefused() = 0;
    };

    // theBoard is kept and has no further use here.
    DialogBox(HixApp& app, Board* theBoard);

    // Texts already translated; the message may be "" and one-button types ignore the Cancel
    // text. Widths and heights are units. The layout follows mDialogType at the call, and the
    // buttons are placed from the box's position at the call; the box's own visibility stays.
    void InitializeDialogBox(const std::string& theHeader, const std::string& theMessage,
                             const std::string& theOkText, const std::string& theCancelText, int theWidth,
                             int theHeight);
    // Hides both buttons; the owner hides the box.
    void KillButtons();
    // Hides both buttons and the box.
    void KillAll();

    void draw(framework::Graphics2D& g) override;
    void update() override {}

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double id) override;

    HixApp& app;
    Board* mBoard;
    int mDialogType = DIALOG_RESTART;
    std::string mHeader;
    std::string mMessage;
    std::string mOkText;
    std::string mCancelText;
    std::unique_ptr<framework::ImageInst> mDialogBoxImage;
    std::unique_ptr<framework::ImageButtonWidget> mOkButton;
    std::unique_ptr<framework::ImageButtonWidget> mCancelButton;
    IRepickListener* mRepickListener = nullptr;

private:
    void MakeDialogBoxImage(int theWidth, int theHeight);
    std::unique_ptr<framework::ImageInst> MakeUpButtonImage(const std::string& text);
    std::unique_ptr<framework::ImageInst> MakeDownButtonImage(const std::string& text);
    std::unique_ptr<framework::ImageInst> MakeButtonImage(const std::string& text, const char* fontId);
    void SetButtonFaces(framework::ImageButtonWidget& button, const std::string& text);
    // The middle pieces of a button face by type.
    int ButtonMiddleCount() const;
};

} // namespace hix
