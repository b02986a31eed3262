// The autoplayer's clicks: at screen and lawn positions, and through the screens around play.
#include <algorithm>

#include "platform/headless/HeadlessRuntime.h"

#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/logic/AwardScreen.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/UI/DialogBox.h"
#include "games/hix/logic/UI/OptionsDialog.h"
#include "games/hix/logic/UI/UpsellScreen.h"
#include "games/hix/states/mainmenu/MainMenuState.h"

#include "common/WidgetPlace.h"
#include "hixautoplay/AutoPlayer.h"
#include "hixautoplay/ScreenReading.h"

namespace hix {

using namespace autoplay;

namespace {

using tools::screenX;
using tools::screenY;

// Where the title screen's start button is.
constexpr double TITLE_START_X = 268;
constexpr double TITLE_START_Y = 381;

} // namespace

// The pointer moves to the place first, then presses and releases within one tick. Callers space
// their clicks by mLastClick, which starts at -1000 so that the first click need not wait.
void AutoPlayer::click(double x, double y) {
    mRuntime->mouseMove(x, y);
    mRuntime->mouseDown(x, y);
    mRuntime->mouseUp(x, y);
    mLastClick = mTick;
}

void AutoPlayer::clickBoard(Board& board, double x, double y) {
    click(screenX(board) + x, screenY(board) + y);
}

// ----- Around play -----

void AutoPlayer::onTitle() {
    // Entered at tick 0, the screen is first clicked at tick 31, and again from tick 132 if it is
    // still up.
    if (mTick - mStateSince > 30 && mTick - mLastClick > 100) {
        click(TITLE_START_X, TITLE_START_Y);
    }
}

void AutoPlayer::onMainMenu() {
    // Done before the waits below, so the goal is already right when a button is chosen. Testing
    // the quota as well as mLeaving lets a run that asks for no adventure levels go straight to a
    // later mode.
    if (mLeaving || quotaMet()) {
        advanceGoal();
    }
    auto* menu = TopStateAs<MainMenuState>(*mApp);
    // Both waits are 1.5 s of game time. The last two tests keep a second click from falling on a
    // game that is already starting.
    if (!menu || mTick - mStateSince < 150 || mTick - mLastClick < 150 || menu->mStartingGame ||
        menu->mWaitingForGameStart) {
        return;
    }
    // An open dialog is answered before any mode is chosen; the mode button gets its click on a
    // later tick.
    if (menu->mShowingDialog && menu->mDialogBox && Clickable(menu->mDialogBox->mOkButton.get())) {
        const framework::ImageButtonWidget& ok = *menu->mDialogBox->mOkButton;
        click(screenX(ok) + ok.width / 2, screenY(ok) + ok.height / 2);
        return;
    }
    framework::ImageButtonWidget* button = nullptr;
    switch (mGoal) {
    case Goal::Adventure:
        button = menu->mAdventureButton.get();
        break;
    case Goal::Puzzle:
        button = menu->mPuzzleButton.get();
        break;
    case Goal::Survival:
        // Survival is entered through the button the menu calls mMinigameButton.
        button = menu->mMinigameButton.get();
        break;
    case Goal::Done:
        return;
    }
    if (!Clickable(button)) {
        return;
    }
    // The signs are hit on their painted pixels: aim at the middle of the board, left of centre.
    click(screenX(*button) + button->width * 0.4, screenY(*button) + std::min(30.0, button->height / 2));
}

// Makes at most one click a call, 25 ticks or more apart, in the order warning, unwanted seeds,
// missing seeds, start. The chooser's state is read afresh each time, so a click that had no
// effect is simply tried again.
void AutoPlayer::onSeedChooser(SeedChooserScreen& chooser) {
    const std::shared_ptr<Board> board = mApp->mBoard;
    if (!board || chooser.mChooseState != SeedChooserScreen::CHOOSE_NORMAL || mTick - mLastClick < 25) {
        return;
    }
    if (chooser.mDialogBox && chooser.mDialogBox->visible) {
        // The warning is the lesson: pick again, this time as the night asks.
        mKnowsNight = true;
        ++mWarningsAnswered;
        const framework::ImageButtonWidget* repick = chooser.mDialogBox->mCancelButton.get();
        if (Clickable(repick)) {
            click(screenX(*repick) + repick->width / 2, screenY(*repick) + repick->height / 2);
        }
        return;
    }
    // Worked out anew on each call, so once mKnowsNight is set the plan can change and the seeds
    // picked earlier go back one by one.
    const std::vector<int32_t> wanted = wantedSeeds(*board, chooser);
    const double originX = screenX(chooser);
    const double originY = screenY(chooser);
    // A seed in the bank that is not wanted goes back first.
    for (const ChosenSeed& seed : chooser.mChosenSeeds) {
        if (chooser.HasSeedType(seed.mSeedType) && seed.mSeedState == ChosenSeed::SEED_IN_BANK &&
            std::find(wanted.begin(), wanted.end(), seed.mSeedType) == wanted.end()) {
            click(originX + seed.mX + 20, originY + seed.mY + 30);
            return;
        }
    }
    for (int32_t type : wanted) {
        // The list is indexed by seed type. Taking the first wanted seed still in the chooser
        // fills the bank in order of need.
        const ChosenSeed& seed = chooser.mChosenSeeds[type];
        if (seed.mSeedState == ChosenSeed::SEED_IN_CHOOSER) {
            click(originX + seed.mX + 20, originY + seed.mY + 30);
            return;
        }
    }
    const framework::ImageButtonWidget* start = chooser.mStartButton.get();
    // Reached only when no unwanted seed is in the bank and no wanted one is left in the chooser.
    if (Clickable(start)) {
        click(screenX(*start) + start->width / 2, screenY(*start) + start->height / 2);
    }
}

void AutoPlayer::onAward() {
    const std::shared_ptr<AwardScreen> award = mApp->mAwardScreen;
    if (!award || !award->mFadedIn || mTick - mLastClick < 100) {
        return;
    }
    // The button counts once it stands on the screen, not when the screen could show it.
    const framework::ImageButtonWidget* button = award->mStartButton.get();
    if (Clickable(button) && button->parent() != nullptr) {
        click(screenX(*button) + button->width / 2, screenY(*button) + button->height / 2);
    }
}

void AutoPlayer::onDialog() {
    const std::shared_ptr<DialogBox> dialog = mApp->mDialogBox;
    if (!dialog || mTick - mStateSince < 50 || mTick - mLastClick < 100) {
        return;
    }
    const framework::ImageButtonWidget* ok = dialog->mOkButton.get();
    if (Clickable(ok)) {
        click(screenX(*ok) + ok->width / 2, screenY(*ok) + ok->height / 2);
    }
}

void AutoPlayer::onUpsell() {
    // The advert of the full version: a player looks, then goes back.
    const std::shared_ptr<UpsellScreen> upsell = mApp->mUpsellScreen;
    if (!upsell || mTick - mStateSince < 200 || mTick - mLastClick < 100) {
        return;
    }
    const framework::CButtonWidget* back = upsell->mBackToGameButton.get();
    if (Clickable(back)) {
        click(screenX(*back) + back->width / 2, screenY(*back) + back->height / 2);
    }
}

void AutoPlayer::onOptionsMenu() {
    const std::shared_ptr<OptionsDialog> options = mApp->mOptionsMenu;
    if (!options || mTick - mStateSince < 30 || mTick - mLastClick < 60) {
        return;
    }
    const framework::ImageButtonWidget* button = nullptr;
    // A dialog over the options is confirmed first, since it may be the question that follows a
    // click on the way to the main menu. Otherwise mLeaving decides between going there and
    // returning to the game.
    if (options->mDialogBox && options->mDialogBox->visible) {
        button = options->mDialogBox->mOkButton.get();
    } else {
        button = mLeaving ? options->mBackToMainButton.get() : options->mBackToGameButton.get();
    }
    if (Clickable(button)) {
        click(screenX(*button) + button->width / 2, screenY(*button) + button->height / 2);
    }
}

// The first step of the way out, called on each tick of play while mLeaving holds. The menu button
// is pressed again after 60 ticks if play is still on; onOptionsMenu takes the next step, and
// advanceGoal clears the flag at the main menu.
void AutoPlayer::leaveToMenu(Board& board) {
    mLeaving = true;
    const framework::ImageButtonWidget* menu = board.mMenuButton.get();
    if (Clickable(menu) && mTick - mLastClick > 60) {
        click(screenX(*menu) + menu->width / 2, screenY(*menu) + menu->height / 2);
    }
}

} // namespace hix
