// The screens that write in the title screen's font, which comes from the main package: with that
// font damaged, each shows what it can, names the part it leaves out and still leads on.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Log.h"

#include "framework/states/CStateManager.h"

#include "games/hix/ScreenFixture.h"
#include "games/hix/logic/AwardScreen.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/resources/HixFonts.h"

namespace hix::test {
namespace {

std::string top(ScreenFixture& game) {
    auto& states = dynamic_cast<framework::CStateManager&>(game.app().stateManager());
    return states.stackedStates().empty() ? "" : states.idOf(states.stackedStates().back());
}

// Changes the state as play does: inside a delivery of the runtime, which logs what it throws.
void enter(ScreenFixture& game, const char* id) {
    game.runtime().queue().post([&game, id] { game.changeState(id); });
    game.runtime().frame(0);
}

// Ticks until done() holds, at most maxTicks; whether it came.
bool until(ScreenFixture& game, const std::function<bool()>& done, int maxTicks = 2000) {
    for (int i = 0; i < maxTicks && !done(); ++i) {
        game.tick();
    }
    return done();
}

// The seed chooser slid in and waiting for the player.
bool chooserReady(ScreenFixture& game) {
    return top(game) == HixApp::STATE_SEEDCHOOSER && game.app().mSeedChooserScreen &&
           game.app().mSeedChooserScreen->mChooseState == SeedChooserScreen::CHOOSE_NORMAL;
}

TEST(DamagedTitleFont, EachScreenShowsWhatItCanNamesWhatIsMissingAndLeadsOn) {
    struct Case {
        const char* screen;
        GameConfig config;
        // The parts left out, each named in a warning.
        std::vector<std::string> parts;
        // Brings the screen up from a fresh game.
        std::function<void(ScreenFixture&)> reach;
        // The player's way on, which leads to `next`.
        std::function<void(ScreenFixture&)> leave;
        const char* next;
    };
    const Case cases[] = {
        // A survival stage after the first: the chooser offers the lawn view, whose caption is in
        // the font; the lawn view's click catcher and the start button lead on.
        {"seed chooser",
         {},
         {"caption on its lawn view button"},
         [](ScreenFixture& game) {
             game.app().mGameMode = HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2;
             game.app().mLevel = 1;
             enter(game, HixApp::STATE_LEVEL_INTRO);
             game.app().mBoard->mChallenge->mSurvivalStage = 1;
             EXPECT_TRUE(until(game, [&] { return chooserReady(game); }));
         },
         [](ScreenFixture& game) {
             game.click(20 + 37, 375 + 9);
             EXPECT_TRUE(until(
                 game, [&] { return top(game) == HixApp::STATE_LAWN_VIEW && game.app().mBoard->x == 0; }));
             game.tick(5);
             game.click(270, 200);
             EXPECT_TRUE(until(game, [&] { return chooserReady(game); })) << "back from the lawn";
             for (int seed = 0; seed < 4; ++seed) {
                 game.click(12 + 50 * seed + 20, 110 + 30);
             }
             game.tick(30);
             game.click(115 + 52, 370 + 14);
         },
         HixApp::STATE_PAN_LEFT},
        {"upsell screen",
         {.upsell = true},
         {"label on its buy button", "label on its return button"},
         [](ScreenFixture& game) { enter(game, HixApp::STATE_UPSELL_SCREEN); },
         [](ScreenFixture& game) { game.click(287 + 76, 358 + 18); },
         HixApp::STATE_MAIN_MENU},
        {"award screen",
         {},
         {"description of its award"},
         [](ScreenFixture& game) {
             game.app().mLevel = 1;
             enter(game, HixApp::STATE_SHOWAWARD);
             game.tick(AwardScreen::FADE_IN_TIME + 1);
         },
         [](ScreenFixture& game) { game.click(215 + 52, 337 + 14); },
         HixApp::STATE_LEVEL_INTRO},
        {"challenge screen",
         {},
         {"label on its window", "label on its back button"},
         [](ScreenFixture& game) {
             game.app().mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
             enter(game, HixApp::STATE_CHALLENGE_SCREEN);
         },
         [](ScreenFixture& game) { game.click(20 + 40, 62 + 40); },
         HixApp::STATE_LEVEL_INTRO},
        // The puzzle's first stage opens with the neighbour's talk; his clicks lead through it.
        {"neighbour's talk",
         {},
         {"words of his lines"},
         [](ScreenFixture& game) {
             game.app().mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
             enter(game, HixApp::STATE_LEVEL_INTRO);
             EXPECT_EQ(top(game), HixApp::STATE_CRAZY_REVA);
         },
         [](ScreenFixture& game) {
             for (int i = 0; i < 20 && top(game) == HixApp::STATE_CRAZY_REVA; ++i) {
                 game.tick(60);
                 game.click(270, 300);
             }
         },
         HixApp::STATE_SLIDE_UI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ScreenFixture game(c.config);
        std::vector<std::string> journal;
        JournalState next("next", &journal);
        game.app().stateManager().bindState(c.next, &next);
        game.damage(HixFonts::FONT_TESKANERUV16);
        platform::log::Capture log;

        c.reach(game);
        game.tick(10);
        for (const std::string& part : c.parts) {
            EXPECT_TRUE(log.contains("[WARN]: The " + std::string(c.screen) + " shows no " + part +
                                     " (font " + HixFonts::FONT_TESKANERUV16 + "): "))
                << part;
        }
        c.leave(game);
        EXPECT_TRUE(until(game, [&] { return !journal.empty(); })) << "the way on leads nowhere";
        EXPECT_EQ(journal, std::vector<std::string>{"next.onEnter"});
        // The font's own failure is its manager's one error line.
        for (const std::string& line : log.lines()) {
            EXPECT_TRUE(line.find("[ERROR]") == std::string::npos ||
                        line.starts_with(std::string("[ERROR]: Unable to load resource '") +
                                         HixFonts::FONT_TESKANERUV16 + "'"))
                << line;
        }
    }
}

} // namespace
} // namespace hix::test
