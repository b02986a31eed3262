/*
 * Closes the lead-in, whichever path led here, and goes on to play within its own entry. It
 * removes the chooser and the cut-scene zombies, then shows the board parts that a skipped
 * cut-scene would have left hidden. The board's StartLevel runs once this is set up, just before
 * the change of state.
 */
#include "games/hix/states/playing/StartLevelState.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixMusic.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/UI/ToolTipWidget.h"

namespace hix {

namespace {

// The first match wins, so the mode and the bowling test go before the level number. Of the other
// levels outside survival, 1 to 9 get GRASS_WALK, 10 gets CONVEYOR and 11 upwards ZADAZADEDA.
const framework::MusicId& LevelMusic(const HixApp& app, Board& board) {
    if (app.DaVozorUdovezEvuvu()) {
        return HixMusic::VAZIZERUV;
    }
    if (board.IsWallnutBowlingLevel()) {
        return HixMusic::LOON_BOON;
    }
    if (board.mLevel > 10 || app.IsSurvivalMode()) {
        return HixMusic::ZADAZADEDA;
    }
    if (board.mLevel == 10) {
        return HixMusic::CONVEYOR;
    }
    return HixMusic::GRASS_WALK;
}

} // namespace

void StartLevelState::onEnter() {
    SeedChooserScreen::Dismiss(app);
    framework::CWidgetManager& widgets = app.widgetManager();
    std::shared_ptr<Board> board = app.mBoard;
    // Without a board the state is not changed, and update and draw just keep the widgets running.
    if (!board) {
        return;
    }
    app.musicManager().playMusic(LevelMusic(app, *board), true, 50);
    board->RemoveCutsceneZombies();
    board->mGameScene = HixApp::SCENE_PLAYING;
    widgets.setFocus(board.get());
    if (!app.DaVozorUdovezEvuvu()) {
        board->mSeedBank->mVisible = true;
    }
    board->mToolTip->mVisible = true;
    board->mMenuButton->setVisible(true);
    board->mEnableGraveStones = true;
    for (const std::shared_ptr<GridItem>& item : board->mGridItems) {
        // The particles belong to the first stage only; later survival stages leave the
        // gravestones without them.
        if (item->mGridItemType == Board::GRIDITEM_GRAVESTONE && board->mChallenge->mSurvivalStage == 0) {
            item->AddGraveStoneParticles();
        }
    }
    if (app.mLevel > 4 || app.IsSurvivalMode() || app.DaVozorUdovezEvuvu()) {
        board->mShowShovel = true;
    }
    for (const std::shared_ptr<LawnMower>& mower : board->mLawnMowers) {
        // SlideUIState shows the mowers as they slide in, but it can be skipped, so they are all
        // made visible here.
        mower->mVisible = true;
    }
    board->StartLevel();
    app.stateManager().changeState(HixApp::STATE_PLAY_LEVEL);
}

void StartLevelState::update() {
    app.widgetManager().updateFrame();
}

void StartLevelState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

void StartLevelState::onExit() {}

} // namespace hix
