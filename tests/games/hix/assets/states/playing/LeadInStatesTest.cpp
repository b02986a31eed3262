// A level's lead-in: the chain of cut-scenes per mode and level, their timings, and the seed
// chooser's choices.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/ScreenFixture.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/UI/DialogBox.h"

namespace hix::test {
namespace {

// Runs a level's lead-in on a real state stack. The two ends are bound to journal states, whose
// updates counters tell chain() that the run has arrived.
class LeadInTest : public ::testing::Test {
protected:
    LeadInTest() {
        auto& states = game.app().stateManager();
        // The ends of the lead-in stand for themselves.
        states.bindState(HixApp::STATE_START_LEVEL, &start);
        states.bindState(HixApp::STATE_CRAZY_REVA, &talk);
    }

    std::string top() {
        // The cast to a reference throws if the manager is of another type; an empty stack gives
        // an empty id.
        auto& states = dynamic_cast<framework::CStateManager&>(game.app().stateManager());
        return states.stackedStates().empty() ? "" : states.idOf(states.stackedStates().back());
    }

    // Enters the intro for the mode and level and notes every state the chain passes through,
    // ticking until it stops at one of the ends or a state that waits for the player.
    std::vector<std::string> chain(int32_t mode, int32_t level, const std::string& stopAt = "") {
        // Mode and level have to be set before the state change, because the intro chooses its way
        // on entry and may pass on at once.
        HixApp& app = game.app();
        app.mGameMode = mode;
        app.mLevel = level;
        std::vector<std::string> seen;
        // Only a change of id is noted, so a state lasting hundreds of ticks is listed once, while
        // one returned to later would be listed again.
        auto note = [&] {
            const std::string id = top();
            if (seen.empty() || seen.back() != id) {
                seen.push_back(id);
            }
        };
        game.changeState(HixApp::STATE_LEVEL_INTRO);
        note();
        // The counters are not reset here. A caller that runs a second chain must zero them first,
        // or the loop ends before its first tick.
        for (int i = 0; i < 2000 && start.updates == 0 && talk.updates == 0; ++i) {
            // A state that waits for the player never reaches an end by itself; without stopAt the
            // run would go on to the limit of 2000 ticks.
            if (!stopAt.empty() && top() == stopAt) {
                break;
            }
            game.tick();
            note();
        }
        return seen;
    }

    // Ticks until the top state changes; the number of ticks it took.
    int ticksInState() {
        // The tick that changes the state is counted too. A result of 2000 means that the state
        // never changed.
        const std::string id = top();
        int n = 0;
        while (top() == id && n < 2000) {
            game.tick();
            ++n;
        }
        return n;
    }

    ScreenFixture game;
    JournalState start{"StartLevel", nullptr};
    JournalState talk{"CrazyReva", nullptr};
};

TEST_F(LeadInTest, TheChainOfCutScenesByModeAndLevel) {
    const std::vector<std::string> sod = {"LevelIntro", "PanRight",      "PanLeft",   "SodRoll",
                                          "SlideUI",    "ReadySetStart", "StartLevel"};
    struct Case {
        int32_t mode;
        int32_t level;
        std::vector<std::string> states;
    };
    // The last two rows have the same mode and level on purpose: the first run goes to the talk
    // and the second straight to the start. That works only because all rows share one game, so
    // their order matters.
    const Case cases[] = {
        {HixApp::GAMEMODE_ADVENTURE,
         1,
         {"LevelIntro", "PanRight", "PanLeft", "SodRoll", "SlideUI", "StartLevel"}},
        {HixApp::GAMEMODE_ADVENTURE, 3, sod},
        {HixApp::GAMEMODE_ADVENTURE, 5, {"CrazyReva"}},
        {HixApp::GAMEMODE_ADVENTURE, 11, {"CrazyReva"}},
        {HixApp::GAMEMODE_ADVENTURE, 8, {"LevelIntro", "PanRight", "SeedChooser"}},
        {HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 3, {"LevelIntro", "PanRight", "SeedChooser"}},
        {HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 3, {"CrazyReva"}},
        {HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, 3, {"StartLevel"}},
    };
    for (const Case& c : cases) {
        start.updates = 0;
        talk.updates = 0;
        std::vector<std::string> seen = chain(c.mode, c.level, "SeedChooser");
        // The intro's entry passes on at once, so the first state noted is the one it changed to
        // when it is an end of the chain.
        if (seen.front() != "LevelIntro") {
            seen.insert(seen.begin(), "LevelIntro");
        }
        std::vector<std::string> expected = c.states;
        if (expected.front() != "LevelIntro") {
            expected.insert(expected.begin(), "LevelIntro");
        }
        EXPECT_EQ(seen, expected) << c.mode << ":" << c.level;
    }
}

TEST_F(LeadInTest, PansEndWhenTheRoundedPositionArrives) {
    HixApp& app = game.app();
    app.mGameMode = HixApp::GAMEMODE_ADVENTURE;
    app.mLevel = 3;
    game.changeState(HixApp::STATE_LEVEL_INTRO);
    ASSERT_EQ(top(), "PanRight");
    EXPECT_EQ(app.mBoard->x, 148);
    // Each tick adds 10 to the clock: 334 ticks make 3340 and, for the left pan below, 186 make
    // 1860. The counts are exact, so a pan that ends one tick early or late fails here.
    EXPECT_EQ(ticksInState(), 334) << "the right pan changes state at clock 3340";
    ASSERT_EQ(top(), "PanLeft");
    EXPECT_EQ(app.mBoard->x, -257);
    EXPECT_EQ(ticksInState(), 186) << "the left pan reaches 0 at clock 1860";
    EXPECT_EQ(app.mBoard->x, 0);
    ASSERT_EQ(top(), "SodRoll");
    // The sod state is still entered on a level without sod and passes on with its first tick.
    EXPECT_EQ(ticksInState(), 1) << "no sod on level 3";
    ASSERT_EQ(top(), "SlideUI");
    EXPECT_EQ(ticksInState(), 140);
    // Level 3 mows rows 1 to 3; its outer rows are bare.
    for (int row = 1; row <= 3; ++row) {
        // The mowers and the seed bank are read right after the 140 ticks of SlideUI, so these are
        // the positions where the slide leaves them.
        LawnMower* mower = app.mBoard->FindLawnMowerInRow(row);
        ASSERT_NE(mower, nullptr);
        EXPECT_TRUE(mower->mVisible);
        EXPECT_EQ(mower->mPosX, -25);
    }
    EXPECT_EQ(app.mBoard->mSeedBank->mY, 0);
    ASSERT_EQ(top(), "ReadySetStart");
    EXPECT_EQ(ticksInState(), 201);
}

TEST_F(LeadInTest, TheSodRollsOnTheFirstLevelsOnly) {
    HixApp& app = game.app();
    app.mGameMode = HixApp::GAMEMODE_ADVENTURE;
    app.mLevel = 2;
    game.changeState(HixApp::STATE_LEVEL_INTRO);
    EXPECT_EQ(app.mBoard->mSodPosition, 0);
    while (top() != "SodRoll") {
        game.tick();
    }
    // 250 ticks of 10 bring the clock to 2500, one tick short of the end: the sod stands at 995,
    // and the next tick both completes it at 1000 and changes the state.
    for (int i = 0; i < 250; ++i) {
        game.tick();
    }
    EXPECT_EQ(app.mBoard->mSodPosition, 995) << "clock 2500";
    game.tick();
    EXPECT_EQ(app.mBoard->mSodPosition, 1000);
    EXPECT_EQ(top(), "SlideUI");
}

// A seed chooser of level 8 slid in and ready for the player.
class ChooserTest : public LeadInTest {
protected:
    // Runs the lead-in up to the chooser, then ticks 80 more so that it has finished sliding in.
    // The chooser belongs to the app, so the reference is good only until the app replaces it for
    // another level.
    SeedChooserScreen& open(int32_t level = 8) {
        chain(HixApp::GAMEMODE_ADVENTURE, level, "SeedChooser");
        for (int i = 0; i < 80; ++i) {
            game.tick();
        }
        SeedChooserScreen& chooser = *game.app().mSeedChooserScreen;
        EXPECT_EQ(chooser.mChooseState, SeedChooserScreen::CHOOSE_NORMAL);
        EXPECT_EQ(chooser.y, 0);
        return chooser;
    }
    // Seed i's place in the grid, on the screen.
    void pick(int32_t seed) { game.click(12 + 50 * (seed % 6) + 20, 110 + 65 * (seed / 6) + 30); }
};

TEST_F(ChooserTest, OffersTheLevelsSeedsAndFillsTheBank) {
    SeedChooserScreen& chooser = open();
    const int offered[] = {0, 1, 2, 3, 4, 5, 6};
    for (int seed : offered) {
        EXPECT_TRUE(chooser.HasSeedType(seed));
    }
    EXPECT_FALSE(chooser.HasSeedType(7));
    EXPECT_TRUE(chooser.mStartButton->disabled);
    for (int seed : {0, 1, 2, 3, 4, 5}) {
        pick(seed);
    }
    // A seed counts as soon as it is clicked, before it lands. The slots are looked up only after
    // the 30 ticks that let the flights finish.
    EXPECT_EQ(chooser.mSeedsInBank, 6);
    EXPECT_FALSE(chooser.mStartButton->disabled) << "enabled with the last seed still in flight";
    pick(6);
    EXPECT_EQ(chooser.mSeedsInBank, 6) << "a full bank takes no more";
    for (int i = 0; i < 30; ++i) {
        game.tick();
    }
    EXPECT_EQ(chooser.FindSeedInBank(5), 5);

    // Taking the first seed back closes the row up.
    game.click(74 + 20, 6 + 30);
    EXPECT_EQ(chooser.mSeedsInBank, 5);
    EXPECT_TRUE(chooser.mStartButton->disabled);
    for (int i = 0; i < 30; ++i) {
        game.tick();
    }
    // FindSeedInBank takes a slot and gives the seed in it. With seed 0 gone, seeds 1 to 5 each
    // move down a slot, which leaves the last slot empty.
    EXPECT_EQ(chooser.FindSeedInBank(0), 1);
    EXPECT_EQ(chooser.FindSeedInBank(4), 5);
    EXPECT_EQ(chooser.FindSeedInBank(5), Board::SEED_NONE);
}

TEST_F(ChooserTest, StartingLandsEveryFlightBeforeTheChecks) {
    SeedChooserScreen& chooser = open();
    // Seeds take slots in the order they are picked: the cherry bomb (2) gets slot 1, the wall-nut
    // (3) slot 2 and the sunflower (1), picked last, slot 5.
    for (int seed : {0, 2, 3, 4, 5, 1}) {
        pick(seed);
    }
    // The sunflower is still flying when the start is pressed: it lands first and counts.
    chooser.OnStartButton();
    EXPECT_EQ(chooser.mChooseState, SeedChooserScreen::CHOOSE_LEAVE);
    const SeedBank& bank = *game.app().mBoard->mSeedBank;
    EXPECT_EQ(bank.mSeedPackets[5]->mPacketType, Board::SEED_SUNFLOWER);
    EXPECT_EQ(bank.mSeedPackets[1]->mPacketType, Board::SEED_CHERRYBOMB);
    // Recharge times are already set when the chooser leaves, and they differ by seed, while the
    // packet in slot 0 can be used at once.
    EXPECT_EQ(bank.mSeedPackets[1]->mRefreshTime, 5000);
    EXPECT_EQ(bank.mSeedPackets[2]->mRefreshTime, 2000) << "the wall-nut starts its 2000 ticks";
    EXPECT_TRUE(bank.mSeedPackets[0]->mActive);
}

TEST_F(ChooserTest, ABankWithoutSunWarnsAndTheWarningCanBeAccepted) {
    SeedChooserScreen& chooser = open();
    // Seed 1, the sunflower, is left out, and the chomper (6) takes the last slot.
    for (int seed : {0, 2, 3, 4, 5, 6}) {
        pick(seed);
    }
    chooser.OnStartButton();
    EXPECT_EQ(chooser.mChooseState, SeedChooserScreen::CHOOSE_NORMAL);
    EXPECT_TRUE(chooser.mDialogBox->visible);
    EXPECT_EQ(chooser.mDialogBox->mDialogType, DialogBox::DIALOG_REPICK);
    EXPECT_TRUE(chooser.mStartButton->disabled);
    // Clicks on the seeds wait while the warning is open.
    game.click(74 + 20, 6 + 30);
    EXPECT_EQ(chooser.mSeedsInBank, 6);
    // Accepting goes on with the bank as it is, without repeating the sun check.
    chooser.RepickAccepted();
    EXPECT_EQ(chooser.mChooseState, SeedChooserScreen::CHOOSE_LEAVE);
    EXPECT_FALSE(chooser.mDialogBox->visible);
    EXPECT_EQ(game.app().mBoard->mSeedBank->mSeedPackets[5]->mPacketType, Board::SEED_CHOMPER);
    for (int i = 0; i < 60 && top() == "SeedChooser"; ++i) {
        game.tick();
    }
    EXPECT_EQ(top(), "PanLeft");
    // Leaving hides the chooser but does not destroy it, so the reference from open() can still be
    // read here.
    EXPECT_FALSE(chooser.visible);
}

// The level cheats start the next level's intro while the chooser is up: that level gets a chooser
// of its own, in the widget tree and answering clicks, not the one made for the dropped lawn.
TEST_F(ChooserTest, ALevelCheatWhileChoosingGivesTheNextLevelItsOwnChooser) {
    HixApp& app = game.app();
    open();
    // A weak pointer, so that the test itself does not keep the old chooser alive and expired()
    // can tell whether the app let go of it.
    std::weak_ptr<SeedChooserScreen> old = app.mSeedChooserScreen;
    // One seed is picked so that the empty bank checked later proves a new chooser and not just an
    // untouched one.
    pick(0);
    app.mBoard->nextLevelCheat();
    ASSERT_EQ(app.mLevel, 9);
    for (int i = 0; i < 2000 && top() != "SeedChooser"; ++i) {
        game.tick();
    }
    ASSERT_EQ(top(), "SeedChooser");
    for (int i = 0; i < 80; ++i) {
        game.tick();
    }
    EXPECT_TRUE(old.expired()) << "the old lawn's chooser is dropped";
    SeedChooserScreen& chooser = *app.mSeedChooserScreen;
    EXPECT_EQ(chooser.mBoard, app.mBoard.get());
    EXPECT_EQ(chooser.mChooseState, SeedChooserScreen::CHOOSE_NORMAL);
    EXPECT_EQ(chooser.mSeedsInBank, 0);
    // The start button and the dialog are looked up in the widget manager in their own right, so
    // finding the chooser there would not be enough.
    for (framework::CWidget* widget : {static_cast<framework::CWidget*>(&chooser),
                                       static_cast<framework::CWidget*>(chooser.mStartButton.get()),
                                       static_cast<framework::CWidget*>(chooser.mDialogBox.get())}) {
        EXPECT_TRUE(app.widgetManager().hasWidget(widget));
    }
    for (int seed : {0, 1, 2, 3, 4, 5}) {
        pick(seed);
    }
    EXPECT_EQ(chooser.mSeedsInBank, 6);
    for (int i = 0; i < 30; ++i) {
        game.tick();
    }
    // A click on the start button's place, not a call to OnStartButton, so the way through the
    // widget tree is tested as well.
    game.click(115 + 52, 370 + 14);
    for (int i = 0; i < 60 && top() == "SeedChooser"; ++i) {
        game.tick();
    }
    EXPECT_EQ(top(), "PanLeft");
}

// The advert's text stands centred in its box (27, 240, 270 x 130) on the advert panel.
TEST_F(ChooserTest, TheAdvertTextIsCentredInItsBox) {
    SeedChooserScreen& chooser = open(14);
    HixApp& app = game.app();
    // Each picture starts from the same black 540 x 405 bitmap, so two choosers that draw alike
    // give equal pixels.
    auto picture = [](SeedChooserScreen& screen) {
        platform::Bitmap pixels(540, 405, false, 0xFF000000);
        framework::Graphics2D g(pixels);
        screen.draw(g);
        return pixels;
    };
    const platform::Bitmap withText = picture(chooser);
    // The same chooser without the advert's words: what differs is the text.
    app.stringManager().parseStrings("[SEEDCHOOSER_UPSELL_MESSAGE]\n \n");
    // Built only after the string has been replaced, and on the same board, so that the advert's
    // words are the only thing meant to differ.
    SeedChooserScreen blank(&app, app.mBoard.get());
    const platform::Bitmap withoutText = picture(blank);
    // The box starts inside out. If no pixel differs, left stays 540 and right 0, and the
    // assertion below fails before any position is compared. Right and bottom lie one past the
    // last differing pixel, so text filling the advert's box would end at 297.
    int left = 540, top = 405, right = 0, bottom = 0;
    for (int y = 0; y < 405; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (withText.getPixel32(x, y) != withoutText.getPixel32(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    ASSERT_LT(left, right) << "the advert shows its text on level 14";
    EXPECT_GE(left, 27);
    EXPECT_LE(right, 27 + 270);
    // The centre to hit is x = 27 + 135 = 162 and y = 240 + 65 = 305, give or take 3 pixels.
    EXPECT_NEAR((left + right) / 2.0, 27 + 270 / 2.0, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 240 + 130 / 2.0, 3);
}

TEST_F(ChooserTest, LevelElevenWantsAPuffShroomFirst) {
    game.app().mLevel = 11;
    SeedChooserScreen& chooser = open(12);
    // Entering level 11 itself ends in the neighbour's talk, so the chooser is opened by way of
    // level 12 and the board is given level 11 before start is pressed.
    game.app().mBoard->mLevel = 11;
    for (int seed : {0, 2, 3, 4, 5, 6}) {
        pick(seed);
    }
    chooser.OnStartButton();
    // The bank lacks the sunflower as well, so this also shows that the puff-shroom warning comes
    // before the one about sun.
    EXPECT_EQ(chooser.mDialogBox->mMessage,
              game.app().stringManager().translateString("[SEED_CHOOSER_PUFFSHROOM_WARNING]"));
    // Refusing only closes the dialog: the start button works again and the player goes on
    // choosing.
    chooser.RepickRefused();
    EXPECT_FALSE(chooser.mDialogBox->visible);
    EXPECT_FALSE(chooser.mStartButton->disabled);
    EXPECT_EQ(chooser.mChooseState, SeedChooserScreen::CHOOSE_NORMAL);
}

} // namespace
} // namespace hix::test
