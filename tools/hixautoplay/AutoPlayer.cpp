// The autoplayer's run: the tick loop, failures and shots, the state dispatch, and its results and goals.
#include "hixautoplay/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>

#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"

#include "games/hix/HixMain.h"
#include "games/hix/HixProbe.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Zombies/Zombie.h"

#include "common/PageAnswers.h"

namespace hix {

namespace {

// The page's answer comes this many ticks after its request, as after a short advert.
constexpr int64_t PAGE_ANSWER_DELAY = 60;
// A game that shows no progress for this long has stopped: the run fails.
constexpr int64_t STALL_TICKS = 150'000;

} // namespace

AutoPlayer::AutoPlayer(Options options, std::ostream& out) : mOptions(std::move(options)), mOut(out) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the complete types.
AutoPlayer::~AutoPlayer() = default;

// Builds the runtime and the app, then calls step until the goal is Done or a failure is noted.
// The tick, goal and results are not reset here, so one object serves for one run.
bool AutoPlayer::run() {
    platform::log::setStderr(false);
    // Seeded before the runtime and the app exist, so that random numbers drawn while they are
    // built follow the seed too.
    platform::seedRandom(mOptions.seed);
    platform::HeadlessOptions options;
    options.dataDir = mOptions.dataDir;
    options.storeDir = mOptions.storeDir;
    mRuntime = std::make_unique<platform::HeadlessRuntime>(options);
    mRuntime->setDrawing(false);
    platform::ScriptedHost& host = mRuntime->scriptedHost();
    host.setAvailable(mOptions.hostOn);
    host.setResult("isProxyReady", true);
    // A request made at tick 100 is queued for tick 160, and step delivers it. The callback only
    // queues, so the game never gets its answer from inside its own call.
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
        // Progress is a change of state or the beginning or end of a result. With the last one at
        // tick 10,000, the run fails at tick 160,001.
        if (mTick - mLastProgressTick > STALL_TICKS) {
            fail("nothing moved on for " + std::to_string(STALL_TICKS) + " ticks in state " + mState);
            break;
        }
        try {
            // An exception skips the increment at the end of step, so the failure is reported with
            // the tick in which it was thrown.
            step();
        } catch (const std::exception& e) {
            fail(std::string("exception out of the frame: ") + e.what());
        }
        // The log is read after an exception as well, but fail keeps the first reason. Clearing it
        // afterwards means each line is judged once.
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
    // A tick is a 10 ms frame, so dividing by 100 gives whole seconds of play: 12,345 ticks print
    // as 123 s.
    mOut << "autoplay: every goal met in " << mTick << " ticks (" << mTick / 100 << " s of play); "
         << mWarningsAnswered << " chooser warnings answered" << std::endl;
    // Wall time only reports here; nothing the player does depends on it.
    std::cerr << "autoplay: " << static_cast<int64_t>(mTick / std::max(seconds, 1e-9))
              << " ticks per second\n";
    return true;
}

// Keeps the first reason, since later faults may only follow from it. A level or stage under way
// is recorded as lost, so it still appears in the printed results.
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
    // Without a picture, or with an empty one, no file is written and the run goes on.
    if (const platform::Bitmap* picture = mRuntime->displayBitmap(); picture && !picture->empty()) {
        const std::vector<uint8_t> png = platform::encodePng(*picture);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

// One tick in a fixed order: due page answers, the state's bookkeeping, the shot, the player's
// input, then the frame that lets the game act on it. The tick is counted last, so all these steps
// see the same mTick.
void AutoPlayer::step() {
    while (!mAnswers.empty() && mAnswers.begin()->first <= mTick) {
        mRuntime->scriptedHost().invoke(mAnswers.begin()->second);
        // The map is sorted by tick, so the first entry is the earliest due. A request made during
        // the invoke is queued 60 ticks ahead and cannot take its place at the front before this
        // erase.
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
    // Set again each tick because shoot leaves drawing off. The test for zero comes first, which
    // keeps the remainder from dividing by zero; with 3, ticks 0, 3 and 6 are drawn.
    mRuntime->setDrawing(mOptions.drawEvery > 0 && mTick % mOptions.drawEvery == 0);
    mRuntime->frame(10);
    ++mTick;
}

void AutoPlayer::handleState(const std::string& state) {
    // This copy of the shared pointer keeps the board alive until the handler returns, even if the
    // app lets go of it meanwhile.
    const std::shared_ptr<Board> board = mApp->mBoard;
    // Results come before input, because a win seen here may complete the last goal, after which
    // nothing more is clicked.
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

// ----- Results -----

void AutoPlayer::beginResult(const std::string& what) {
    mCurrent = Result{what, false, 0, 0};
    mCurrentStart = mTick;
    mLastProgressTick = mTick;
    if (mOptions.verbose) {
        mOut << "[" << mTick << "] begins " << what << "\n";
    }
}

// The length is counted from beginResult: begun at tick 500 and ended at 2,300, it is 1,800 ticks.
// Clearing mCurrent is what keeps one win from being counted again on the next tick.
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

// A count of zero is met at once, which is how a mode is left out. Puzzle and survival share
// mStagesCleared, so it must be back at zero when the goal moves from one to the other.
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
    // Steps through Goal in its declared order and passes over modes that ask for nothing. With
    // the adventure won, 0 puzzle stages and 2 survival stages, it goes through Puzzle and stops
    // at Survival.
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
    // The award can stay up for many ticks, but endResult empties mCurrent, so only the first of
    // them counts the level.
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
        // Compared with the previous tick on the same board, so a new board's starting sun is not
        // counted. Going from 50 to 75 adds 25; spending down to 25 adds nothing and only lowers
        // the base for the next gain.
        mCurrent->sun += board.mSunMoney - mLastSun;
    }
    // The pointer is kept for comparison alone and never followed, as its board may be gone by
    // then.
    mSunBoard = &board;
    mLastSun = board.mSunMoney;
    if (state != HixApp::STATE_PLAY_LEVEL || mLeaving) {
        return;
    }
    // The stage counts from zero and the names from one. The name also serves as the key that
    // tells one stage from the next, so it must stay the same for as long as a stage lasts.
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
        // When more stages are due, control falls through and the new stage begins in this same
        // tick. When leaving, it must not begin, or the stage being abandoned would stand as a
        // result under way.
        if (mLeaving || mGoal == Goal::Done) {
            return;
        }
    }
    if (!mCurrent && !board.mLevelComplete) {
        beginResult(what);
        mCurrentAdventure = mApp->IsAdventureMode();
    }
}

// Acts only once the current mode's count is met. The goal itself does not move here: mLeaving
// makes play head for the menu, and onMainMenu calls advanceGoal there. With no later mode asked
// for, the goal becomes Done and the run loop ends.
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

} // namespace hix
