/*
 * Checks how the game loads, repairs and stores its save record, by starting a whole game on a
 * prepared store and comparing the live HixApp fields with the text the store then holds. The
 * tests build a GameFixture and call startUp, during which the record is read and completed,
 * before they look at fields or at storedRecord. A complete record has five keys, the level and
 * four booleans. A restart is played by handing the flushed text of one game to the options of the
 * next.
 */
#include <gtest/gtest.h>

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/assets/GameFixture.h"

namespace hix {
namespace {

using nlohmann::json;
using test::GameFixture;

// The record is pasted in unquoted as the value of saveData, so it must be valid JSON by itself,
// though it need not be an object: [1, 2, 3] gives {"saveData": [1, 2, 3]}.
GameFixture::Options storing(const std::string& record) {
    GameFixture::Options options;
    options.storedText = R"({"saveData": )" + record + "}";
    return options;
}

TEST(PlayerData, AnEmptyStoreStartsWithTheDefaultsAndStoresThemAtOnce) {
    GameFixture game({});
    game.startUp();
    HixApp& app = game.app();
    EXPECT_EQ(app.mLevel, 1);
    EXPECT_TRUE(app.mPuzzleLocked);
    EXPECT_TRUE(app.mSurvivalLocked);
    EXPECT_TRUE(app.mSoundOn);
    EXPECT_TRUE(app.mMusicOn);
    // No tick has run since startUp, so the defaults must have been written during start-up
    // itself.
    EXPECT_EQ(game.storedRecord(), (json{{"level", 1},
                                         {"puzzleLocked", true},
                                         {"survivalLocked", true},
                                         {"soundOn", true},
                                         {"musicOn", true}}));
    EXPECT_EQ(app.mSaveObject, app.getSaveData());
    EXPECT_FALSE(game.log.contains("[WARN]"));
}

TEST(PlayerData, ARecordOfOneKeyKeepsItAndGetsTheRest) {
    GameFixture game(storing(R"({"level": 7})"));
    game.startUp();
    EXPECT_EQ(game.app().mLevel, 7);
    // One key was given and five are stored: the four missing ones are filled in without touching
    // the level.
    EXPECT_EQ(game.storedRecord().size(), 5u);
    EXPECT_EQ(game.storedRecord()["level"], 7);
}

TEST(PlayerData, SavedSwitchesMuteBeforeTheFirstStateIsEntered) {
    GameFixture game(storing(R"({"soundOn": false, "musicOn": false})"));
    game.startUp();
    EXPECT_TRUE(game.app().soundManager().isMuted());
    EXPECT_TRUE(game.app().musicManager().isMuted());
    // The mixed pair shows that each switch mutes its own manager; the first game, with both off,
    // could not tell them apart.
    GameFixture other(storing(R"({"soundOn": true, "musicOn": false})"));
    other.startUp();
    EXPECT_FALSE(other.app().soundManager().isMuted());
    EXPECT_TRUE(other.app().musicManager().isMuted());
}

TEST(PlayerData, WithLoadingOffTheStoredRecordIsIgnoredAndTheDefaultsStored) {
    // Both stored values differ from the defaults (1 and true), so either would show if the record
    // were read after all.
    GameFixture::Options options = storing(R"({"level": 9, "soundOn": false})");
    options.dataXmlEdits = {{"<canLoad>true</canLoad>", "<canLoad>false</canLoad>"}};
    GameFixture game(options);
    game.startUp();
    EXPECT_EQ(game.app().mLevel, 1);
    EXPECT_TRUE(game.app().mSoundOn);
    EXPECT_EQ(game.storedRecord()["level"], 1);
}

TEST(PlayerData, ATamperedStoreStartsWithDefaultsOneWarningAndASoundRecord) {
    // The first four are objects with values of a wrong type or out of range, the last three are
    // not objects at all. The first one has three bad values and must still give a single warning.
    const char* const tampered[] = {
        R"({"level": "abc", "puzzleLocked": "no", "soundOn": 0})",
        R"({"level": 0})",
        R"({"level": 99})",
        R"({"level": -1e300})",
        R"({"level": {"deep": [1, 2, 3]}})",
        R"("not a record")",
        R"([1, 2, 3])",
    };
    for (const char* record : tampered) {
        SCOPED_TRACE(record);
        GameFixture game(storing(record));
        game.startUp();
        game.ticks(5);
        EXPECT_EQ(game.app().mLevel, 1);
        json stored = game.storedRecord();
        EXPECT_EQ(stored["level"], 1);
        for (const char* key : {"puzzleLocked", "survivalLocked", "soundOn", "musicOn"}) {
            EXPECT_TRUE(stored[key].is_boolean()) << key;
        }
        size_t warnings = 0;
        for (const std::string& line : game.log.lines()) {
            // The bool adds 0 or 1, so this counts the matching lines.
            warnings += line.starts_with("[WARN]: The save record");
        }
        // The first character is enough to tell the two groups apart, as none of the texts starts
        // with a space.
        bool recordIsObject = record[0] == '{';
        EXPECT_EQ(warnings, recordIsObject ? 1u : 0u);
        if (!recordIsObject) {
            // The store reports a record of the wrong type itself and keeps it aside.
            EXPECT_TRUE(game.log.contains("[ERROR]")) << "the stored record was dropped silently";
            std::string aside =
                game.runtime().memoryStores().flushedText(std::string(HixApp::APP_ID) + ".corrupt");
            // This has to be an ASSERT, because json::parse below throws on text that is not JSON.
            ASSERT_TRUE(json::accept(aside)) << aside;
            EXPECT_EQ(json::parse(aside)["saveData"], json::parse(record));
        }
    }
}

TEST(PlayerData, EachWriterStoresTheWholeRecordAtOnce) {
    GameFixture game(storing(R"({"level": 4})"));
    game.startUp();
    HixApp& app = game.app();
    app.SaveSoundOn(false);
    EXPECT_EQ(game.storedRecord()["soundOn"], false);
    app.SaveMusicOn(false);
    EXPECT_EQ(game.storedRecord()["musicOn"], false);
    app.SaveLevelAdvanced();
    EXPECT_EQ(app.mLevel, 5);
    EXPECT_EQ(game.storedRecord()["level"], 5);
    // Set in memory only, so that the reset to level 1 below has something to undo.
    app.mLevel = 13;
    app.SaveAdventureFinished();
    EXPECT_EQ(app.mLevel, 1);
    EXPECT_FALSE(app.mPuzzleLocked);
    EXPECT_FALSE(app.mSurvivalLocked);
    // The two switches turned off earlier are still off here: finishing the adventure changes the
    // level and the locks but writes the other fields along with them.
    EXPECT_EQ(game.storedRecord(), (json{{"level", 1},
                                         {"puzzleLocked", false},
                                         {"survivalLocked", false},
                                         {"soundOn", false},
                                         {"musicOn", false}}));
}

TEST(PlayerData, AFinishedAdventureSurvivesARestartWhileCheatedLocksDoNot) {
    GameFixture::Options options;
    std::string kept;
    {
        GameFixture game(options);
        game.startUp();
        game.app().SaveAdventureFinished();
        // The flushed text is taken while the game still lives, since the store belongs to its
        // runtime; the block then ends that game before the next one starts.
        kept = game.runtime().memoryStores().flushedText(HixApp::APP_ID);
    }
    options.storedText = kept;
    {
        GameFixture game(options);
        game.startUp();
        EXPECT_FALSE(game.app().mPuzzleLocked);
        EXPECT_FALSE(game.app().mSurvivalLocked);
        EXPECT_EQ(game.app().mLevel, 1);
    }
    // Back to an empty store, so the second half starts with both locks on.
    options.storedText.reset();
    {
        GameFixture game(options);
        game.startUp();
        game.app().mPuzzleLocked = false; // what the unlock cheat does: the record stays
        kept = game.runtime().memoryStores().flushedText(HixApp::APP_ID);
    }
    options.storedText = kept;
    GameFixture game(options);
    game.startUp();
    EXPECT_TRUE(game.app().mPuzzleLocked);
}

} // namespace
} // namespace hix
