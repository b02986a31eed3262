/*
 * Plays the neighbour's talk with clicks and ticks and checks four things: how cues in a line
 * choose track, sound and state, which lines a mode and level run through, the shovel lesson
 * inside the bowling talk, and the text helpers. TalkFlow enters the talk in its constructor and
 * keeps a raw pointer to it, so the tests drive the game through the fixture and read the state's
 * fields directly. The states that follow a talk are PlayFlow's journal states, compared by
 * address.
 */
#include "games/hix/states/playing/CrazyRevaState.h"

#include <gtest/gtest.h>

#include "framework/resources/foley/FoleyType.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/widgets/ui/CButtonWidget.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/assets/states/playing/PlayFlow.h"
#include "games/hix/logic/Challenge.h"

namespace hix::test {
namespace {

constexpr int ADVENTURE = HixApp::GAMEMODE_ADVENTURE;
constexpr int PUZZLE = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;

// The neighbour's talk of a mode and level, entered as the level intro or the play state enters it.
struct TalkFlow : PlayFlow {
    // PlayFlow sets up the mode and level before the body enters the talk. If some other state
    // ends up on top, reva is null, so each test asserts on it before using it.
    TalkFlow(int mode, int level, GameConfig config = {}) : PlayFlow(mode, level, config) {
        app().stateManager().changeState(HixApp::STATE_CRAZY_REVA);
        reva = topAs<CrazyRevaState>();
    }
    void click() { game.click(270, 300); }
    // The sum runs over every variation of the type, so the count does not depend on which of them
    // was started.
    int playing(const framework::FoleyType& type) {
        int count = 0;
        for (const std::string& id : type.variations()) {
            count += app().soundManager().getNumPlaying(id);
        }
        return count;
    }
    // Clicks until the line is none, noting each line shown.
    std::vector<int> clickThrough() {
        // The line already showing goes in first, so a talk of 3000 to 3002 gives 3000, 3001,
        // 3002, -1. Should the line never reach -1, the loop stops after 20 clicks and the
        // comparison fails instead of hanging.
        std::vector<int> lines{reva->mCrazyRevaMessageIndex};
        for (int i = 0; i < 20 && reva->mCrazyRevaMessageIndex != -1; ++i) {
            game.tick();
            click();
            lines.push_back(reva->mCrazyRevaMessageIndex);
        }
        return lines;
    }
    // Ticks until the state has changed.
    void untilGone() {
        // reva is not reset when the state goes, so the tests read nothing through it after this
        // call.
        for (int i = 0; i < 1000 && topAs<CrazyRevaState>() != nullptr; ++i) {
            game.tick();
        }
    }
    CrazyRevaState* reva = nullptr;
};

// Both ends are included and -1 closes the list, as in clickThrough: Range(201, 207) has eight
// entries.
std::vector<int> Range(int first, int last) {
    std::vector<int> lines;
    for (int n = first; n <= last; ++n) {
        lines.push_back(n);
    }
    lines.push_back(-1);
    return lines;
}

TEST(CrazyRevaStateTest, EachCueChoosesTheAnimationAndSoundAndIsNotShown) {
    struct Case {
        std::string line;
        const char* track;
        const framework::FoleyType* sound;
        int state;
        std::string shown;
    };
    // These lengths sit on both sides of each limit: up to 22 is small talk, 23 to 51 medium, and
    // 52 the long track.
    const std::string l22(22, 'a');
    const std::string l23(23, 'a');
    const std::string l51(51, 'a');
    const std::string l52(52, 'a');
    // Two-byte characters count one each.
    std::string wide;
    // 22 of these take 44 bytes, which would fall in the medium range if bytes were counted.
    for (int i = 0; i < 22; ++i) {
        wide += "\xC3\xA9";
    }
    // Cues outweigh length: the 52-letter line with {SCREAM} expects the small talk track. Cues
    // are not counted either: 22 letters plus the 17 of {MOUTH_BIG_SMILE} stay small talk. The
    // wall-nut row must stay last, because the checks after the loop start from the wall-nut it
    // leaves in his hand.
    const Case cases[] = {
        {l22, "anim_smalltalk", &HixFoleyType::RIDARIDOZSHORT, CrazyRevaState::CRAZY_REVA_TALKING, l22},
        {l23, "anim_mediumtalk", &HixFoleyType::RIDARIDOZLONG, CrazyRevaState::CRAZY_REVA_TALKING, l23},
        {l51, "anim_mediumtalk", &HixFoleyType::RIDARIDOZLONG, CrazyRevaState::CRAZY_REVA_TALKING, l51},
        {l52, "anim_blahblah", &HixFoleyType::RIDARIDOZEXTRALONG, CrazyRevaState::CRAZY_REVA_TALKING, l52},
        {l22 + "{MOUTH_BIG_SMILE}", "anim_smalltalk", &HixFoleyType::RIDARIDOZSHORT,
         CrazyRevaState::CRAZY_REVA_TALKING, l22},
        {wide, "anim_smalltalk", &HixFoleyType::RIDARIDOZSHORT, CrazyRevaState::CRAZY_REVA_TALKING, wide},
        {"{SHAKE}Strike!{MOUTH_BIG_SMILE}", "anim_crazy", &HixFoleyType::RIDARIDOZCRAZY,
         CrazyRevaState::CRAZY_REVA_TALKING, "Strike!"},
        {l52 + "{MOUTH_SMALL_OH}{SCREAM}", "anim_smalltalk", &HixFoleyType::RIDARIDOZSCREAM,
         CrazyRevaState::CRAZY_REVA_TALKING, l52},
        {"{SHOW_WALLNUT}Take it", "anim_talk_handing", &HixFoleyType::RIDARIDOZSCREAM2,
         CrazyRevaState::CRAZY_REVA_HANDING_TALKING, "Take it"},
    };
    TalkFlow f(PUZZLE, 1);
    ASSERT_NE(f.reva, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        f.game.tick(12);
        f.reva->CrazyRevaTalkMessage(c.line);
        ASSERT_TRUE(f.reva->mCrazyRevaReanim->currentTrack());
        EXPECT_EQ(*f.reva->mCrazyRevaReanim->currentTrack(), c.track);
        EXPECT_EQ(f.reva->mCrazyRevaReanim->animRate(), 12);
        EXPECT_EQ(f.reva->mCrazyRevaState, c.state);
        EXPECT_EQ(f.reva->mCrazyRevaMessageText, c.shown);
        EXPECT_EQ(f.playing(*c.sound), 1);
    }
    // The wall-nut in his hand goes with the next line; the hammer changes nothing and is silent.
    ASSERT_NE(f.reva->mWallnutReanim, nullptr);
    EXPECT_FALSE(f.reva->mWallnutReanim->mIsDead);
    f.game.tick(12);
    f.reva->CrazyRevaTalkMessage("{SHOW_HAMMER}Bonk");
    EXPECT_TRUE(f.reva->mWallnutReanim->mIsDead);
    EXPECT_EQ(*f.reva->mCrazyRevaReanim->currentTrack(), "anim_talk_handing");
    EXPECT_EQ(f.reva->mCrazyRevaState, CrazyRevaState::CRAZY_REVA_HANDING_TALKING);
    EXPECT_EQ(f.reva->mCrazyRevaMessageText, "Bonk");
    EXPECT_EQ(f.playing(HixFoleyType::RIDARIDOZSCREAM2), 0) << "a line stops the sounds before it";
}

TEST(CrazyRevaStateTest, EachTalkRunsItsLinesAndLeadsOn) {
    struct Case {
        int mode;
        int level;
        bool upsell;
        int first;
        int last;
        // A pointer to member, because each case builds its own TalkFlow in the loop and the state
        // to expect does not exist before that.
        JournalState PlayFlow::*next;
        // Null skips the music check.
        const framework::MusicId* music;
    };
    const Case cases[] = {
        {PUZZLE, 1, false, 3000, 3002, &PlayFlow::slideUI, &HixMusic::VAZIZERUV},
        {ADVENTURE, 11, false, 201, 207, &PlayFlow::panRight, &HixMusic::CHOOSE_YOUR_SEEDS},
        {ADVENTURE, 14, false, 3300, 3302, &PlayFlow::menu, nullptr},
        {ADVENTURE, 14, true, 3300, 3302, &PlayFlow::upsell, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " upsell " << c.upsell);
        TalkFlow f(c.mode, c.level);
        // The flag is set after the talk was entered, so the choice between menu and upsell has to
        // see it when the talk ends.
        f.app().mUpsellOn = c.upsell;
        ASSERT_NE(f.reva, nullptr);
        EXPECT_EQ(f.board().mGameScene, HixApp::SCENE_CRAZY_REVA);
        EXPECT_EQ(f.board().x, c.level == 11 ? HixApp::BOARD_OFFSET : 0);
        // Level 11 expects him 148 further left than the puzzle's -15, while its board is shifted
        // by BOARD_OFFSET.
        EXPECT_EQ(f.reva->mCrazyRevaReanim->x(), c.level == 14 ? 10 : (c.level == 11 ? -163 : -15));
        // The first click comes during the entrance and shows the next line at once.
        EXPECT_EQ(f.clickThrough(), Range(c.first, c.last));
        // The line is already -1, but the state stays up until he has left, so reva can still be
        // read.
        EXPECT_EQ(f.reva->mCrazyRevaState, CrazyRevaState::CRAZY_REVA_LEAVING);
        f.click();
        EXPECT_EQ(f.reva->mCrazyRevaMessageIndex, -1) << "clicks while he leaves do nothing";
        f.untilGone();
        EXPECT_EQ(f.top(), &(f.*c.next));
        if (c.music) {
            f.game.tick(60);
            EXPECT_EQ(f.app().musicManager().getPlayingId(), c.music);
        }
        EXPECT_EQ(f.board().mGameScene, HixApp::SCENE_LEVEL_INTRO);
    }
}

// The talk has two parts, 2400 to 2406 and 2410 to 2415, joined by mTutorialState: the end of the
// first part sets it to pickup, and the second part waits for completed. Here a line of -1 means a
// pause, whereas in the other talks it means he is leaving.
TEST(CrazyRevaStateTest, TheBowlingTalkHasTheShovelLessonBetweenItsParts) {
    TalkFlow f(ADVENTURE, 5);
    ASSERT_NE(f.reva, nullptr);
    EXPECT_TRUE(f.board().mShowShovel);
    EXPECT_EQ(f.clickThrough(), Range(2400, 2406));
    EXPECT_EQ(f.board().mTutorialState, Board::TUTORIAL_SHOVEL_PICKUP);
    EXPECT_FALSE(f.reva->mIsCrazyRevaShowing);
    EXPECT_FALSE(f.app().widgetManager().hasWidget(f.reva->theButton.get())) << "the lawn takes the clicks";
    f.game.tick(300);
    EXPECT_EQ(f.reva->mCrazyRevaMessageIndex, -1) << "he waits while the lesson runs";
    EXPECT_NE(f.topAs<CrazyRevaState>(), nullptr);

    // Setting the field stands for finishing the lesson; the talk notices it on its next tick,
    // with no click needed.
    f.board().mTutorialState = Board::TUTORIAL_SHOVEL_COMPLETED;
    f.game.tick();
    EXPECT_EQ(f.reva->mCrazyRevaMessageIndex, 2410);
    EXPECT_TRUE(f.app().widgetManager().hasWidget(f.reva->theButton.get()));
    EXPECT_FALSE(f.board().mChallenge->mShowBowlingLine);
    f.game.tick();
    f.click();
    EXPECT_EQ(f.reva->mCrazyRevaMessageIndex, 2411);
    // The bowling line appears with 2411, not as soon as the second part opens with 2410.
    EXPECT_TRUE(f.board().mChallenge->mShowBowlingLine);
    for (int n = 2412; n <= 2415; ++n) {
        f.game.tick();
        f.click();
        EXPECT_EQ(f.reva->mCrazyRevaMessageIndex, n);
        if (n == 2412) {
            EXPECT_NE(f.reva->mWallnutReanim, nullptr);
            EXPECT_FALSE(f.reva->mWallnutReanim->mIsDead);
        }
    }
    // 2415 is the last line. With the lesson done, this click makes him leave for good instead of
    // waiting again.
    f.click();
    EXPECT_EQ(f.reva->mCrazyRevaMessageIndex, -1);
    f.untilGone();
    EXPECT_EQ(f.top(), &f.slideUI);
    EXPECT_EQ(f.board().mGameScene, HixApp::SCENE_LEVEL_INTRO);
}

TEST(CrazyRevaStateTest, TheVisibleLengthCountsCharactersOutsideBraces) {
    EXPECT_EQ(CrazyRevaState::VisibleLength("ab{CODE}c"), 3);
    EXPECT_EQ(CrazyRevaState::VisibleLength("{A}{B}"), 0);
    // One three-byte character, a space and a letter: five bytes, three characters.
    EXPECT_EQ(CrazyRevaState::VisibleLength("\xE2\x82\xAC x"), 3);
    // The lookup keeps the cues in the text; CrazyRevaTalkMessage is what takes them out of the
    // line shown.
    EXPECT_EQ(CrazyRevaState::LookUpCrazyRevaText("[CRAZY_REVA_2406]"),
              "Dig them all up, quick!{MOUTH_SMALL_OH}{SCREAM}");
    EXPECT_EQ(CrazyRevaState::LookUpCrazyRevaText("[CRAZY_REVA_3000]"), "");
}

} // namespace
} // namespace hix::test
