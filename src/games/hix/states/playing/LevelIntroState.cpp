/*
 * Swaps the old board for a new one, puts it into the emptied widget tree and leaves at once for
 * the first cut-scene or straight for the level start. The level has to be initialised before its
 * number is read for the sod and for the choice of state. Of the app fields set here, mSodTime is
 * the one SodRollState later tests to decide whether it rolls.
 */
#include "games/hix/states/playing/LevelIntroState.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixMusic.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/logic/UI/ToolTipWidget.h"

namespace hix {

void LevelIntroState::onEnter() {
    // A level cheat may come while the seed chooser is up: its chooser belongs to the old lawn, and
    // the next level must make its own.
    SeedChooserScreen::Dismiss(app);
    framework::CWidgetManager& widgets = app.widgetManager();
    widgets.removeAllWidgets();
    // The intro may be entered from inside the old board's own callback (its level cheats): it is
    // released once that call has returned.
    DeferredRelease::Later(std::move(app.mBoard));

    app.mBoard = std::make_shared<Board>(&app);
    Board& board = *app.mBoard;
    widgets.addWidget(&board);
    widgets.setFocus(&board);
    // The button sits in the manager beside the board, not inside it, so whoever removes the board
    // has to remove the button too, as PlayLevelState::KillBoard does.
    widgets.addWidget(board.mMenuButton.get());
    board.mMenuButton->setVisible(false);

    board.mSeedBank->mVisible = false;
    board.mToolTip->mVisible = false;

    board.mGameScene = Board::SCENE_LEVEL_INTRO;
    board.initLevel();
    app.mCutsceneTime = 0;

    const int32_t level = board.mLevel;
    if (app.IsAdventureMode() && (level == 1 || level == 2 || level == 4)) {
        // This gives 9500 - 7500 = 2000, but SodRollState only tests it for zero and rolls by its
        // own times. The position runs from 0, no sod, to 1000, fully rolled out, which is where
        // the other levels start.
        app.mSodTime = TimeRollSodEnd - TimeRollSodStart;
        board.mSodPosition = 0;
    } else {
        app.mSodTime = 0;
        board.mSodPosition = 1000;
    }
    board.PlaceStreetZombies();

    framework::MusicManager& music = app.musicManager();
    framework::IStateManager& states = app.stateManager();
    if (board.IsWallnutBowlingLevel()) {
        music.playMusic(HixMusic::CRAZY_REVA, true, 50);
        states.changeState(HixApp::STATE_CRAZY_REVA);
    } else if (app.DaVozorUdovezEvuvu() && app.mShowedCrazyRevaVuzuzodiduz) {
        music.playMusic(HixMusic::VAZIZERUV, true, 50);
        // A y of -78 is also where SlideUIState starts the bank's slide down to 0.
        board.mSeedBank->Move(0, -78);
        states.changeState(HixApp::STATE_START_LEVEL);
    } else if (app.DaVozorUdovezEvuvu()) {
        music.playMusic(HixMusic::CRAZY_REVA, true, 50);
        board.mSeedBank->Move(0, -78);
        // Set before the change of state, so while it stays set later entries take the branch
        // above and go to the level without the talk.
        app.mShowedCrazyRevaVuzuzodiduz = true;
        states.changeState(HixApp::STATE_CRAZY_REVA);
    } else if (app.IsAdventureMode() && app.mLevel == 11) {
        music.playMusic(HixMusic::CRAZY_REVA, true, 50);
        states.changeState(HixApp::STATE_CRAZY_REVA);
    } else {
        music.playMusic(HixMusic::CHOOSE_YOUR_SEEDS, true, 50);
        states.changeState(HixApp::STATE_PAN_RIGHT);
    }
}

void LevelIntroState::onExit() {
    app.mPlacedZombies = false;
}

} // namespace hix
