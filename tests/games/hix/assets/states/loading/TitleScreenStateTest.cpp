/*
 * Drives the title screen inside a whole game built by GameFixture, one tick at a time, and checks
 * what the player, the host page and the log get to see. Options chosen before the fixture is
 * built decide whether the page interface is on, which packages are read and how many bytes of the
 * library load per frame. The usual path is to start up, tick until the title is the running
 * state, let the library load, click the start button, then look at the state stack or the
 * recorded host calls. Tests that put probe states in place of real ones start the game first,
 * bind them, and only then go to the title.
 */
#include "games/hix/states/loading/TitleScreenState.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/FileIo.h"
#include "platform/Package.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/assets/GameFixture.h"

namespace hix {
namespace {

using test::GameFixture;
using test::showsText;

// The start button's middle, in screen pixels.
constexpr double kButtonX = 162 + 211.95 / 2;
// Both constants are the button's corner plus half its size, giving about (267.98, 381.37). The
// width of 211.95 is also the loading bar's full width, so this x is the bar's middle too.
constexpr double kButtonY = 364.5 + 33.7365 / 2;

// Switches the page interface off by editing the game's data XML; when on, the built file is used
// as it is and has to have the interface enabled. The search text includes the line break and the
// indentation, so it must match the layout of that file exactly.
GameFixture::Options qel(bool on) {
    GameFixture::Options options;
    if (!on) {
        options.dataXmlEdits = {
            {"<Qel>\n        <enabled>true</enabled>", "<Qel>\n        <enabled>false</enabled>"}};
    }
    return options;
}

// Ticks until the title screen is the running state.
TitleScreenState& enterTitle(GameFixture& game) {
    // Tests that bind probe states have already called startUp by this point, so a second call has
    // to leave a started game and its bound states as they are.
    game.startUp();
    // The limit of 20 ticks turns a title that never comes into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 20 && !game.title(); ++i) {
        game.ticks(1);
    }
    EXPECT_TRUE(game.title()) << "the title screen never came";
    return *game.title();
}

// Runs the bar tick by tick with a library that loads quickly, so the time cap alone sets the
// pace: 300 ticks for the whole width, which makes each tick 1/300 of the progress.
TEST(TitleScreen, TheBarFillsInThreeSecondsWithItsAnimationsAtTheTriggerPoints) {
    GameFixture game(qel(false));
    TitleScreenState& title = enterTitle(game);
    EXPECT_EQ(title.startButton.label(), game.app().stringManager().translateString("[LOADING]"));
    EXPECT_TRUE(title.startButton.disabled);
    EXPECT_TRUE(title.startButton.visible);
    EXPECT_DOUBLE_EQ(title.totalBarWidth, 211.95);

    std::vector<double> madeAt;
    // The bound of 400 lies above the 300 ticks needed, so a bar that never completes ends the
    // loop and fails the checks below rather than hanging the run.
    while (!title.loadingComplete && title.progressCapCounter < 400) {
        size_t before = title.reanims.size();
        game.ticks(1);
        // Notes the counter at which each new animation appeared. Animations made in the same tick
        // would be noted with the same number, so the list checks the count as well as the
        // moments.
        for (size_t i = before; i < title.reanims.size(); ++i) {
            madeAt.push_back(title.progressCapCounter);
        }
        // The library is loaded long before the bar may show it.
        EXPECT_DOUBLE_EQ(title.progress, title.progressCapCounter / 300);
    }
    EXPECT_EQ(title.progressCapCounter, 300);
    // The first animation comes at tick 33, a share of 33 / 300 = 0.11, and the same 0.11 of the
    // bar's width gives its x position below, so it appears where the bar's edge has just arrived.
    EXPECT_EQ(madeAt, (std::vector<double>{33, 96, 162, 216, 272}));
    // A trigger point is used up when its animation is made, which is what keeps a later tick from
    // making it again.
    EXPECT_TRUE(title.triggerPoints.empty());
    ASSERT_EQ(title.reanims.size(), 5u);
    // The first four are sprouts and the last is the zombie; the order in which they were made is
    // the order in the list.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(*title.reanims[i]->currentTrack(), i == 4 ? "anim_zombie" : "anim_sprout");
    }
    EXPECT_DOUBLE_EQ(title.reanims[0]->x(), 151.875 + 0.11 * 211.95);
    EXPECT_DOUBLE_EQ(title.reanims[4]->y(), 344.925);
    EXPECT_EQ(title.sproutTransforms[1].a, -1);
    EXPECT_DOUBLE_EQ(title.sproutTransforms[2].ty, -6.5);
    EXPECT_EQ(title.sproutTransforms[4].tx, -20);
    EXPECT_EQ(title.currentBarWidth, title.totalBarWidth);
    EXPECT_FALSE(title.startButton.disabled);
    EXPECT_EQ(title.startButton.label(), game.app().stringManager().translateString("[CLICK_TO_START]"));
}

// Sets the bar's width by hand and draws without ticking, because an update would compute the
// width anew. Three pixels are compared between an empty, a full and a half-filled bar.
TEST(TitleScreen, TheGrassCoversTheBarUpToItsCurrentWidthAndTheCapRollsAtItsEdge) {
    GameFixture game(qel(false));
    TitleScreenState& title = enterTitle(game);
    framework::Graphics2D& g = game.app().screenGraphics();
    const platform::Bitmap& screen = game.app().bufferData();
    // The samples sit at x 205 and 330, about 0.20 and 0.79 along a bar that starts at 162. At
    // half width the edge is at 162 + 105.975 = 267.975, so one lies on each side of it. The third
    // works out at x 268.6, above the bar and close to that edge.
    auto drawn = [&](double share) {
        title.currentBarWidth = share * title.totalBarWidth;
        // One graphics object serves all three drawings, so it is reset to begin each of them from
        // the same state.
        g.reset();
        title.draw(g);
        return std::vector<uint32_t>{screen.getPixel32(205, 372), screen.getPixel32(330, 372),
                                     screen.getPixel32(162 + 0.5 * 0.94 * 211.95 + 7, 351)};
    };
    std::vector<uint32_t> empty = drawn(0);
    std::vector<uint32_t> full = drawn(1);
    std::vector<uint32_t> half = drawn(0.5);
    // The later comparisons mean something only if grass and dirt differ at this pixel.
    EXPECT_NE(empty[0], full[0]);
    EXPECT_EQ(half[0], full[0]) << "grass left of the edge";
    EXPECT_EQ(half[1], empty[1]) << "dirt right of the edge";
    EXPECT_NE(half[2], full[2]) << "the sod cap at the edge";
}

// The page keeps its own loader up until the title's first picture: the display is revealed by
// the title screen's drawing and by nothing before it (the loading state draws nothing).
TEST(TitleScreen, ItsFirstDrawingRevealsTheDisplay) {
    GameFixture game(qel(false));
    // Drawing is turned on before the start, so that any picture drawn on the way to the title
    // would be noticed.
    game.runtime().setDrawing(true);
    game.startUp();
    EXPECT_FALSE(game.runtime().displayRevealed());
    // Written out instead of calling enterTitle because the display has to be checked before each
    // tick. The tick that brings the title is not followed by a check that it is still hidden,
    // since the title may already draw in it.
    for (int i = 0; i < 20 && !game.title(); ++i) {
        EXPECT_FALSE(game.runtime().displayRevealed()) << "tick " << i;
        game.ticks(1);
    }
    ASSERT_TRUE(game.title());
    game.ticks(1);
    EXPECT_TRUE(game.runtime().displayRevealed());
}

// Without its main package no title comes: the display is revealed at once, so that what the
// screen says shows rather than the page's loader.
TEST(TitleScreen, AMainPackageThatFailsRevealsTheDisplay) {
    GameFixture::Options options = qel(false);
    options.mainPackage = false;
    GameFixture game(options);
    game.startUp();
    game.ticks(5);
    EXPECT_FALSE(game.title());
    EXPECT_TRUE(game.runtime().displayRevealed());
}

// The songs wait for the library: held from the start, let go in the tick it has loaded.
TEST(TitleScreen, TheSongsStreamOnceTheLibraryIsIn) {
    GameFixture::Options options = qel(false);
    // Twentieths of the library, rounded down and raised by one byte, so the chunk is never zero
    // and at most 20 chunks cover the file. That leaves loading still under way when the title
    // comes.
    options.loadChunkBytes = std::filesystem::file_size(test::gameDir() / "resources.pak") / 20 + 1;
    GameFixture game(options);
    enterTitle(game);
    // Without this the loop below could be skipped entirely and the test would pass without having
    // seen the songs held.
    ASSERT_TRUE(game.app().resourceManager().isLoading());
    while (game.app().resourceManager().isLoading()) {
        EXPECT_TRUE(game.runtime().audio().songsHeld());
        game.ticks(1);
    }
    // The loop ends right after the tick that finished the library, so the songs must have been
    // released in that very tick and not in the next.
    EXPECT_FALSE(game.runtime().audio().songsHeld());
}

// Two measures of loading run side by side: the host is told how much of the library is in, while
// the bar is also limited by time. After 40 ticks the host has 100 percent, but the bar's cap is
// only about 40 / 300 = 0.13.
TEST(TitleScreen, TheHostHearsTheLibrarysOwnFractionNotTheBar) {
    GameFixture game(qel(true));
    TitleScreenState& title = enterTitle(game);
    game.ticks(40);
    EXPECT_FALSE(game.app().resourceManager().isLoading());
    EXPECT_EQ(game.app().adAPI->loadPercent(), 100);
    EXPECT_LT(title.progress, 0.2);
}

TEST(TitleScreen, ASlowLibraryHoldsTheBarBackUntilItHasFinished) {
    GameFixture::Options options = qel(false);
    // A chunk per frame: the library takes some 500 frames, well over the bar's 300 ticks.
    options.loadChunkBytes = std::filesystem::file_size(test::gameDir() / "resources.pak") / 500 + 1;
    GameFixture game(options);
    TitleScreenState& title = enterTitle(game);
    game.ticks(300);
    // A precondition: if the library were already in, the bar would be full by time alone and the
    // checks below would test nothing.
    ASSERT_TRUE(game.app().resourceManager().isLoading()) << "the library loaded too fast for this test";
    double loaded = game.app().resourceManager().getPercentageLoaded();
    EXPECT_LT(title.progress, 1);
    // Time would allow a full bar by now, so the library's share decides. A chunk is about 0.002
    // of the file, so the tolerance lets the bar differ from the manager by some five chunks.
    EXPECT_NEAR(title.progress, loaded, 0.01);
    EXPECT_FALSE(title.loadingComplete);
    while (game.app().resourceManager().isLoading()) {
        game.ticks(1);
    }
    // The bar's own three seconds are over by then, so only the library was holding it back and
    // one more tick has to complete it.
    game.ticks(1);
    EXPECT_TRUE(title.loadingComplete);
}

TEST(TitleScreen, AClickWhileLoadingDoesNothing) {
    GameFixture game(qel(true));
    TitleScreenState& title = enterTitle(game);
    game.ticks(10);
    // The host has already been told of loading progress, so the test compares counts instead of
    // expecting an empty list.
    size_t calls = game.calls().size();
    game.click(kButtonX, kButtonY);
    game.ticks(1);
    EXPECT_EQ(game.calls().size(), calls);
    EXPECT_FALSE(game.app().adAPI->isWaiting("onSessionStart"));
    EXPECT_EQ(title.startButton.label(), game.app().stringManager().translateString("[LOADING]"));
}

// With the interface on, a click only asks the page to start the session; the title stays until
// the page answers, however long that takes.
TEST(TitleScreen, WithThePageTheClickWaitsForTheSessionStart) {
    GameFixture game(qel(true));
    test::ProbeState menu;
    game.startUp();
    // Bound after startUp so that the probe takes the place of the real main menu, and its journal
    // shows when the menu is entered.
    game.app().bindState(HixApp::STATE_MAIN_MENU, &menu);
    TitleScreenState& title = enterTitle(game);
    game.loadTitle();
    // Remembers where the call list stands, so that the comparison covers just what the click
    // sends: first the finished load, then the request for the session.
    size_t from = game.calls().size();
    game.click(kButtonX, kButtonY);
    EXPECT_EQ(
        std::vector<std::string>(game.calls().begin() + static_cast<std::ptrdiff_t>(from),
                                 game.calls().end()),
        (std::vector<std::string>{"call LoadBroadcast <data><percentcomplete>100</percentcomplete></data>",
                                  "call SessionReady <data></data>"}));
    // The button is locked while the answer is awaited, so a second click cannot send a second
    // request.
    EXPECT_TRUE(title.startButton.disabled);
    game.ticks(50);
    EXPECT_EQ(game.stack(), (std::vector<std::string>{HixApp::STATE_TITLE_SCREEN}));
    game.page("onSessionStart");
    EXPECT_EQ(menu.journal, (std::vector<std::string>{"onEnter"}));
}

// The answer may arrive after the player has gone elsewhere. The title must then drop its pending
// continuation, or the late answer would pull the game out of the state it is in.
TEST(TitleScreen, ASessionStartAfterTheTitleWasLeftDoesNothing) {
    GameFixture game(qel(true));
    test::ProbeState menu;
    test::ProbeState elsewhere;
    game.startUp();
    game.app().bindState(HixApp::STATE_MAIN_MENU, &menu);
    game.app().bindState("Elsewhere", &elsewhere);
    enterTitle(game);
    game.loadTitle();
    game.click(kButtonX, kButtonY);
    game.app().stateManager().changeState("Elsewhere");
    game.page("onSessionStart");
    EXPECT_TRUE(menu.journal.empty());
    EXPECT_EQ(elsewhere.journal, (std::vector<std::string>{"onEnter"}));
}

// With the interface off there is no answer to wait for, so the change of state happens while the
// button is still handling its release. The widget manager and the button must both cope with the
// button being removed in the middle of that call.
TEST(TitleScreen, WithoutThePageTheClickMovesOnInsideItselfAndTheDroppedButtonIsLeftAlone) {
    GameFixture game(qel(false));
    test::ProbeState menu;
    game.startUp();
    game.app().bindState(HixApp::STATE_MAIN_MENU, &menu);
    TitleScreenState& title = enterTitle(game);
    game.loadTitle();
    framework::CWidgetManager& widgets = game.app().widgetManager();
    game.click(kButtonX, kButtonY);
    // The continuation ran inside the release: the title's exit removed the very button.
    EXPECT_EQ(menu.journal, (std::vector<std::string>{"onEnter"}));
    // The title object outlives its exit, so its button can still be inspected. Neither the button
    // nor the manager may keep a pointer or a pressed state from the click that removed it.
    EXPECT_EQ(title.startButton.widgetManager(), nullptr);
    EXPECT_FALSE(widgets.overWidget);
    EXPECT_FALSE(widgets.lastDownWidget);
    EXPECT_FALSE(title.startButton.isDown);
    // A second click on the same spot would reach the old button if the manager still held it, and
    // the menu would then be entered twice.
    game.click(kButtonX, kButtonY);
    game.ticks(2);
    EXPECT_EQ(menu.journal, (std::vector<std::string>{"onEnter"}));
    EXPECT_FALSE(game.log.contains("[ERROR]"));
}

TEST(TitleScreen, WithoutThePageTheClickEntersTheMainMenu) {
    GameFixture game(qel(false));
    enterTitle(game);
    game.loadTitle();
    game.click(kButtonX, kButtonY);
    // No probe is bound here, so the real main menu is entered, which the fixture's stack lists as
    // "other".
    EXPECT_EQ(game.stack(), (std::vector<std::string>{"other"}));
}

// Covers a library that is absent and a file that exists but is not a library; both must end in
// the same visible failure.
TEST(TitleScreen, ALibraryThatFailsIsNamedOnTheScreenAndNeverCompletes) {
    struct Case {
        const char* name;
        GameFixture::Options options;
    };
    GameFixture::Options missing = qel(true);
    missing.resources = false;
    GameFixture::Options unreadable = qel(true);
    // A package, but not the library: it cannot be opened as one.
    unreadable.resourcesFile = (test::gameDir() / "main.pak").string();
    for (const Case& c : {Case{"missing", missing}, Case{"not a library", unreadable}}) {
        SCOPED_TRACE(c.name);
        GameFixture game(c.options);
        TitleScreenState& title = enterTitle(game);
        // More than the bar's 300 ticks, so time is no longer what keeps it from completing.
        game.ticks(400);
        EXPECT_TRUE(title.loadingFailed);
        EXPECT_FALSE(title.loadingComplete);
        EXPECT_LT(title.progress, 1);
        EXPECT_TRUE(title.startButton.disabled);
        EXPECT_EQ(title.startButton.label(), game.app().stringManager().translateString("[LOADING_FAILED]"));
        EXPECT_TRUE(game.log.contains("[ERROR]: The resource library could not be loaded"));
        EXPECT_LT(game.app().adAPI->loadPercent(), 100);
        size_t calls = game.calls().size();
        game.click(kButtonX, kButtonY);
        // The button stays disabled after a failure, so a click must not tell the page that the
        // session is ready.
        EXPECT_EQ(game.calls().size(), calls);
    }
}

// The built main package with some entries replaced by bytes that are no picture, font or
// animation, or left out; the package itself stays whole, so only those assets fail. The title
// screen names them (in the log and on the screen), shows the rest and still loads the game; the
// library is not said to have failed.
TEST(TitleScreen, DamagedAssetsOfTheMainPackageAreNamedAndTheGameStillLoads) {
    struct Case {
        std::vector<std::string> damaged;
        std::vector<std::string> left;
        std::string named;
    };
    const Case cases[] = {
        {{"IMAGE_TITLESCREEN.png", "IMAGE_LOADBAR_DIRT.png", "IMAGE_REANIM_SODROLLCAP.png"},
         {},
         "IMAGE_TITLESCREEN, IMAGE_LOADBAR_DIRT, IMAGE_REANIM_SODROLLCAP"},
        {{"REANIM_LOADBAR_SPROUT.xml"}, {}, "REANIM_LOADBAR_SPROUT"},
        {{"FONT_TESKANERUV16.txt"}, {}, "FONT_TESKANERUV16"},
        {{},
         {"FONT_TESKANERUV16.txt", "REANIM_LOADBAR_ZOMBIEHEAD.xml"},
         "FONT_TESKANERUV16, REANIM_LOADBAR_ZOMBIEHEAD"},
    };
    std::shared_ptr<platform::Package> built =
        platform::Package::parse(platform::readFileBytes(test::gameDir() / "main.pak"), "main.pak");
    const std::vector<uint8_t> garbage(64, 0x5A);
    const std::filesystem::path damagedPackage =
        std::filesystem::temp_directory_path() / "hix-damaged-main.pak";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        platform::PackageWriter writer;
        // The copy takes the entries in the order of the built package and skips those to be left
        // out, so the result is a valid package that differs only in the chosen assets.
        for (const std::string& name : built->names()) {
            if (std::find(c.left.begin(), c.left.end(), name) != c.left.end()) {
                continue;
            }
            const bool damaged = std::find(c.damaged.begin(), c.damaged.end(), name) != c.damaged.end();
            writer.add(name, damaged ? std::span<const uint8_t>(garbage) : built->entry(name));
        }
        const std::vector<uint8_t> bytes = writer.finish();
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before the game opens it. Opening it for writing also empties it, so
        // each case can reuse the same path.
        std::ofstream(damagedPackage, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        GameFixture::Options options = qel(false);
        options.mainPackageFile = damagedPackage.string();
        GameFixture game(options);
        TitleScreenState& title = enterTitle(game);
        game.ticks(400);
        EXPECT_TRUE(title.loadingComplete) << "the library loads whatever the title's assets are";
        EXPECT_FALSE(title.startButton.disabled);
        EXPECT_FALSE(game.log.contains("The resource library could not be loaded"));
        std::istringstream ids(c.named);
        // Skipping white space before each read drops the blank after a comma, so "A, B" yields
        // "A" and "B". The quotes in the search make the log name the whole id and not just a
        // longer one containing it.
        for (std::string id; std::getline(ids >> std::ws, id, ',');) {
            EXPECT_TRUE(game.log.contains("'" + id + "'")) << id;
        }
        // Checked before the click, while the title is still shown. Two of the cases take away the
        // font FONT_TESKANERUV16, so the message has to appear without it.
        EXPECT_TRUE(showsText(game.app().screenData(), "Not loaded from main.pak:", 1));
        // The main menu follows the click.
        game.click(kButtonX, kButtonY);
        game.ticks(2);
        EXPECT_EQ(game.stack(), (std::vector<std::string>{"other"}));
    }
    std::filesystem::remove(damagedPackage);
}

} // namespace
} // namespace hix
