#include "games/hix/SaveRecord.h"

#include <gtest/gtest.h>

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"

#include "games/hix/GameFixture.h"

namespace hix {
namespace {

using nlohmann::json;

struct ReadCase {
    const char* name;
    json stored;
    int32_t level;
    bool puzzleLocked;
    bool survivalLocked;
    bool soundOn;
    bool musicOn;
    bool warns;
};

const ReadCase kReadCases[] = {
    {"empty record", json::object(), 1, true, true, true, true, false},
    {"no record at all", nullptr, 1, true, true, true, true, false},
    {"level only", {{"level", 7}}, 7, true, true, true, true, false},
    {"every key",
     {{"level", 14},
      {"puzzleLocked", false},
      {"survivalLocked", false},
      {"soundOn", false},
      {"musicOn", false}},
     14,
     false,
     false,
     false,
     false,
     false},
    {"fractional level truncated", {{"level", 7.9}}, 7, true, true, true, true, false},
    {"null counts as missing", {{"level", nullptr}, {"soundOn", nullptr}}, 1, true, true, true, true, false},
    {"level 0", {{"level", 0}}, 1, true, true, true, true, true},
    {"level 15", {{"level", 15}}, 1, true, true, true, true, true},
    {"negative level", {{"level", -3}}, 1, true, true, true, true, true},
    {"huge level", {{"level", 1e12}}, 1, true, true, true, true, true},
    {"level as text", {{"level", "7"}}, 1, true, true, true, true, true},
    {"level as a switch", {{"level", true}}, 1, true, true, true, true, true},
    {"level as a list", {{"level", json::array({7})}}, 1, true, true, true, true, true},
    {"switch 0 is false", {{"soundOn", 0}}, 1, true, true, false, true, true},
    {"switch 1 is true", {{"puzzleLocked", 1}}, 1, true, true, true, true, true},
    {"empty text is false", {{"musicOn", ""}}, 1, true, true, true, false, true},
    {"any other text is true", {{"survivalLocked", "no"}}, 1, true, true, true, true, true},
    {"an object is true", {{"soundOn", json::object()}}, 1, true, true, true, true, true},
    {"a record that is a list", json::array({1, 2}), 1, true, true, true, true, true},
    {"a record that is text", "level 9", 1, true, true, true, true, true},
};

TEST(SaveRecord, ReadGivesDefaultsForMissingOrUnusableValuesAndASoundRecord) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        SaveRecord record = SaveRecord::Read(c.stored);
        EXPECT_EQ(record.level, c.level);
        EXPECT_EQ(record.puzzleLocked, c.puzzleLocked);
        EXPECT_EQ(record.survivalLocked, c.survivalLocked);
        EXPECT_EQ(record.soundOn, c.soundOn);
        EXPECT_EQ(record.musicOn, c.musicOn);
        EXPECT_EQ(!record.warning.empty(), c.warns) << record.warning;
        // What is stored back holds every key, of its own type, with the values read.
        EXPECT_EQ(record.data["level"], c.level);
        EXPECT_EQ(record.data["puzzleLocked"], c.puzzleLocked);
        EXPECT_EQ(record.data["survivalLocked"], c.survivalLocked);
        EXPECT_EQ(record.data["soundOn"], c.soundOn);
        EXPECT_EQ(record.data["musicOn"], c.musicOn);
        EXPECT_EQ(SaveRecord::Level(record.data), c.level);
    }
}

TEST(SaveRecord, OtherKeysAreKeptAndTheWarningNamesWhatWasReplaced) {
    SaveRecord record = SaveRecord::Read({{"level", "abc"}, {"soundOn", 0}, {"note", "mine"}});
    EXPECT_EQ(record.data["note"], "mine");
    EXPECT_NE(record.warning.find("level \"abc\""), std::string::npos) << record.warning;
    EXPECT_NE(record.warning.find("soundOn 0"), std::string::npos) << record.warning;
    // A long hostile value is shown cut short.
    record = SaveRecord::Read({{"level", std::string(5000, 'x')}});
    EXPECT_LT(record.warning.size(), 200u);
}

using test::GameFixture;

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
    EXPECT_EQ(game.storedRecord().size(), 5u);
    EXPECT_EQ(game.storedRecord()["level"], 7);
}

TEST(PlayerData, SavedSwitchesMuteBeforeTheFirstStateIsEntered) {
    GameFixture game(storing(R"({"soundOn": false, "musicOn": false})"));
    game.startUp();
    EXPECT_TRUE(game.app().soundManager().isMuted());
    EXPECT_TRUE(game.app().musicManager().isMuted());
    GameFixture other(storing(R"({"soundOn": true, "musicOn": false})"));
    other.startUp();
    EXPECT_FALSE(other.app().soundManager().isMuted());
    EXPECT_TRUE(other.app().musicManager().isMuted());
}

TEST(PlayerData, WithLoadingOffTheStoredRecordIsIgnoredAndTheDefaultsStored) {
    GameFixture::Options options = storing(R"({"level": 9, "soundOn": false})");
    options.dataXmlEdits = {{"<canLoad>true</canLoad>", "<canLoad>false</canLoad>"}};
    GameFixture game(options);
    game.startUp();
    EXPECT_EQ(game.app().mLevel, 1);
    EXPECT_TRUE(game.app().mSoundOn);
    EXPECT_EQ(game.storedRecord()["level"], 1);
}

TEST(PlayerData, ATamperedStoreStartsWithDefaultsOneWarningAndASoundRecord) {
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
            warnings += line.starts_with("[WARN]: The save record");
        }
        bool recordIsObject = record[0] == '{';
        EXPECT_EQ(warnings, recordIsObject ? 1u : 0u);
        if (!recordIsObject) {
            // The store reports a record of the wrong type itself.
            EXPECT_TRUE(game.log.contains("[ERROR]")) << "the stored record was dropped silently";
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
    app.mLevel = 13;
    app.SaveAdventureFinished();
    EXPECT_EQ(app.mLevel, 1);
    EXPECT_FALSE(app.mPuzzleLocked);
    EXPECT_FALSE(app.mSurvivalLocked);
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
