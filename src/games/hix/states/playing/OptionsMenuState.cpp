/*
 * Lays the options panel over the screen with audio and the page broadcast paused, and undoes this
 * on leaving. The panel's parts go into the widget manager one by one, so onEnter and onExit have
 * to keep matching lists. The panel's two switches are read on exit, before the panel is handed to
 * deferred release. The widget manager keeps updating and drawing meanwhile, which keeps the panel
 * live.
 */
#include "games/hix/states/playing/OptionsMenuState.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/PlayerSwitches.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/logic/UI/OptionsDialog.h"

namespace hix {

void OptionsMenuState::onEnter() {
    app.adAPI->pauseBroadcast();
    Board* board = app.mBoard.get();
    if (board) {
        board->mMenuButton->setDisabled(true);
    }
    // onExit moves the panel out of the app, so the next visit finds none here and builds a new
    // one for the current board, which may be null.
    if (!app.mOptionsMenu) {
        app.mOptionsMenu = std::make_shared<OptionsDialog>(app, board);
    }
    OptionsDialog& panel = *app.mOptionsMenu;
    framework::CWidgetManager& widgets = app.widgetManager();
    // The manager is given plain pointers while the panel owns its parts. A part added here
    // without a matching removal in onExit would stay in the tree after the panel is gone.
    widgets.addWidget(&panel);
    widgets.setFocus(&panel);
    widgets.addWidget(panel.mRestartButton.get());
    widgets.addWidget(panel.mUpsellButton.get());
    widgets.addWidget(panel.mBackToGameButton.get());
    widgets.addWidget(panel.mBackToMainButton.get());
    widgets.addWidget(panel.mSoundCheckBox.get());
    widgets.addWidget(panel.mMusicCheckBox.get());
    widgets.addWidget(panel.mDialogBox.get());
    widgets.addWidget(panel.mDialogBox->mOkButton.get());
    widgets.addWidget(panel.mDialogBox->mCancelButton.get());
    app.soundManager().pauseAll();
    app.musicManager().pauseMusic();
}

void OptionsMenuState::update() {
    app.widgetManager().updateFrame();
}

void OptionsMenuState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void OptionsMenuState::onPop() {
    // The application resumes the audio before it pops the pause screen; the options keep it
    // paused while they stay up.
    app.soundManager().pauseAll();
    app.musicManager().pauseMusic();
}

void OptionsMenuState::onExit() {
    // Emptying the app's pointer first marks the panel as closed, while the local one keeps its
    // widgets alive through the removals below.
    std::shared_ptr<OptionsDialog> panel = std::move(app.mOptionsMenu);
    if (panel) {
        // The switches are applied before the audio resumes, so that sound and music come back
        // under the new settings.
        PlayerSwitches::SetSound(app, panel->mIsSound);
        PlayerSwitches::SetMusic(app, panel->mIsMusic);
    }
    app.soundManager().resumeAll();
    app.musicManager().resumeMusic();
    framework::CWidgetManager& widgets = app.widgetManager();
    if (panel) {
        widgets.removeWidget(panel.get());
        widgets.removeWidget(panel->mRestartButton.get());
        widgets.removeWidget(panel->mUpsellButton.get());
        widgets.removeWidget(panel->mBackToGameButton.get());
        widgets.removeWidget(panel->mBackToMainButton.get());
        widgets.removeWidget(panel->mSoundCheckBox.get());
        widgets.removeWidget(panel->mMusicCheckBox.get());
        widgets.removeWidget(panel->mDialogBox.get());
        widgets.removeWidget(panel->mDialogBox->mOkButton.get());
        widgets.removeWidget(panel->mDialogBox->mCancelButton.get());
    }
    // Undoes what onEnter did to the menu button and returns the key focus that the panel took.
    // Without a board there is nothing to restore.
    if (Board* board = app.mBoard.get()) {
        board->mMenuButton->setDisabled(false);
        widgets.setFocus(board);
    }
    // The exit usually runs inside one of the panel's own button releases.
    DeferredRelease::Later(std::move(panel));
    app.adAPI->resumeBroadcast();
}

} // namespace hix
