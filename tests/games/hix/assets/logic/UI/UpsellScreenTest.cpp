/*
 * Opens the upsell screen through the state manager and checks what each way out leaves behind:
 * calls to the host page, opened links, the state entered next and whether the screen object is
 * gone. A ScreenFixture gives every case its own application and also plays the page, whose
 * answers a test sends by hand. Where the next state matters, a stub that writes into a journal is
 * bound in place of the real one before the screen is opened. The last test checks the link filter
 * by itself.
 */
#include "games/hix/logic/UI/UpsellScreen.h"

#include <gtest/gtest.h>

#include "framework/resources/images/ImageManager.h"
#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HostGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/ScreenFixture.h"
#include "games/hix/logic/UI/UpsellLink.h"
#include "games/hix/resources/HixImages.h"

namespace hix::test {
namespace {

// Names the stacked states in the manager's own order. A state that is not a JournalState counts
// as "real", so a test can tell its stubs from the game's states.
std::vector<std::string> stackOf(ScreenFixture& game) {
    std::vector<std::string> names;
    for (framework::IState* state :
         dynamic_cast<framework::CStateManager&>(game.app().stateManager()).stackedStates()) {
        names.push_back(dynamic_cast<JournalState*>(state) ? "journal" : "real");
    }
    return names;
}

TEST(UpsellScreenTest, ThePictureFollowsTheGameModeAndTheButtonsTheirPlaces) {
    struct Case {
        int mode;
        int type;
        const char* picture;
    };
    for (const Case& c : {Case{0, UpsellScreen::ADVENTURE, HixImages::IMAGE_UPSELL1},
                          Case{1, UpsellScreen::SURVIVAL, HixImages::IMAGE_UPSELL3},
                          Case{2, UpsellScreen::PUZZLE, HixImages::IMAGE_UPSELL4}}) {
        SCOPED_TRACE(c.mode);
        ScreenFixture game(GameConfig{.upsell = true});
        // The mode is set before the state is entered, so that the screen opened there already
        // sees it.
        game.app().mGameMode = c.mode;
        game.changeState(HixApp::STATE_UPSELL_SCREEN);
        UpsellScreen& screen = *game.app().mUpsellScreen;
        EXPECT_EQ(screen.mType, c.type);
        auto expected = game.app().imageManager().getImageInst(c.picture);
        EXPECT_EQ(screen.mBackgroundImage->data(), expected->data());
        EXPECT_EQ(screen.mUpsellButton->getRect().x, 99);
        EXPECT_EQ(screen.mUpsellButton->getRect().y, 358);
        EXPECT_EQ(screen.mUpsellButton->width, 153);
        EXPECT_EQ(screen.mBackToGameButton->getRect().x, 287);
        EXPECT_EQ(screen.mBackToGameButton->width, 152);
        EXPECT_EQ(screen.mBackToGameButton->height, 37);
        auto& widgets = game.app().widgetManager();
        // The screen itself holds the focus, while its button is registered with the manager as a
        // widget of its own.
        EXPECT_EQ(widgets.focusWidget.get(), &screen);
        EXPECT_TRUE(widgets.hasWidget(screen.mUpsellButton.get()));
        game.changeState(HixApp::STATE_MAIN_MENU);
        EXPECT_FALSE(game.app().mUpsellScreen);
    }
}

// Every route into and out of the upsell screen, with the page's interface on and off: what the
// page hears, which links open and where the game goes.
TEST(UpsellScreenTest, RoutesTheirHostCallsAndLinks) {
    // The calls and links are those that the button release alone causes. menuAtOnce tells whether
    // the menu is entered within that release or waits for the page's answer.
    struct Case {
        const char* name;
        bool host;
        bool gameOpen;
        int button;
        std::string url;
        std::vector<std::string> calls;
        std::vector<std::string> links;
        bool menuAtOnce;
    };
    const std::string custom = "call CustomEvent <data>ZambelDownload</data>";
    const std::string submit = "call ScoreSubmit <game><score>4</score><time>0</time></game>";
    const std::string end = "call GameEnd <gamedata></gamedata>";
    const std::string url = "https://example.org/full";
    const std::vector<Case> cases = {
        // From the menu no game is open: the return says nothing to the page.
        {"menu, return", true, false, UpsellScreen::BackToGame, url, {}, {}, true},
        {"menu, return, off", false, false, UpsellScreen::BackToGame, url, {}, {}, true},
        // After a game: its end, once.
        {"after a game, return", true, true, UpsellScreen::BackToGame, url, {submit, end}, {}, true},
        // Buy: the page is asked and its answer leads on; without it the link opens.
        {"buy", true, false, UpsellScreen::UpsellLink, url, {custom}, {}, false},
        {"buy, off", false, false, UpsellScreen::UpsellLink, url, {}, {url}, true},
        {"buy, off, script link",
         false,
         false,
         UpsellScreen::UpsellLink,
         "javascript:alert(1)",
         {},
         {},
         true},
        {"buy, off, file path", false, false, UpsellScreen::UpsellLink, "/home/x/file.html", {}, {}, true},
        {"buy, off, empty", false, false, UpsellScreen::UpsellLink, "", {}, {}, true},
        // Buy after a game: the menu it leads to ends the game there.
        {"after a game, buy, off", false, true, UpsellScreen::UpsellLink, url, {}, {url}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFixture game(GameConfig{.hostInterface = c.host, .upsell = true, .upsellUrl = c.url});
        std::vector<std::string> journal;
        JournalState menu("MainMenu", &journal);
        // The stub has to be bound before the release, since its journal is the sign that the menu
        // was entered.
        game.app().stateManager().bindState(HixApp::STATE_MAIN_MENU, &menu);
        game.app().mUpsellLink = c.url;
        if (c.gameOpen) {
            HostGame::Announce(game.app(), 0, 14, [] {});
            if (c.host) {
                game.answer("onGameStart");
            }
            // This score of 4 is the one in the expected ScoreSubmit call.
            game.app().adAPI->setScore(4);
        }
        game.changeState(HixApp::STATE_UPSELL_SCREEN);
        // Calls made while the game was announced and the screen opened are thrown away here, so
        // the next reading holds only those of the release.
        game.takeHostCalls();
        game.app().mUpsellScreen->buttonRelease(c.button);
        EXPECT_EQ(game.takeHostCalls(), c.calls);
        EXPECT_EQ(game.runtime().openedLinks(), c.links);
        EXPECT_EQ(!journal.empty(), c.menuAtOnce);
        // With the page asked, the journal stays empty until onCustomReturn arrives, and that
        // answer alone leads to the menu.
        if (!c.menuAtOnce) {
            game.answer("onCustomReturn");
            EXPECT_EQ(journal, std::vector<std::string>{"MainMenu.onEnter"});
        }
        EXPECT_FALSE(game.app().mUpsellScreen);
    }
}

// The buy leaves a question open at the page, and the answer comes after two state changes. It may
// then neither enter a state nor alter the stack.
TEST(UpsellScreenTest, ALateAnswerFromThePageNeverReachesAScreenThatWasLeft) {
    ScreenFixture game(GameConfig{.hostInterface = true, .upsell = true});
    std::vector<std::string> journal;
    JournalState menu("MainMenu", &journal);
    JournalState intro("LevelIntro", &journal);
    game.app().stateManager().bindState(HixApp::STATE_MAIN_MENU, &menu);
    game.app().stateManager().bindState(HixApp::STATE_LEVEL_INTRO, &intro);
    game.changeState(HixApp::STATE_UPSELL_SCREEN);
    // Held here as long as the test runs: the screen object outlives its state, as it may while
    // a release is still on its way.
    std::shared_ptr<UpsellScreen> screen = game.app().mUpsellScreen;
    screen->buttonRelease(UpsellScreen::UpsellLink);
    // The player returns before the page answers the buy, and starts a new game.
    screen->buttonRelease(UpsellScreen::BackToGame);
    game.changeState(HixApp::STATE_LEVEL_INTRO);
    // The menu and the intro have already written their entries. With those cleared, an entry
    // found after the answer can only come from the answer.
    journal.clear();
    game.answer("onCustomReturn");
    EXPECT_EQ(journal, std::vector<std::string>{});
    EXPECT_EQ(stackOf(game), std::vector<std::string>{"journal"});
}

TEST(UpsellScreenTest, TheReturnButtonDropsTheScreenInsideItsOwnReleaseSafely) {
    ScreenFixture game(GameConfig{.upsell = true});
    game.changeState(HixApp::STATE_MAIN_MENU);
    game.tick(150);
    // The screen is pushed on top of the menu instead of replacing it, so one real state is left
    // after the return.
    game.app().stateManager().pushState(HixApp::STATE_UPSELL_SCREEN);
    // A weak pointer watches the screen without keeping it alive. The click below hits the middle
    // of the return button: 287 + 152 / 2 across, and 18 down in a height of 37.
    std::weak_ptr<UpsellScreen> screen = game.app().mUpsellScreen;
    // Through the widget manager, as the player clicks it.
    game.click(287 + 76, 358 + 18);
    EXPECT_FALSE(game.app().mUpsellScreen);
    EXPECT_EQ(stackOf(game), std::vector<std::string>{"real"});
    // The screen may outlive the release that drops it, but after one more tick nothing may hold
    // it.
    game.tick();
    EXPECT_TRUE(screen.expired());
}

TEST(UpsellLinkTest, OnlyAbsoluteHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* link;
        bool opens;
    };
    for (const Case& c :
         {Case{"https://example.org/full", true}, Case{"http://example.org", true},
          Case{"javascript:alert(1)", false}, Case{"", false}, Case{"/etc/passwd", false},
          Case{"file:///etc/passwd", false}, Case{"example.org/full", false}, Case{"https://", false},
          Case{"https:///path", false}, Case{"https://example.org/a b", false}}) {
        EXPECT_EQ(UpsellLink::IsOpenable(c.link), c.opens) << c.link;
    }
}

} // namespace
} // namespace hix::test
