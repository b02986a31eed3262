/*
 * Checks the award screen shown after an adventure level: which seed it presents, how it fades in,
 * and how its button leads to the next level. AwardFlow drops the board and enters the award
 * state, after which the tests advance the game with or without drawing and click the button. With
 * the host interface off, the click moves on at once; with it on, the level changes after the host
 * has answered the break call.
 */
#include "games/hix/logic/AwardScreen.h"

#include <gtest/gtest.h>

#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/assets/states/playing/PlayFlow.h"
#include "games/hix/renderables/StringRenderable.h"
#include "games/hix/states/playing/ShowAwardState.h"

namespace hix::test {
namespace {

// The award screen of a finished adventure level, entered as the play state enters it.
struct AwardFlow : PlayFlow {
    explicit AwardFlow(int level, GameConfig config = {})
        : PlayFlow(HixApp::GAMEMODE_ADVENTURE, level, config) {
        // The board goes before the state changes, so the award screen is entered with no level
        // still in play.
        app().mBoard.reset();
        app().stateManager().changeState(HixApp::STATE_SHOWAWARD);
    }
    // Valid while the award state is up. A completed click clears mAwardScreen, so neither this
    // nor buttonShown may be used afterwards.
    AwardScreen& screen() { return *app().mAwardScreen; }
    bool buttonShown() { return app().widgetManager().hasWidget(screen().mStartButton.get()); }
    void clickButton() { game.click(215 + 52, 337 + 14); }
};

// Levels 4 and 9 are the odd rows. Level 4 reports the same seed as level 5 though its prize is
// the shovel, and level 9 reports the same seed as level 10 but shows a paper note.
TEST(AwardScreenTest, TheAwardOfEachLevel) {
    struct Case {
        int level;
        int seed;
        const char* name;
        int cost;
        bool texts;
    };
    const Case cases[] = {
        {1, AwardScreen::SEED_SUNFLOWER, "[SUNFLOWER]", 50, true},
        {2, AwardScreen::SEED_CHERRYBOMB, "[CHERRY_BOMB]", 150, true},
        {3, AwardScreen::SEED_WALLNUT, "[WALL_NUT]", 50, true},
        {4, AwardScreen::SEED_SQUASH, "[SQUASH]", 50, true},
        {5, AwardScreen::SEED_SQUASH, "[SQUASH]", 50, true},
        {6, AwardScreen::SEED_SNOWPEA, "[SNOW_PEA]", 175, true},
        {7, AwardScreen::SEED_CHOMPER, "[CHOMPER]", 150, true},
        {8, AwardScreen::SEED_REPEATER, "[REPEATER]", 200, true},
        {9, AwardScreen::SEED_PUFFSHROOM, "[PUFF_SHROOM]", 0, false},
        {10, AwardScreen::SEED_PUFFSHROOM, "[PUFF_SHROOM]", 0, true},
        {11, AwardScreen::SEED_SUNSHROOM, "[SUN_SHROOM]", 25, true},
        {12, AwardScreen::SEED_FUMESHROOM, "[FUME_SHROOM]", 75, true},
        {13, AwardScreen::SEED_GRAVEBUSTER, "[GRAVE_BUSTER]", 75, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(AwardScreen::GetAwardSeedForLevel(c.level), c.seed);
        EXPECT_EQ(AwardScreen::GetSeedName(c.seed), c.name);
        EXPECT_EQ(AwardScreen::GetCurrentPlantCost(c.seed), c.cost);
        AwardFlow f(c.level);
        // The shovel after level 4 has texts of its own; the note after level 9 has only its title.
        EXPECT_EQ(f.screen().mNameTextRenderable->textImage() != nullptr, c.texts);
        EXPECT_EQ(f.screen().mDescriptionTextRenderable->textImage() != nullptr, c.texts);
        EXPECT_NE(f.screen().mTitleTextRenderable->textImage(), nullptr);
        EXPECT_EQ(f.screen().IsPaperNote(), c.level == 9);
        // A single tick, because the colour check below holds only at the very start of the fade.
        f.game.tick();
        // The first frame is the fade's start, all but opaque: white, black for the note.
        const uint32_t pixel = f.app().screenData().getPixel32(5, 5);
        // Red, green and blue are checked one by one; the alpha byte at shift 24 is left out. Two
        // steps of 255 are allowed for the fade having just begun.
        for (int shift : {0, 8, 16}) {
            const uint32_t channel = (pixel >> shift) & 0xFF;
            if (c.level == 9) {
                EXPECT_LE(channel, 2u);
            } else {
                EXPECT_GE(channel, 253u);
            }
        }
    }
    // A seed with no plant behind it still has a price of 100.
    EXPECT_EQ(AwardScreen::GetCurrentPlantCost(AwardScreen::SEED_NONE), 100);
}

// Pins the exact boundary: after FADE_IN_TIME updates the button is still absent, and one more
// brings it. Counting in updates rather than drawn frames keeps this the same when drawing is
// skipped.
TEST(AwardScreenTest, TheButtonComesAfterTheFadeWhetherOrNotFramesAreDrawn) {
    for (bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        AwardFlow f(1);
        for (int i = 0; i < AwardScreen::FADE_IN_TIME; ++i) {
            drawn ? f.game.tick() : f.updateOnly();
        }
        EXPECT_FALSE(f.buttonShown());
        drawn ? f.game.tick() : f.updateOnly();
        EXPECT_TRUE(f.screen().mFadedIn);
        EXPECT_TRUE(f.buttonShown());
    }
}

TEST(AwardScreenTest, WithTheInterfaceOffTheClickAdvancesAndSavesAtOnce) {
    AwardFlow f(3);
    // The two are raised each by one, apart.
    f.app().mSaveObject[HixApp::SAVE_LEVEL] = 5;
    // One update past the fade, the earliest moment at which the button can be clicked.
    f.updateOnly(AwardScreen::FADE_IN_TIME + 1);
    ASSERT_TRUE(f.buttonShown());
    f.clickButton();
    EXPECT_EQ(f.app().mLevel, 4);
    EXPECT_EQ(f.app().getSaveData()[HixApp::SAVE_LEVEL], 6);
    EXPECT_EQ(f.top(), &f.intro);
    EXPECT_EQ(f.app().mAwardScreen, nullptr);
    // The screen is gone by now; two more ticks show that the next state runs without it.
    f.game.tick(2);
}

TEST(AwardScreenTest, WithTheInterfaceOnTheClickWaitsForTheBreak) {
    GameConfig config;
    config.hostInterface = true;
    AwardFlow f(1, config);
    f.updateOnly(AwardScreen::FADE_IN_TIME + 1);
    f.clickButton();
    // Taking the calls also empties the list, so the check after the second click sees new calls
    // alone.
    EXPECT_EQ(f.game.takeHostCalls(),
              std::vector<std::string>{"call GameBreak <data><breakpoint>1</breakpoint></data>"});
    EXPECT_TRUE(f.screen().mStartButton->disabled);
    f.clickButton();
    EXPECT_TRUE(f.game.takeHostCalls().empty()) << "a second click during the break does nothing";
    EXPECT_EQ(f.app().mLevel, 1);
    EXPECT_NE(f.topAs<ShowAwardState>(), nullptr);
    // The host's answer does what the click did directly in the test before: level and saved level
    // rise, and the intro comes up.
    f.game.answer("onGameContinue");
    EXPECT_EQ(f.app().mLevel, 2);
    EXPECT_EQ(f.app().getSaveData()[HixApp::SAVE_LEVEL], 2);
    EXPECT_EQ(f.top(), &f.intro);
}

} // namespace
} // namespace hix::test
