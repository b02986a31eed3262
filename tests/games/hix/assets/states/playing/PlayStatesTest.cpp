/*
 * Follows a level through the states around play: the start that makes the lawn live, the way on
 * from a complete board, the survival break that leads to the seed chooser, and a lost level's
 * scene and dialog. PlayFlow sets up a board for a mode and level, changeState enters the state
 * under test, and updateOnly then steps the top state without drawing. The states share that board
 * and the application's mCutsceneTime, the clock that times the pan and the losing scene, so
 * several checks compare positions at given clock values.
 */
#include <gtest/gtest.h>

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/strings/StringManager.h"

#include "games/hix/HixMusic.h"
#include "games/hix/assets/states/playing/PlayFlow.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/UI/DialogBox.h"
#include "games/hix/states/playing/CrazyRevaState.h"
#include "games/hix/states/playing/DialogState.h"
#include "games/hix/states/playing/PlayLevelState.h"
#include "games/hix/states/playing/ShowAwardState.h"
#include "games/hix/states/playing/SurvivalRepickState.h"
#include "games/hix/states/playing/ZombiesWonState.h"

namespace hix::test {
namespace {

constexpr int ADVENTURE = HixApp::GAMEMODE_ADVENTURE;
constexpr int SURVIVAL = HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2;
constexpr int PUZZLE = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;

TEST(PlayLevelStateTest, ACompleteBoardLeadsOnByMode) {
    // STAY means that the play state remains on top although the board is complete.
    enum Next { NEIGHBOUR, AWARD, REPICK, STAY };
    struct Case {
        int mode;
        int level;
        Next next;
        bool boardKept;
    };
    // In adventure the level decides: 14 leads to CrazyRevaState with the board kept, while 1 and
    // 13 lead to the award and drop the board. Survival keeps its board for the next stage, and
    // the puzzle mode plays on.
    const Case cases[] = {
        {ADVENTURE, 14, NEIGHBOUR, true}, {ADVENTURE, 1, AWARD, false}, {ADVENTURE, 13, AWARD, false},
        {SURVIVAL, 1, REPICK, true},      {PUZZLE, 1, STAY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        PlayFlow f(c.mode, c.level);
        f.app().stateManager().changeState(HixApp::STATE_PLAY_LEVEL);
        // One update with the flag still off shows that the later move comes from mLevelComplete
        // and not from the first update as such.
        f.updateOnly();
        EXPECT_NE(f.topAs<PlayLevelState>(), nullptr) << "an incomplete board plays on";
        f.board().mLevelComplete = true;
        // Any value but 0 would do; it makes the reset to 0 in the survival case visible.
        f.app().mCutsceneTime = 1234;
        f.updateOnly();
        // The board is gone after the award, so f.board() may be used only in the cases that keep
        // it.
        EXPECT_EQ(f.app().mBoard != nullptr, c.boardKept);
        switch (c.next) {
        case NEIGHBOUR:
            EXPECT_NE(f.topAs<CrazyRevaState>(), nullptr);
            break;
        case AWARD:
            EXPECT_NE(f.topAs<ShowAwardState>(), nullptr);
            EXPECT_NE(f.app().mAwardScreen, nullptr);
            EXPECT_EQ(f.app().musicManager().getPlayingId(), &HixMusic::RAVIRARUZ);
            break;
        case REPICK:
            EXPECT_NE(f.topAs<SurvivalRepickState>(), nullptr);
            // The stage is counted up and the completion flag cleared on the same board, so the
            // next stage does not end at once.
            EXPECT_EQ(f.board().mChallenge->mSurvivalStage, 1);
            EXPECT_FALSE(f.board().mLevelComplete);
            EXPECT_EQ(f.board().mGameScene, HixApp::SCENE_LEVEL_INTRO);
            // The clock starts from 0 for the pan; the break ran at once with the interface off.
            EXPECT_EQ(f.app().mCutsceneTime, 0);
            break;
        case STAY:
            EXPECT_NE(f.topAs<PlayLevelState>(), nullptr);
            break;
        }
    }
}

TEST(StartLevelStateTest, MakesTheLawnLiveAndPlays) {
    struct Case {
        int mode;
        int level;
        bool shovel;
        bool bank;
        const framework::MusicId* music;
    };
    // In adventure the shovel is missing on level 4 and there from level 5 on. The puzzle row is
    // the one that leaves the seed bank hidden.
    const Case cases[] = {
        {ADVENTURE, 4, false, true, &HixMusic::GRASS_WALK},
        {ADVENTURE, 5, true, true, &HixMusic::LOON_BOON},
        {ADVENTURE, 10, true, true, &HixMusic::CONVEYOR},
        {ADVENTURE, 11, true, true, &HixMusic::ZADAZADEDA},
        {SURVIVAL, 1, true, true, &HixMusic::ZADAZADEDA},
        {PUZZLE, 1, true, false, &HixMusic::VAZIZERUV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        PlayFlow f(c.mode, c.level);
        // Hidden beforehand, so that a visible button afterwards is the start state's work.
        // PlayFlow hides the seed bank for the same check.
        f.board().mMenuButton->setVisible(false);
        f.app().stateManager().changeState(HixApp::STATE_START_LEVEL);
        EXPECT_NE(f.topAs<PlayLevelState>(), nullptr) << "moves on inside its entry";
        EXPECT_EQ(f.board().mGameScene, HixApp::SCENE_PLAYING);
        EXPECT_EQ(f.board().mShowShovel, c.shovel);
        EXPECT_EQ(f.board().mSeedBank->mVisible, c.bank);
        EXPECT_TRUE(f.board().mMenuButton->visible);
        EXPECT_TRUE(f.board().mEnableGraveStones);
        // The song fades over 50 updates before the level's own starts.
        f.updateOnly(60);
        // Songs are compared by address, so the table has to point at the HixMusic objects
        // themselves.
        EXPECT_EQ(f.app().musicManager().getPlayingId(), c.music);
    }
}

TEST(SurvivalRepickStateTest, PansToTheStreetAfterTheBreakThenChoosesSeeds) {
    for (bool interfaceOn : {false, true}) {
        SCOPED_TRACE(interfaceOn ? "interface on" : "interface off");
        GameConfig config;
        config.hostInterface = interfaceOn;
        PlayFlow f(SURVIVAL, 1, config);
        f.board().mChallenge->mSurvivalStage = 1;
        f.app().mCutsceneTime = 0;
        f.app().stateManager().changeState(HixApp::STATE_SURVIVAL_REPICK);
        auto* repick = f.topAs<SurvivalRepickState>();
        ASSERT_NE(repick, nullptr);
        EXPECT_FALSE(f.board().mShowShovel);
        EXPECT_FALSE(f.board().mSeedBank->mVisible);
        // With the interface on, the state reports the break and holds its clock at 0 through 50
        // updates until the page answers. With it off there is nothing to wait for, and the state
        // is already unpaused.
        if (interfaceOn) {
            EXPECT_EQ(f.game.takeHostCalls(),
                      std::vector<std::string>{"call GameBreak <data><breakpoint>1</breakpoint></data>"});
            f.updateOnly(50);
            EXPECT_TRUE(repick->mPaused);
            EXPECT_EQ(f.app().mCutsceneTime, 0) << "the clock waits for the page";
            f.game.answer("onGameContinue");
        }
        EXPECT_FALSE(repick->mPaused);
        int updates = 0;
        // The cap of 400 updates turns a state that never moves on into a failed check instead of
        // an endless loop.
        while (f.topAs<SurvivalRepickState>() != nullptr && updates < 400) {
            f.updateOnly();
            ++updates;
        }
        // The rounded pan reaches the street before the window ends, and the state moves on then.
        EXPECT_EQ(f.app().mCutsceneTime, 2360);
        EXPECT_EQ(f.board().x, -257);
        EXPECT_EQ(f.top(), &f.chooser);
    }
}

TEST(ZombiesWonStateTest, Timeline) {
    PlayFlow f(ADVENTURE, 3);
    f.app().stateManager().changeState(HixApp::STATE_PLAY_LEVEL);
    f.board().mGameScene = HixApp::SCENE_ZOMBIES_WON;
    f.app().stateManager().changeState(HixApp::STATE_ZOMBIES_WON);
    auto* won = f.topAs<ZombiesWonState>();
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(f.board().mMenuButton->visible);
    EXPECT_EQ(f.app().musicManager().getPlayingId(), &HixMusic::LOSEMUSIC);
    // Up to each clock time in turn: what stands at that moment.
    struct Step {
        int time;
        double boardX;
        bool walking;
        double scale;
    };
    // The pan runs from 1500 to 3500, so half way, at 2500, the board stands at 74 of 148. From
    // 4000 the image's scale is the time past 4000 divided by 1000: 4500 gives 0.5 and 4990 gives
    // 0.99, where it then stays.
    const Step steps[] = {
        {1500, 0, false, 1},  {1510, 0, true, 1},     {2500, 74, true, 1},     {3500, 148, true, 1},
        {4000, 148, true, 0}, {4500, 148, true, 0.5}, {4990, 148, true, 0.99}, {8990, 148, true, 0.99},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        while (f.app().mCutsceneTime < s.time) {
            f.updateOnly();
            const int t = f.app().mCutsceneTime;
            // Checked after every update, not just at the rows: the image may be off by less than
            // 2 from 5000 up to but not including 6000, and must otherwise sit at its place.
            const bool shaking = t >= 5000 && t < 6000;
            EXPECT_LT(std::abs(won->mImageOffsetX), shaking ? 2.0 : 1e-12);
            EXPECT_LT(std::abs(won->mImageOffsetY), shaking ? 2.0 : 1e-12);
        }
        EXPECT_EQ(f.board().x, s.boardX);
        EXPECT_EQ(f.board().mShowZombieWalking, s.walking);
        EXPECT_NEAR(won->mImageScale, s.scale, 1e-9);
        // Compared with the first pointer, so the scene is still the same state object and was not
        // entered again.
        EXPECT_EQ(f.topAs<ZombiesWonState>(), won);
    }
    f.updateOnly();
    EXPECT_NE(f.topAs<DialogState>(), nullptr) << "the dialog at 9000";
}

TEST(ZombiesWonStateTest, PuzzleModeGoesToTheDialogAfterOneUpdate) {
    PlayFlow f(PUZZLE, 1);
    f.board().mGameScene = HixApp::SCENE_ZOMBIES_WON;
    f.app().stateManager().changeState(HixApp::STATE_ZOMBIES_WON);
    // Entry sets the clock one step short of 9000, so the pan and the growing image are skipped
    // and the first update opens the dialog.
    EXPECT_EQ(f.app().mCutsceneTime, 8990);
    f.updateOnly();
    EXPECT_NE(f.topAs<DialogState>(), nullptr);
    EXPECT_EQ(f.board().x, 0) << "no pan";
}

TEST(DialogStateTest, GameOverDialogPerModeAndItsOk) {
    struct Case {
        int mode;
        bool upsell;
        int type;
        double x, y;
        const char* header;
        std::string message;
    };
    // The counts in the messages come from the board: stage 3 gives the puzzle's 3 rounds, while
    // survival gets its 1 flag from stage 0 and wave 11.
    const Case cases[] = {
        {ADVENTURE, false, DialogBox::DIALOG_GAMEOVER, 192, 94, "[GAME_OVER]", ""},
        {PUZZLE, true, DialogBox::DIALOG_RETRY, 66, 94, "[SCARY_POTTER_ENDLESS]",
         "You smashed your way through 3 rounds of vases. Not bad at all!"},
        {SURVIVAL, false, DialogBox::DIALOG_RETRY, 66, 58, "[SURVIVAL_POOL_ENDLESS]",
         "You held the night for 1 flag. The garden thanks you!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameConfig config;
        config.hostInterface = true;
        config.upsell = c.upsell;
        PlayFlow f(c.mode, 1, config);
        f.app().mUpsellOn = c.upsell;
        // Set for every mode first; the survival case puts its own stage in below.
        f.board().mChallenge->mSurvivalStage = 3;
        if (c.mode == SURVIVAL) {
            // One flag of ten waves done, the next wave sent.
            f.board().mChallenge->mSurvivalStage = 0;
            f.board().mCurrentWave = 11;
        }
        f.board().mGameScene = HixApp::SCENE_ZOMBIES_WON;
        f.app().stateManager().changeState(HixApp::STATE_DIALOG_BOX);
        ASSERT_NE(f.app().mDialogBox, nullptr);
        DialogBox& box = *f.app().mDialogBox;
        EXPECT_EQ(box.mDialogType, c.type);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.mHeader, f.app().stringManager().translateString(c.header));
        EXPECT_EQ(box.mMessage, c.message);
        EXPECT_EQ(box.mOkText, f.app().stringManager().translateString("[TRY_AGAIN]"));
        EXPECT_TRUE(f.app().widgetManager().hasWidget(box.mOkButton.get()));
        // The cancel button is not added to the widget manager, so OK is the way out of this
        // dialog.
        EXPECT_FALSE(f.app().widgetManager().hasWidget(box.mCancelButton.get()));

        // The release ends the game and empties mDialogBox, so the box reference must not be used
        // after it.
        box.buttonRelease(DialogBox::Menu_Ok);
        const std::vector<std::string> calls = f.game.takeHostCalls();
        // An ASSERT, because the next two checks index into the list.
        ASSERT_EQ(calls.size(), 2u);
        // rfind with position 0 matches only at the very start, so this checks the prefix and
        // leaves the payload, which can differ by mode, out of it. The score has to be sent before
        // the end of the game.
        EXPECT_EQ(calls[0].rfind("call ScoreSubmit", 0), 0u);
        EXPECT_EQ(calls[1].rfind("call GameEnd", 0), 0u);
        EXPECT_EQ(f.top(), c.upsell ? &f.upsell : &f.menu);
        EXPECT_EQ(f.app().mBoard, nullptr);
        EXPECT_EQ(f.app().mDialogBox, nullptr);
        // Runs the game on for two ticks with the board and the dialog gone.
        f.game.tick(2);
    }
}

} // namespace
} // namespace hix::test
