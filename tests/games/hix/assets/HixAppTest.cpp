/*
 * Runs the whole game headless and checks how it starts: what is registered, which states are
 * bound and stacked, how the mode tests answer, and what a missing or unreadable main package
 * leads to. Each case builds its own GameFixture, so no game state passes between tests. Apart
 * from the mode test, each calls startUp before it looks at the application, then moves it on with
 * ticks and reads the state stack, log or screen.
 */
#include "games/hix/HixApp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/music/MusicManager.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/assets/GameFixture.h"

namespace hix {
namespace {

using test::GameFixture;
using test::showsText;

TEST(HixApp, InitLoadsEveryFoleyKindAndRegistersEverySong) {
    GameFixture game({});
    game.startUp();
    HixApp& app = game.app();
    for (const auto& entry : HixFoleyType::ALL) {
        EXPECT_NO_THROW(app.foleyManager().playFoley(*entry.type)) << entry.name;
    }
    for (const auto& track : HixMusic::ALL) {
        // A second registration of the same id has to throw, so the throw proves that startup
        // already registered the song.
        EXPECT_THROW(app.musicManager().registerMusic(*track.id, track.file), std::exception)
            << track.id->toString() << " was not registered";
        EXPECT_NO_THROW(app.musicManager().playMusic(*track.id));
    }
}

TEST(HixApp, StartBindsTheBuiltStatesAndEntersTheLoadingState) {
    GameFixture game({});
    game.startUp();
    for (const char* id : {HixApp::STATE_LOADING, HixApp::STATE_TITLE_SCREEN, HixApp::STATE_PAUSE_SCREEN}) {
        EXPECT_TRUE(game.app().HasState(id)) << id;
    }
    // Starting up only enters the loading state; the first update step after it replaces that
    // state with the title screen.
    EXPECT_EQ(game.stack(), (std::vector<std::string>{HixApp::STATE_LOADING}));
    game.ticks(1);
    EXPECT_EQ(game.stack(), (std::vector<std::string>{HixApp::STATE_TITLE_SCREEN}));
}

TEST(HixApp, TheModeTestsFollowTheGameMode) {
    GameFixture game({});
    HixApp& app = game.app();
    struct Case {
        int32_t mode;
        bool adventure;
        bool survival;
        bool puzzle;
    };
    // Modes 0 to 2 each satisfy one test of the three, and 3 satisfies none.
    for (Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                   Case{3, false, false, false}}) {
        app.mGameMode = c.mode;
        EXPECT_EQ(app.IsAdventureMode(), c.adventure) << c.mode;
        EXPECT_EQ(app.IsSurvivalMode(), c.survival) << c.mode;
        EXPECT_EQ(app.IsSurvivalEndless(), app.IsSurvivalMode()) << c.mode;
        EXPECT_EQ(app.DaVozorUdovezEvuvu(), c.puzzle) << c.mode;
    }
}

// Without the title screen's own assets nothing could be drawn with them: the screen says, in
// the runtime's built-in font, that the game cannot start and names the file.
TEST(HixApp, WithoutItsMainPackageTheGameSaysWhyOnTheScreenAndGoesNoFurther) {
    const std::filesystem::path damaged = std::filesystem::temp_directory_path() / "hix-not-a-package.pak";
    // The temporary stream closes at the end of this statement, so all 300 bytes are on disk
    // before a fixture reads them.
    std::ofstream(damaged, std::ios::binary) << std::string(300, 'x');
    GameFixture::Options missing;
    missing.mainPackage = false;
    GameFixture::Options notAPackage;
    notAPackage.mainPackageFile = damaged.string();
    for (const GameFixture::Options& options : {missing, notAPackage}) {
        GameFixture game(options);
        game.startUp();
        // A good start leaves the loading state after one tick, so still being there after 20
        // shows the game is held.
        game.ticks(20);
        EXPECT_TRUE(game.log.contains("[ERROR]: Unable to load the program's own assets 'main.pak'"));
        EXPECT_EQ(game.stack(), (std::vector<std::string>{HixApp::STATE_LOADING}));
        const platform::Bitmap& screen = game.app().screenData();
        EXPECT_TRUE(showsText(screen, "The game cannot start:", 2));
        EXPECT_TRUE(showsText(screen, "its file main.pak could not be loaded.", 2));
    }
    // A failed EXPECT does not leave the test, so the file is removed even then.
    std::filesystem::remove(damaged);
}

} // namespace
} // namespace hix
