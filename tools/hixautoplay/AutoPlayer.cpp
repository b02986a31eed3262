#include "hixautoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <set>

#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/states/CStateManager.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixMain.h"
#include "games/hix/HixProbe.h"
#include "games/hix/logic/AwardScreen.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/UI/DialogBox.h"
#include "games/hix/logic/UI/OptionsDialog.h"
#include "games/hix/logic/UI/UpsellScreen.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/states/mainmenu/MainMenuState.h"

#include "common/PageAnswers.h"
#include "common/WidgetPlace.h"

namespace hix {

namespace {

using tools::screenX;
using tools::screenY;
using C = BoardConstants;

// The page's answer comes this many ticks after its request, as after a short advert.
constexpr int64_t PAGE_ANSWER_DELAY = 60;
// A game that shows no progress for this long has stopped: the run fails.
constexpr int64_t STALL_TICKS = 150'000;
// Where the title screen's start button is.
constexpr double TITLE_START_X = 268;
constexpr double TITLE_START_Y = 381;

// What a plant does for the player.
enum class Role { Sun, Shooter, Short, Wall, Bomb, Squash, Grave, Other };

Role RoleOf(int32_t seed) {
    switch (seed) {
    case C::SEED_SUNFLOWER:
    case C::SEED_SUNSHROOM:
        return Role::Sun;
    case C::SEED_PEASHOOTER:
    case C::SEED_SNOWPEA:
    case C::SEED_REPEATER:
        return Role::Shooter;
    case C::SEED_PUFFSHROOM:
    case C::SEED_FUMESHROOM:
        return Role::Short;
    case C::SEED_WALLNUT:
        return Role::Wall;
    case C::SEED_CHERRYBOMB:
        return Role::Bomb;
    case C::SEED_SQUASH:
        return Role::Squash;
    case C::SEED_GRAVEBUSTER:
        return Role::Grave;
    default:
        return Role::Other;
    }
}

// How much a shooter adds to its row, to pick the best one affordable.
int32_t Firepower(int32_t seed) {
    switch (seed) {
    case C::SEED_REPEATER:
        return 4;
    case C::SEED_FUMESHROOM:
        return 4;
    case C::SEED_SNOWPEA:
        return 3;
    case C::SEED_PEASHOOTER:
        return 2;
    case C::SEED_PUFFSHROOM:
        return 1;
    default:
        return 0;
    }
}

bool IsAwardCoin(const std::string& type) {
    return type == C::COIN_FINAL_SEED_PACKET || type == C::COIN_SHOVEL || type == C::COIN_NOTE;
}

template <typename T>
T* TopStateAs(HixApp& app) {
    auto* states = dynamic_cast<framework::CStateManager*>(&app.stateManager());
    if (!states || states->stackedStates().empty()) {
        return nullptr;
    }
    return dynamic_cast<T*>(states->stackedStates().back());
}

bool Clickable(const framework::CWidget* widget) {
    return widget != nullptr && widget->visible && !widget->disabled;
}

// A zombie the lawn must stop: on the lawn's side of the street, alive and walking.
bool IsThreat(const Zombie& zombie) {
    return !zombie.mDead && zombie.mZombiePhase != Zombie::PHASE_ZOMBIE_DYING && zombie.mHasHead &&
           zombie.mFromWave != C::ZOMBIE_WAVE_CUTSCENE && zombie.mFromWave != C::ZOMBIE_WAVE_UI &&
           zombie.mPosX < 620;
}

int32_t Toughness(const Zombie& zombie) {
    return zombie.mBodyHealth + zombie.mHelmHealth + zombie.mShieldHealth;
}

// The fire of a row's shooters.
int32_t RowFire(const Board& board, int32_t row) {
    int32_t fire = 0;
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead && plant->getRow() == row) {
            fire += Firepower(plant->mSeedType);
        }
    }
    return fire;
}

// Whether the zombie's row holds it: a squash in its way, or fire enough to wear it down before it
// has walked to the row's first plant and eaten through the plants there. The pace and rates are
// a player's reckoning, on the safe side.
bool RowCanStop(const Board& board, const Zombie& zombie) {
    double front = -1;
    int32_t plants = 0;
    for (const auto& plant : board.mPlants) {
        if (plant->mDead || plant->getRow() != zombie.mRow) {
            continue;
        }
        const double x = Board::GridToPixelX(plant->getCol(), plant->getRow());
        if (x >= zombie.mPosX + 40) {
            continue;
        }
        if (plant->mSeedType == C::SEED_SQUASH) {
            return true;
        }
        front = std::max(front, x);
        ++plants;
    }
    if (plants == 0) {
        return false;
    }
    const double pace = zombie.mZombieType == C::ZOMBIE_FOOTBALL ? 0.4 : 0.2;
    constexpr double TICKS_TO_EAT_A_PLANT = 250;
    // A pea (firepower 2) takes 20 from a zombie every 150 ticks.
    constexpr double DAMAGE_PER_FIRE_TICK = 20.0 / 150 / 2;
    const double ticks = std::max(0.0, zombie.mPosX - front - 40) / pace + plants * TICKS_TO_EAT_A_PLANT;
    return RowFire(board, zombie.mRow) * DAMAGE_PER_FIRE_TICK * ticks >= Toughness(zombie);
}

// A zombie that only a squash stops in time: a tough one, one in a row without fire, or one near
// the house, which its row cannot hold.
bool NeedsSquash(const Board& board, const Zombie& zombie) {
    return IsThreat(zombie) && !RowCanStop(board, zombie) &&
           (Toughness(zombie) >= 1000 || RowFire(board, zombie.mRow) == 0 || zombie.mPosX < 250);
}

// A squash or wall-nut from a vase may lie until a zombie needs it: it waits on the lawn, and is
// only planted where it stands guard when it is about to fade.
bool KeptInReserve(const Board& board, const Coin& coin) {
    if (coin.mUsableSeedType != C::SEED_SQUASH && coin.mUsableSeedType != C::SEED_WALLNUT) {
        return false;
    }
    if (coin.mDisappearCounter >= coin.GetDisappearTime() - 300) {
        return false;
    }
    for (const auto& zombie : board.mZombies) {
        if (NeedsSquash(board, *zombie)) {
            return false;
        }
    }
    return true;
}

bool HasPlantAt(const Board& board, int32_t col, int32_t row) {
    return std::any_of(board.mPlants.begin(), board.mPlants.end(), [&](const std::shared_ptr<CPlant>& plant) {
        return !plant->mDead && plant->getCol() == col && plant->getRow() == row;
    });
}

} // namespace

AutoPlayer::AutoPlayer(Options options, std::ostream& out) : mOptions(std::move(options)), mOut(out) {}

AutoPlayer::~AutoPlayer() = default;

bool AutoPlayer::run() {
    platform::log::setStderr(false);
    platform::seedRandom(mOptions.seed);
    platform::HeadlessOptions options;
    options.dataDir = mOptions.dataDir;
    options.storeDir = mOptions.storeDir;
    mRuntime = std::make_unique<platform::HeadlessRuntime>(options);
    mRuntime->setDrawing(false);
    platform::ScriptedHost& host = mRuntime->scriptedHost();
    host.setAvailable(mOptions.hostOn);
    host.setResult("isProxyReady", true);
    host.onCall([this](const std::string& line) {
        if (const char* answer = tools::PageAnswerTo(line)) {
            mAnswers.emplace(mTick + PAGE_ANSWER_DELAY, answer);
        }
        if (mOptions.verbose && line.find("Broadcast") == std::string::npos) {
            mOut << "  [" << mTick << "] " << line << "\n";
        }
    });
    mApp = std::make_unique<HixMain>();

    platform::log::Capture log;
    const auto began = std::chrono::steady_clock::now();
    while (!mFailed && mGoal != Goal::Done) {
        if (mTick >= mOptions.maxTicks) {
            fail("the run did not finish in " + std::to_string(mOptions.maxTicks) + " ticks");
            break;
        }
        if (mTick - mLastProgressTick > STALL_TICKS) {
            fail("nothing moved on for " + std::to_string(STALL_TICKS) + " ticks in state " + mState);
            break;
        }
        try {
            step();
        } catch (const std::exception& e) {
            fail(std::string("exception out of the frame: ") + e.what());
        }
        for (const std::string& line : log.lines()) {
            if (line.find("[ERROR]") != std::string::npos) {
                fail("logged: " + line);
            }
        }
        log.clear();
    }
    for (const Result& result : mResults) {
        mOut << "  " << result.what << ": " << (result.won ? "won" : "LOST") << " in " << result.ticks
             << " ticks, " << result.sun << " sun collected\n";
    }
    if (mFailed) {
        mOut << "autoplay: FAILED at tick " << mTick << ": " << mFailure << "\n";
        return false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    mOut << "autoplay: every goal met in " << mTick << " ticks (" << mTick / 100 << " s of play); "
         << mWarningsAnswered << " chooser warnings answered" << std::endl;
    // Wall time only reports here; nothing the player does depends on it.
    std::cerr << "autoplay: " << static_cast<int64_t>(mTick / std::max(seconds, 1e-9))
              << " ticks per second\n";
    return true;
}

void AutoPlayer::fail(const std::string& why) {
    if (mFailed) {
        return;
    }
    mFailed = true;
    mFailure = why;
    if (mCurrent) {
        endResult(false);
    }
    if (!mOptions.failureShot.empty()) {
        shoot(mOptions.failureShot);
    }
}

void AutoPlayer::shoot(const std::filesystem::path& file) {
    // Drawn now: a frame without time passing runs no update.
    mRuntime->setDrawing(true);
    mRuntime->frame(0);
    mRuntime->setDrawing(false);
    if (const platform::Bitmap* picture = mRuntime->displayBitmap(); picture && !picture->empty()) {
        const std::vector<uint8_t> png = platform::encodePng(*picture);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

void AutoPlayer::click(double x, double y) {
    mRuntime->mouseMove(x, y);
    mRuntime->mouseDown(x, y);
    mRuntime->mouseUp(x, y);
    mLastClick = mTick;
}

void AutoPlayer::clickBoard(Board& board, double x, double y) {
    click(screenX(board) + x, screenY(board) + y);
}

void AutoPlayer::step() {
    while (!mAnswers.empty() && mAnswers.begin()->first <= mTick) {
        mRuntime->scriptedHost().invoke(mAnswers.begin()->second);
        mAnswers.erase(mAnswers.begin());
    }
    const std::string state = HixProbe::TopState(*mApp);
    if (state != mState) {
        if (mOptions.verbose) {
            mOut << "[" << mTick << "] " << state << "\n";
        }
        mState = state;
        mStateSince = mTick;
        mLastProgressTick = mTick;
    }
    // Shot before this tick's input, which a drawn frame would deliver a tick early.
    if (!mOptions.shotDir.empty() && mOptions.shotEvery > 0 && mTick % mOptions.shotEvery == 0 &&
        mApp->mBoard) {
        shoot(mOptions.shotDir / ("tick" + std::to_string(mTick) + ".png"));
    }
    handleState(state);
    mRuntime->setDrawing(mOptions.drawEvery > 0 && mTick % mOptions.drawEvery == 0);
    mRuntime->frame(10);
    ++mTick;
}

void AutoPlayer::handleState(const std::string& state) {
    const std::shared_ptr<Board> board = mApp->mBoard;
    trackResults(board.get(), state);
    if (mGoal == Goal::Done || mFailed) {
        return;
    }
    if (state == HixApp::STATE_TITLE_SCREEN) {
        onTitle();
    } else if (state == HixApp::STATE_MAIN_MENU) {
        onMainMenu();
    } else if (state == HixApp::STATE_SEEDCHOOSER && mApp->mSeedChooserScreen) {
        onSeedChooser(*mApp->mSeedChooserScreen);
    } else if (state == HixApp::STATE_CRAZY_REVA && board) {
        if (board->IsInShovelTutorial()) {
            dig(*board);
        } else if (mTick - mLastClick > 40) {
            click(270, 200);
        }
    } else if (state == HixApp::STATE_PLAY_LEVEL && board) {
        play(*board);
    } else if (state == HixApp::STATE_SHOWAWARD) {
        onAward();
    } else if (state == HixApp::STATE_DIALOG_BOX) {
        onDialog();
    } else if (state == HixApp::STATE_OPTIONS_MENU) {
        onOptionsMenu();
    } else if (state == HixApp::STATE_ZOMBIES_WON) {
        // The zombie nearest the house is the one that got in.
        std::string who;
        if (board) {
            const Zombie* first = nullptr;
            for (const auto& zombie : board->mZombies) {
                if (!zombie->mDead && (!first || zombie->mPosX < first->mPosX)) {
                    first = zombie.get();
                }
            }
            if (first) {
                who = " (a zombie of kind " + std::to_string(first->mZombieType) + " in row " +
                      std::to_string(first->mRow) + ")";
            }
        }
        fail("the zombies won " + (mCurrent ? mCurrent->what : std::string("a game")) + who);
    } else if (state == HixApp::STATE_UPSELL_SCREEN) {
        onUpsell();
    }
}

// ----- Around play -----

void AutoPlayer::onTitle() {
    if (mTick - mStateSince > 30 && mTick - mLastClick > 100) {
        click(TITLE_START_X, TITLE_START_Y);
    }
}

void AutoPlayer::onMainMenu() {
    if (mLeaving || quotaMet()) {
        advanceGoal();
    }
    auto* menu = TopStateAs<MainMenuState>(*mApp);
    if (!menu || mTick - mStateSince < 150 || mTick - mLastClick < 150 || menu->mStartingGame ||
        menu->mWaitingForGameStart) {
        return;
    }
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

std::vector<int32_t> AutoPlayer::wantedSeeds(Board& board, SeedChooserScreen& chooser) const {
    // In order of need; the bank takes the first that the chooser offers.
    std::vector<int32_t> order;
    // The adventure teaches the night on its first night level; elsewhere the player knows it.
    const bool night = board.StageIsNight() && (mKnowsNight || !mApp->IsAdventureMode());
    if (night && chooser.BankSize() <= 4) {
        // Free puffs hold the first stage; once the sun flows a bomb answers the tougher zombies.
        order = {C::SEED_SUNSHROOM,
                 board.mChallenge->mSurvivalStage == 0 ? C::SEED_PUFFSHROOM : C::SEED_CHERRYBOMB,
                 C::SEED_FUMESHROOM, C::SEED_WALLNUT};
    } else if (night) {
        order = {C::SEED_SUNSHROOM,  C::SEED_PUFFSHROOM, C::SEED_SUNFLOWER, C::SEED_GRAVEBUSTER,
                 C::SEED_FUMESHROOM, C::SEED_REPEATER,   C::SEED_WALLNUT,   C::SEED_CHERRYBOMB,
                 C::SEED_PEASHOOTER, C::SEED_SNOWPEA,    C::SEED_SQUASH};
        if (chooser.HasSeedType(C::SEED_SUNSHROOM)) {
            // With sun-shrooms the sunflower's place goes to another fighter.
            order.erase(std::find(order.begin(), order.end(), C::SEED_SUNFLOWER));
        }
    } else {
        order = {C::SEED_SUNFLOWER,  C::SEED_REPEATER, C::SEED_PEASHOOTER, C::SEED_WALLNUT,
                 C::SEED_CHERRYBOMB, C::SEED_SNOWPEA,  C::SEED_SQUASH,     C::SEED_CHOMPER};
    }
    std::vector<int32_t> wanted;
    for (int32_t seed : order) {
        if (chooser.HasSeedType(seed) && static_cast<int32_t>(wanted.size()) < chooser.BankSize()) {
            wanted.push_back(seed);
        }
    }
    return wanted;
}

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
        const ChosenSeed& seed = chooser.mChosenSeeds[type];
        if (seed.mSeedState == ChosenSeed::SEED_IN_CHOOSER) {
            click(originX + seed.mX + 20, originY + seed.mY + 30);
            return;
        }
    }
    const framework::ImageButtonWidget* start = chooser.mStartButton.get();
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
    if (options->mDialogBox && options->mDialogBox->visible) {
        button = options->mDialogBox->mOkButton.get();
    } else {
        button = mLeaving ? options->mBackToMainButton.get() : options->mBackToGameButton.get();
    }
    if (Clickable(button)) {
        click(screenX(*button) + button->width / 2, screenY(*button) + button->height / 2);
    }
}

void AutoPlayer::leaveToMenu(Board& board) {
    mLeaving = true;
    const framework::ImageButtonWidget* menu = board.mMenuButton.get();
    if (Clickable(menu) && mTick - mLastClick > 60) {
        click(screenX(*menu) + menu->width / 2, screenY(*menu) + menu->height / 2);
    }
}

// ----- Results -----

void AutoPlayer::beginResult(const std::string& what) {
    mCurrent = Result{what, false, 0, 0};
    mCurrentStart = mTick;
    mLastProgressTick = mTick;
    if (mOptions.verbose) {
        mOut << "[" << mTick << "] begins " << what << "\n";
    }
}

void AutoPlayer::endResult(bool won) {
    if (!mCurrent) {
        return;
    }
    mCurrent->won = won;
    mCurrent->ticks = mTick - mCurrentStart;
    mResults.push_back(*mCurrent);
    if (mOptions.verbose) {
        mOut << "[" << mTick << "] " << mCurrent->what << (won ? " won" : " lost") << "\n";
    }
    mCurrent.reset();
    mLastProgressTick = mTick;
}

bool AutoPlayer::quotaMet() const {
    switch (mGoal) {
    case Goal::Adventure:
        return mLevelsWon >= mOptions.adventureLevels;
    case Goal::Puzzle:
        return mStagesCleared >= mOptions.puzzleStages;
    case Goal::Survival:
        return mStagesCleared >= mOptions.survivalStages;
    case Goal::Done:
        break;
    }
    return true;
}

void AutoPlayer::advanceGoal() {
    while (mGoal != Goal::Done && quotaMet()) {
        mGoal = static_cast<Goal>(static_cast<int>(mGoal) + 1);
        mStagesCleared = 0;
    }
    mLeaving = false;
}

void AutoPlayer::trackResults(Board* lawn, const std::string& state) {
    // An adventure level is won when its award shows (or, after the last, the neighbour's talk).
    const bool levelWon = state == HixApp::STATE_SHOWAWARD || state == HixApp::STATE_CRAZY_REVA ||
                          state == HixApp::STATE_MAIN_MENU;
    if (mCurrent && mCurrentAdventure && levelWon) {
        endResult(true);
        ++mLevelsWon;
        afterResult();
        return;
    }
    if (!lawn) {
        return;
    }
    Board& board = *lawn;
    // Sun collected is what the purse gains: only collected sun adds to it.
    if (&board == mSunBoard && board.mSunMoney > mLastSun && mCurrent) {
        mCurrent->sun += board.mSunMoney - mLastSun;
    }
    mSunBoard = &board;
    mLastSun = board.mSunMoney;
    if (state != HixApp::STATE_PLAY_LEVEL || mLeaving) {
        return;
    }
    const int32_t stage = board.mChallenge->mSurvivalStage;
    std::string what;
    if (mApp->IsAdventureMode()) {
        what = "adventure level " + std::to_string(board.mLevel);
    } else if (mApp->IsSurvivalMode()) {
        what = "survival stage " + std::to_string(stage + 1);
    } else {
        what = "puzzle stage " + std::to_string(stage + 1);
    }
    if (mCurrent && mCurrent->what != what) {
        // A new stage began: the last one was cleared.
        endResult(true);
        ++mStagesCleared;
        afterResult();
        if (mLeaving || mGoal == Goal::Done) {
            return;
        }
    }
    if (!mCurrent && !board.mLevelComplete) {
        beginResult(what);
        mCurrentAdventure = mApp->IsAdventureMode();
    }
}

void AutoPlayer::afterResult() {
    if (!quotaMet()) {
        return;
    }
    const bool morePuzzle = mGoal < Goal::Puzzle && mOptions.puzzleStages > 0;
    const bool moreSurvival = mGoal < Goal::Survival && mOptions.survivalStages > 0;
    if (!morePuzzle && !moreSurvival) {
        mGoal = Goal::Done;
        return;
    }
    // Another mode waits: back to the menu, unless the game goes there by itself.
    mLeaving = true;
}

// ----- Play -----

void AutoPlayer::play(Board& board) {
    if (mLeaving) {
        leaveToMenu(board);
        return;
    }
    collectCoins(board);
    if (board.IsInShovelTutorial()) {
        dig(board);
        return;
    }
    if (mDig) {
        const Cell cell = *mDig;
        mDig.reset();
        if (board.mCursorObject->mCursorType == C::CURSOR_TYPE_SHOVEL) {
            clickBoard(board, Board::GridToPixelX(cell.col, cell.row) + 30,
                       Board::GridToPixelY(cell.col, cell.row) + 40);
        }
        return;
    }
    if (mPending) {
        const Pending pending = *mPending;
        mPending.reset();
        if (board.IsPlantInCursor() && board.GetSeedTypeInCursor() == pending.seed) {
            clickBoard(board, Board::GridToPixelX(pending.col, pending.row) + 30,
                       Board::GridToPixelY(pending.col, pending.row) + 40);
        }
        return;
    }
    if (mApp->DaVozorUdovezEvuvu() && breakVase(board)) {
        return;
    }
    if (board.IsPlantInCursor()) {
        // A seed still in hand from a refused planting goes back to its packet.
        clickBoard(board, 270, 380);
        return;
    }
    if (board.IsWallnutBowlingLevel()) {
        bowl(board);
        return;
    }
    plantNext(board);
}

void AutoPlayer::collectCoins(Board& board) {
    // Clicks are remembered only for coins still on the lawn: a new coin may take a gone one's
    // address.
    for (auto it = mCoinClicks.begin(); it != mCoinClicks.end();) {
        const bool live =
            std::any_of(board.mCoins.begin(), board.mCoins.end(),
                        [&](const std::shared_ptr<Coin>& coin) { return coin.get() == it->first; });
        it = live ? std::next(it) : mCoinClicks.erase(it);
    }
    for (const auto& coin : board.mCoins) {
        if (coin->mDead || coin->mIsBeingCollected) {
            continue;
        }
        const bool wanted =
            coin->IsSun() || IsAwardCoin(coin->mType) || coin->mType == C::COIN_USABLE_SEED_PACKET;
        if (!wanted) {
            continue;
        }
        if (coin->mType == C::COIN_USABLE_SEED_PACKET &&
            (board.IsPlantInCursor() || KeptInReserve(board, *coin))) {
            continue;
        }
        auto [it, fresh] = mCoinClicks.try_emplace(coin.get(), -1000);
        if (mTick - it->second < 8) {
            continue;
        }
        it->second = mTick;
        clickBoard(board, coin->mPosX + coin->mWidth / 2.0, coin->mPosY + coin->mHeight / 2.0);
        if (coin->mType == C::COIN_USABLE_SEED_PACKET) {
            // The seed is now in hand: where it goes is decided on the next tick.
            return;
        }
    }
}

void AutoPlayer::dig(Board& board) {
    if (mTick - mLastClick < 20) {
        return;
    }
    if (board.mCursorObject->mCursorType != C::CURSOR_TYPE_SHOVEL) {
        click(board.mShovelButtonRect.x + board.mShovelButtonRect.width / 2.0,
              board.mShovelButtonRect.y + board.mShovelButtonRect.height / 2.0);
        return;
    }
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead) {
            clickBoard(board, Board::GridToPixelX(plant->getCol(), plant->getRow()) + 30,
                       Board::GridToPixelY(plant->getCol(), plant->getRow()) + 40);
            return;
        }
    }
}

bool AutoPlayer::plant(Board& board, int32_t packet, int32_t col, int32_t row) {
    const SeedBank& bank = *board.mSeedBank;
    const SeedPacket& seed = *bank.mSeedPackets[packet];
    click(bank.mX + seed.mX + seed.mOffsetX + seed.mWidth / 2.0, bank.mY + seed.mY + seed.mHeight / 2.0);
    mPending = Pending{seed.mPacketType, col, row, mTick};
    return true;
}

bool AutoPlayer::bowl(Board& board) {
    // Each nut rolls from behind the line down the row of the zombie nearest the house.
    const Zombie* target = nullptr;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie) && zombie->mPosX < 560 && (!target || zombie->mPosX < target->mPosX)) {
            target = zombie.get();
        }
    }
    if (!target || mTick - mLastClick < 30) {
        return false;
    }
    SeedBank& bank = *board.mSeedBank;
    for (int32_t i = 0; i < bank.mNumPackets && i < static_cast<int32_t>(bank.mSeedPackets.size()); ++i) {
        SeedPacket& packet = *bank.mSeedPackets[i];
        if (packet.mPacketType == C::SEED_NONE || !packet.CanPickUp()) {
            continue;
        }
        for (int32_t col = 2; col >= 0; --col) {
            if (board.CanPlantAt(col, target->mRow, packet.mPacketType) == C::PLANTING_OK) {
                return plant(board, i, col, target->mRow);
            }
        }
    }
    return false;
}

bool AutoPlayer::breakVase(Board& board) {
    if (board.mCursorObject->mCursorType == C::CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        plantFoundSeed(board, board.GetSeedTypeInCursor());
        return true;
    }
    if (mTick - mLastClick < 20) {
        return true;
    }
    // A zombie out of its vase that its row cannot stop calls for more seeds: the next vase opens.
    // With every zombie in hand the next vase waits, so fights do not pile up.
    bool threat = false;
    bool unanswered = false;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie)) {
            threat = true;
            unanswered = unanswered || !RowCanStop(board, *zombie);
        }
    }
    if (threat && !unanswered) {
        return true;
    }
    // The rows best able to meet what comes out first: a squash waiting, then the most fire; the
    // street side first.
    std::array<bool, Board::GRIDSIZEY> squashWaits{};
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead && plant->mSeedType == C::SEED_SQUASH && plant->getRow() >= 0 &&
            plant->getRow() < Board::GRIDSIZEY) {
            squashWaits[plant->getRow()] = true;
        }
    }
    // A vase marked as a seed holds no zombie: it is kept for when a zombie needs an answer, and
    // opened first then.
    auto rank = [&](const GridItem& item) {
        const bool leaf = item.mGridItemState == C::GRIDITEM_STATE_SCARY_POT_LEAF;
        return (leaf ? (unanswered ? 10000 : -10000) : 0) + (squashWaits[item.mGridY] ? 1000 : 0) +
               RowFire(board, item.mGridY) * 10 + item.mGridX;
    };
    const GridItem* pick = nullptr;
    for (const auto& item : board.mGridItems) {
        if (!item->mDead && item->mGridItemType == C::GRIDITEM_SCARY_POT &&
            (!pick || rank(*item) > rank(*pick))) {
            pick = item.get();
        }
    }
    if (!pick) {
        return true;
    }
    clickBoard(board, Board::GridToPixelX(pick->mGridX, pick->mGridY) + 30,
               Board::GridToPixelY(pick->mGridX, pick->mGridY) + 40);
    return true;
}

void AutoPlayer::plantFoundSeed(Board& board, int32_t seed) {
    if (mTick - mLastClick < 5) {
        return;
    }
    // Per row: the first column a vase still stands in, and what guards it.
    std::array<int32_t, Board::GRIDSIZEY> firstVase{};
    firstVase.fill(Board::GRIDSIZEX);
    for (const auto& item : board.mGridItems) {
        if (!item->mDead && item->mGridItemType == C::GRIDITEM_SCARY_POT) {
            firstVase[item->mGridY] = std::min(firstVase[item->mGridY], item->mGridX);
        }
    }
    std::array<int32_t, Board::GRIDSIZEY> fire{};
    std::array<bool, Board::GRIDSIZEY> guarded{};
    for (const auto& plant : board.mPlants) {
        if (plant->mDead || plant->getRow() < 0 || plant->getRow() >= Board::GRIDSIZEY) {
            continue;
        }
        fire[plant->getRow()] += Firepower(plant->mSeedType);
        guarded[plant->getRow()] = guarded[plant->getRow()] || plant->mSeedType == C::SEED_SQUASH ||
                                   plant->mSeedType == C::SEED_WALLNUT;
    }
    auto place = [&](int32_t col, int32_t row) {
        if (col < 0 || col >= Board::GRIDSIZEX || board.CanPlantAt(col, row, seed) != C::PLANTING_OK) {
            return false;
        }
        clickBoard(board, Board::GridToPixelX(col, row) + 30, Board::GridToPixelY(col, row) + 40);
        return true;
    };
    // A zombie out of its vase that its row cannot stop meets the seed first.
    const Zombie* nearest = nullptr;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie) && !RowCanStop(board, *zombie) &&
            (!nearest || zombie->mPosX < nearest->mPosX)) {
            nearest = zombie.get();
        }
    }
    const Role role = RoleOf(seed);
    if (role == Role::Squash || role == Role::Wall) {
        // A squash goes to the zombie that needs it most, where there is one.
        for (const auto& zombie : board.mZombies) {
            if (NeedsSquash(board, *zombie) &&
                (nearest == nullptr || !NeedsSquash(board, *nearest) || zombie->mPosX < nearest->mPosX)) {
                nearest = zombie.get();
            }
        }
    }
    if (nearest) {
        const int32_t col = Board::PixelToGridX(static_cast<int32_t>(nearest->mPosX) + 40, 0);
        if (role == Role::Squash || role == Role::Wall) {
            for (int32_t c : {col - 1, col - 2, col}) {
                if (place(c, nearest->mRow)) {
                    return;
                }
            }
        } else if (fire[nearest->mRow] < 5) {
            for (int32_t c = 0; c < col - 1; ++c) {
                if (place(c, nearest->mRow)) {
                    return;
                }
            }
        }
    }
    std::array<int32_t, Board::GRIDSIZEY> rows{0, 1, 2, 3, 4};
    if (role == Role::Squash || role == Role::Wall) {
        // Just left of the vases, where anything out of them comes first, in a row with no guard
        // yet.
        const int32_t vaseFront =
            std::clamp(*std::min_element(firstVase.begin(), firstVase.end()) - 1, 1, Board::GRIDSIZEX - 4);
        std::array<int32_t, Board::GRIDSIZEY> vases{};
        for (const auto& item : board.mGridItems) {
            if (!item->mDead && item->mGridItemType == C::GRIDITEM_SCARY_POT) {
                ++vases[item->mGridY];
            }
        }
        // Unguarded rows first, those with the most vases still shut before the rest.
        std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) {
            return guarded[a] != guarded[b] ? !guarded[a] : vases[a] > vases[b];
        });
        for (int32_t row : rows) {
            // A row that can fight keeps it as its last line, just before its shooters, for what
            // gets through; a row that cannot meets its zombies at the vases.
            const int32_t front = fire[row] > 0 ? std::min(vaseFront, 2) : vaseFront;
            for (int32_t col = front; col >= 0; --col) {
                if (place(col, row)) {
                    return;
                }
            }
        }
    } else {
        // Shooters from the house out, in the row with the least fire.
        std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) { return fire[a] < fire[b]; });
        for (int32_t row : rows) {
            for (int32_t col = 0; col < firstVase[row]; ++col) {
                if (place(col, row)) {
                    return;
                }
            }
        }
    }
}

bool AutoPlayer::plantNext(Board& board) {
    if (mTick - mLastClick < 3) {
        return false;
    }
    SeedBank& bank = *board.mSeedBank;
    // What is in hand: ready packets, with their place in the bank.
    std::map<int32_t, int32_t> ready;
    for (int32_t i = 0; i < bank.mNumPackets && i < static_cast<int32_t>(bank.mSeedPackets.size()); ++i) {
        SeedPacket& packet = *bank.mSeedPackets[i];
        if (packet.mPacketType == C::SEED_NONE) {
            continue;
        }
        if (packet.CanPickUp() && !ready.count(packet.mPacketType)) {
            ready[packet.mPacketType] = i;
        }
    }
    if (ready.empty()) {
        return false;
    }
    const bool belt = board.HasConveyorBeltSeedBank();
    const int32_t sun = board.mSunMoney;
    auto affordable = [&](int32_t seed) {
        return ready.count(seed) && (belt || board.GetCurrentPlantCost(seed) <= sun);
    };

    // The lawn as it stands: per row its fighters, sun makers, walls and zombies.
    struct RowView {
        bool open = false;
        int32_t fire = 0;
        int32_t shooters = 0;
        int32_t sunMakers = 0;
        bool wall = false;
        int32_t zombies = 0;
        int32_t toughness = 0;
        double nearest = 10000;
        // The column of the row's front short-range shooter, -1 without one.
        int32_t shortFront = -1;
    };
    std::array<RowView, Board::GRIDSIZEY> rows{};
    for (int32_t r = 0; r < Board::GRIDSIZEY; ++r) {
        for (int32_t c = 0; c < Board::GRIDSIZEX; ++c) {
            if (board.CanPlantAt(c, r, C::SEED_PEASHOOTER) != C::PLANTING_NOT_HERE) {
                rows[r].open = true;
            }
        }
    }
    for (const auto& plant : board.mPlants) {
        if (plant->mDead || plant->getRow() < 0 || plant->getRow() >= Board::GRIDSIZEY) {
            continue;
        }
        RowView& view = rows[plant->getRow()];
        view.open = true;
        const Role role = RoleOf(plant->mSeedType);
        if (role == Role::Shooter || role == Role::Short) {
            view.fire += Firepower(plant->mSeedType);
            ++view.shooters;
            if (role == Role::Short) {
                view.shortFront = std::max(view.shortFront, plant->getCol());
            }
        } else if (role == Role::Sun) {
            ++view.sunMakers;
        } else if (role == Role::Wall) {
            view.wall = true;
        }
    }
    int32_t sunMakers = 0;
    int32_t openRows = 0;
    for (const RowView& view : rows) {
        sunMakers += view.sunMakers;
        openRows += view.open ? 1 : 0;
    }
    for (const auto& zombie : board.mZombies) {
        if (!IsThreat(*zombie) || zombie->mRow < 0 || zombie->mRow >= Board::GRIDSIZEY) {
            continue;
        }
        RowView& view = rows[zombie->mRow];
        ++view.zombies;
        view.toughness += Toughness(*zombie);
        view.nearest = std::min(view.nearest, zombie->mPosX);
    }
    auto tryPlant = [&](int32_t seed, int32_t row, const std::vector<int32_t>& cols) {
        if (!affordable(seed) || !rows[row].open) {
            return false;
        }
        for (int32_t col : cols) {
            if (board.CanPlantAt(col, row, seed) == C::PLANTING_OK) {
                return plant(board, ready[seed], col, row);
            }
        }
        return false;
    };
    auto bestShooter = [&]() {
        int32_t best = C::SEED_NONE;
        for (const auto& entry : ready) {
            const int32_t seed = entry.first;
            const Role role = RoleOf(seed);
            if ((role == Role::Shooter || role == Role::Short) && affordable(seed) &&
                (best == C::SEED_NONE || Firepower(seed) > Firepower(best))) {
                best = seed;
            }
        }
        return best;
    };
    auto shooterCols = [](int32_t seed) {
        if (seed == C::SEED_PUFFSHROOM) {
            return std::vector<int32_t>{4, 5, 3, 6, 2, 7};
        }
        if (seed == C::SEED_FUMESHROOM) {
            return std::vector<int32_t>{4, 3, 5, 2, 1, 6};
        }
        return std::vector<int32_t>{2, 3, 1, 4, 5, 0};
    };
    // Rows by danger: the nearest zombie first.
    std::array<int32_t, Board::GRIDSIZEY> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (rows[a].nearest != rows[b].nearest) {
            return rows[a].nearest < rows[b].nearest;
        }
        // Calm rows from the middle out.
        return std::abs(a - 2) < std::abs(b - 2);
    });

    // 1. A zombie close to the house that its row cannot stop, a crowd, or a tough one coming: a
    // bomb in the free cell nearest to it, or a squash in its way.
    std::vector<const Zombie*> coming;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie) && zombie->mRow >= 0 && zombie->mRow < Board::GRIDSIZEY) {
            coming.push_back(zombie.get());
        }
    }
    std::sort(coming.begin(), coming.end(),
              [](const Zombie* a, const Zombie* b) { return a->mPosX < b->mPosX; });
    for (const Zombie* zombie : coming) {
        const RowView& view = rows[zombie->mRow];
        const bool losing = view.nearest < 300 && view.toughness > view.fire * 150;
        const bool crowd = view.zombies >= 3 && view.nearest < 450;
        const bool tough = Toughness(*zombie) >= 1000 && zombie->mPosX < 420;
        if (!losing && !crowd && !tough) {
            continue;
        }
        const int32_t col = std::clamp(Board::PixelToGridX(static_cast<int32_t>(zombie->mPosX) + 40, 0), 0,
                                       Board::GRIDSIZEX - 1);
        if (affordable(C::SEED_CHERRYBOMB)) {
            for (int32_t dc : {0, 1, -1}) {
                for (int32_t dr : {0, -1, 1}) {
                    const int32_t row = zombie->mRow + dr;
                    const int32_t c = col + dc;
                    if (row >= 0 && row < Board::GRIDSIZEY && c >= 0 && c < Board::GRIDSIZEX &&
                        tryPlant(C::SEED_CHERRYBOMB, row, {c})) {
                        return true;
                    }
                }
            }
            // No free cell near it: the plant it is about to eat makes room for the bomb.
            const int32_t eaten = std::max(0, col - 1);
            if (board.mShowShovel &&
                board.CanPlantAt(eaten, zombie->mRow, C::SEED_CHERRYBOMB) != C::PLANTING_OK &&
                HasPlantAt(board, eaten, zombie->mRow)) {
                mDig = Cell{eaten, zombie->mRow};
                click(board.mShovelButtonRect.x + board.mShovelButtonRect.width / 2.0,
                      board.mShovelButtonRect.y + board.mShovelButtonRect.height / 2.0);
                return true;
            }
        }
        if ((losing || tough) && tryPlant(C::SEED_SQUASH, zombie->mRow, {std::max(0, col - 1), col})) {
            return true;
        }
    }
    // 2. A row with zombies and too little fire.
    for (int32_t r : order) {
        const RowView& view = rows[r];
        if (view.zombies == 0 || !view.open) {
            continue;
        }
        const int32_t need = 2 + view.toughness / 600 + (view.zombies > 1 ? 1 : 0);
        if (view.fire < need * 2) {
            const int32_t seed = bestShooter();
            if (seed != C::SEED_NONE && tryPlant(seed, r, shooterCols(seed))) {
                return true;
            }
            if (view.fire > 0 && view.nearest < 420 && !view.wall) {
                const int32_t col =
                    std::clamp(Board::PixelToGridX(static_cast<int32_t>(view.nearest), 0) - 1, 3, 7);
                if (tryPlant(C::SEED_WALLNUT, r, {col, col - 1})) {
                    return true;
                }
            }
        }
    }
    // 3. Sun makers: a column of them, then a second once every row can fight.
    int32_t armedRows = 0;
    for (const RowView& view : rows) {
        armedRows += view.open && view.shooters > 1 ? 1 : 0;
    }
    const int32_t sunTarget = armedRows >= openRows ? 2 * openRows : openRows;
    if (sunMakers < sunTarget) {
        for (int32_t seed : {C::SEED_SUNSHROOM, C::SEED_SUNFLOWER}) {
            for (int32_t r : order) {
                if (rows[r].nearest > 250 && tryPlant(seed, r, {0, 1})) {
                    return true;
                }
            }
        }
    }
    // A wall stands where the zombies eating it are still in reach of the row's shooters.
    auto WallCols = [](const RowView& view) {
        if (view.shortFront >= 0) {
            const int32_t near = std::min(view.shortFront + 1, Board::GRIDSIZEX - 1);
            return std::vector<int32_t>{std::min(view.shortFront + 2, Board::GRIDSIZEX - 1), near};
        }
        return std::vector<int32_t>{6, 7, 5};
    };
    // 4. Every row armed, then stronger; walls in front of armed rows.
    for (int32_t level = 1; level <= 6; ++level) {
        for (int32_t r : order) {
            const RowView& view = rows[r];
            if (!view.open) {
                continue;
            }
            if (view.shooters < level) {
                const int32_t seed = bestShooter();
                if (seed != C::SEED_NONE && tryPlant(seed, r, shooterCols(seed))) {
                    return true;
                }
            }
            if (level >= 2 && view.shooters >= 2 && !view.wall && sun >= 125 &&
                tryPlant(C::SEED_WALLNUT, r, WallCols(view))) {
                return true;
            }
        }
    }
    // 5. Graves the buster can clear.
    if (affordable(C::SEED_GRAVEBUSTER)) {
        for (const auto& item : board.mGridItems) {
            if (!item->mDead && item->mGridItemType == C::GRIDITEM_GRAVESTONE &&
                tryPlant(C::SEED_GRAVEBUSTER, item->mGridY, {item->mGridX})) {
                return true;
            }
        }
    }
    return false;
}

} // namespace hix
