/*
 * Builds the challenge screen for two game modes and checks where its start window, blank tiles,
 * advert and back button land, then leaves the screen by each of its two exits. The layout test
 * constructs the screen directly on an application whose mode is already set. The exit test enters
 * it through the state manager, with journalling states bound as the main menu and level intro, so
 * that each way out shows up as one journal line. The mode has to be set before the screen exists,
 * because the expected layout depends on it.
 */
#include "games/hix/logic/ChallengeScreen.h"

#include <gtest/gtest.h>

#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/ScreenFixture.h"

namespace hix::test {
namespace {

TEST(ChallengeScreenTest, TilesWindowAndAdvertByMode) {
    struct Case {
        int mode;
        platform::Point window;
        size_t tiles;
        platform::Point first, last;
        platform::Rectangle advert;
    };
    const Case cases[] = {
        {HixApp::GAMEMODE_SCARY_POTTER_ENDLESS, {20, 62}, 19, {128, 62}, {443, 305}, {20, 150, 500, 200}},
        // Survival: places 1 to 9 of two rows of 100 and one more in the middle of the third.
        {HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2,
         {20, 100},
         10,
         {128, 100},
         {233, 300},
         {70, 150, 420, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ScreenFixture game;
        game.app().mGameMode = c.mode;
        ChallengeScreen screen(game.app(), nullptr);
        EXPECT_EQ(screen.mStartButton->getRect().x, c.window.x);
        EXPECT_EQ(screen.mStartButton->getRect().y, c.window.y);
        EXPECT_EQ(screen.mStartButton->width, 80);
        EXPECT_EQ(screen.mStartButton->mUpImage->width(), 80);
        EXPECT_EQ(screen.mStartButton->mUpImage->height(), 81);
        // The up and over pictures need pixel buffers of their own; with a shared one the button
        // would look the same under the pointer.
        EXPECT_NE(screen.mStartButton->mUpImage->data(), screen.mStartButton->mOverImage->data());
        ASSERT_EQ(screen.BlankPlaces().size(), c.tiles);
        EXPECT_EQ(screen.BlankPlaces().front().x, c.first.x);
        EXPECT_EQ(screen.BlankPlaces().front().y, c.first.y);
        EXPECT_EQ(screen.BlankPlaces().back().x, c.last.x);
        EXPECT_EQ(screen.BlankPlaces().back().y, c.last.y);
        // The advert is centred in the mode's bounds.
        const platform::Rectangle& text = screen.mUpsellText.textBounds();
        // Centres are compared with 1 to spare for rounding when sizes are halved: bounds of {20,
        // 150, 500, 200} give the centre (270, 250), and {70, 150, 420, 200} give (280, 250).
        EXPECT_NEAR(text.x + text.width / 2, c.advert.x + c.advert.width / 2, 1);
        EXPECT_NEAR(text.y + text.height / 2, c.advert.y + c.advert.height / 2, 1);
        EXPECT_EQ(screen.mBackToMenuButton->getRect().x, 20);
        EXPECT_EQ(screen.mBackToMenuButton->getRect().y, 360);
        EXPECT_EQ(screen.mBackToMenuButton->width, 75);
    }
}

TEST(ChallengeScreenTest, TheWindowStartsTheModesGameAndBackLeavesWithoutHostCalls) {
    ScreenFixture game(GameConfig{.hostInterface = true});
    std::vector<std::string> journal;
    JournalState menu("MainMenu", &journal);
    JournalState intro("LevelIntro", &journal);
    auto& states = game.app().stateManager();
    states.bindState(HixApp::STATE_MAIN_MENU, &menu);
    states.bindState(HixApp::STATE_LEVEL_INTRO, &intro);
    game.app().mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
    states.changeState(HixApp::STATE_CHALLENGE_SCREEN);
    ASSERT_TRUE(game.app().mChallengeScreen);
    EXPECT_EQ(game.app().widgetManager().focusWidget.get(), game.app().mChallengeScreen.get());
    journal.clear();
    // The point (60, 102) lies near the middle of the 80 x 81 window placed at (20, 62).
    game.click(20 + 40, 62 + 40);
    EXPECT_EQ(journal, std::vector<std::string>{"LevelIntro.onEnter"});
    EXPECT_FALSE(game.app().mChallengeScreen);

    states.changeState(HixApp::STATE_CHALLENGE_SCREEN);
    journal.clear();
    game.app().mChallengeScreen->buttonRelease(ChallengeScreen::BackToMenu);
    EXPECT_EQ(journal, std::vector<std::string>{"MainMenu.onEnter"});
    // Read once at the end, so it covers both exits; the fixture was made with the host interface
    // on.
    EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace hix::test
