/*
 * Runs SaveRecord::Read over stored JSON from a clean record to values of the wrong type, range or
 * shape, and checks the values it settles on, whether it warns, and the JSON it hands back for
 * storing. The first test is driven by one table, so a new input needs only a new row. The second
 * test covers what the table cannot show: keys Read does not use, and the wording and length of
 * the warning.
 */
#include "games/hix/SaveRecord.h"

#include <gtest/gtest.h>

namespace hix {
namespace {

using nlohmann::json;

// One input with its outcome: stored goes in, and the fields from level to musicOn are what must
// come out. The flag warns says only whether the warning is non-empty; its text is left to the
// second test.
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

// Missing and null values fall back silently to level 1 and true switches. The level range 1 to 14
// is tested before the fraction is dropped: 7.9 becomes 7 without a warning, but 14.5 is refused
// although it would truncate to 14. A switch of another type is converted by truthiness and still
// warns, so "no" reads as true.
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
    // Tested before the 32-bit conversion, which would wrap these to levels 4 and 14.
    {"level 2^32 + 4", {{"level", 4294967300}}, 1, true, true, true, true, true},
    {"level -(2^32) + 14", {{"level", -4294967282}}, 1, true, true, true, true, true},
    {"level 2^32 + 4 as a real", {{"level", 4294967300.0}}, 1, true, true, true, true, true},
    {"level past the last", {{"level", 14.5}}, 1, true, true, true, true, true},
    {"level short of the first", {{"level", 0.5}}, 1, true, true, true, true, true},
    {"last level", {{"level", 14.0}}, 14, true, true, true, true, false},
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
        // A JSON number never equals a bool here, so a stored 1 that Read left unconverted would
        // fail even though it means true.
        EXPECT_EQ(record.data["puzzleLocked"], c.puzzleLocked);
        EXPECT_EQ(record.data["survivalLocked"], c.survivalLocked);
        EXPECT_EQ(record.data["soundOn"], c.soundOn);
        EXPECT_EQ(record.data["musicOn"], c.musicOn);
        EXPECT_EQ(SaveRecord::Level(record.data), c.level);
        // Level must apply the same rules to a raw record, lists and text included, without Read
        // having repaired it first.
        EXPECT_EQ(SaveRecord::Level(c.stored), c.level) << "the level of the record as stored";
    }
}

TEST(SaveRecord, OtherKeysAreKeptAndTheWarningNamesWhatWasReplaced) {
    SaveRecord record = SaveRecord::Read({{"level", "abc"}, {"soundOn", 0}, {"note", "mine"}});
    EXPECT_EQ(record.data["note"], "mine");
    // The refused value appears in its JSON form, so text keeps its quotes.
    EXPECT_NE(record.warning.find("level \"abc\""), std::string::npos) << record.warning;
    EXPECT_NE(record.warning.find("soundOn 0"), std::string::npos) << record.warning;
    // A long hostile value is shown cut short.
    record = SaveRecord::Read({{"level", std::string(5000, 'x')}});
    // The limit covers the whole warning, so 5000 characters of input must not pass through to it.
    EXPECT_LT(record.warning.size(), 200u);
}

} // namespace
} // namespace hix
