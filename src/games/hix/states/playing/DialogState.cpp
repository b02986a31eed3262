/*
 * Shows the dialog that ends a lost game and clears the lawn away afterwards. onEnter picks one of
 * three layouts by game mode, fills in the score text and registers the box and its OK button as
 * widgets. The box and the board are held by the app, so onExit has to unregister both before it
 * gives them up for a later release.
 */
#include "games/hix/states/playing/DialogState.h"

#include <string>

#include "framework/resources/strings/StringManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/logic/UI/DialogBox.h"

namespace hix {

namespace {

// Swaps only the first match and returns the text unchanged if the key is absent. With key
// "{STREAK}" and value "7", "Streak: {STREAK}" becomes "Streak: 7".
std::string ReplaceFirst(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) {
        text.replace(at, key.size(), value);
    }
    return text;
}

} // namespace

void DialogState::onEnter() {
    app.mDialogBox = std::make_shared<DialogBox>(app, app.mBoard.get());
    DialogBox& box = *app.mDialogBox;
    const framework::StringManager& strings = app.stringManager();
    Board* board = app.mBoard.get();
    // The puzzle mode is tested before survival, and whatever is neither gets the plain game-over
    // box.
    if (app.DaVozorUdovezEvuvu()) {
        box.resize(66, 94, 405, 220);
        box.mDialogType = DialogBox::DIALOG_RETRY;
        // Without a board the streak is reported as 0 rather than read through a null pointer.
        const int32_t streak = board ? board->mChallenge->mSurvivalStage : 0;
        box.InitializeDialogBox(strings.translateString("[SCARY_POTTER_ENDLESS]"),
                                ReplaceFirst(strings.translateString("[ENDLESS_PUZZLE_DEATH_MESSAGE]"),
                                             "{STREAK}", std::to_string(streak)),
                                strings.translateString("[TRY_AGAIN]"), "", 4, 1);
    } else if (app.IsSurvivalMode()) {
        box.resize(66, 58, 405, 256);
        box.mDialogType = DialogBox::DIALOG_RETRY;
        const std::string flags =
            board ? board->Pluralize(board->GetSurvivalFlagsCompleted(), "[ONE_FLAG]", "[COUNT_FLAGS]") : "";
        box.InitializeDialogBox(
            strings.translateString("[SURVIVAL_POOL_ENDLESS]"),
            ReplaceFirst(strings.translateString("[SURVIVAL_DEATH_MESSAGE]"), "{FLAGS}", flags),
            strings.translateString("[TRY_AGAIN]"), "", 4, 2);
    } else {
        box.resize(192, 94, 216, 220);
        box.mDialogType = DialogBox::DIALOG_GAMEOVER;
        box.InitializeDialogBox(strings.translateString("[GAME_OVER]"), "",
                                strings.translateString("[TRY_AGAIN]"), "", 1, 1);
    }
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.addWidget(&box);
    // The button is a widget of its own beside the box, so onExit must remove it as well.
    widgets.addWidget(box.mOkButton.get());
    widgets.setFocus(&box);
}

void DialogState::update() {
    app.widgetManager().updateFrame();
}

void DialogState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void DialogState::onExit() {
    framework::CWidgetManager& widgets = app.widgetManager();
    if (app.mDialogBox) {
        // The button goes first, while the box that holds it is still there to reach it through.
        widgets.removeWidget(app.mDialogBox->mOkButton.get());
        widgets.removeWidget(app.mDialogBox.get());
    }
    if (app.mBoard) {
        widgets.removeWidget(app.mBoard->mMenuButton.get());
        widgets.removeWidget(app.mBoard.get());
    }
    widgets.removeAllWidgets();
    // The exit runs inside the box's own OK release.
    DeferredRelease::Later(std::move(app.mBoard));
    // Destroying the box here would pull it from under the handler that is still running, so it is
    // only handed over. All widgets are out of the manager by now, which leaves it no raw pointer
    // to either object.
    DeferredRelease::Later(std::move(app.mDialogBox));
}

} // namespace hix
