/*
 * Tests the strings of the built game in two ways. Most checks ask the running application's
 * string manager for a key and look at the text, for its presence, its placeholders, its cues or
 * its length. The last one reads the source file in the assets folder line by line and checks its
 * layout, without the manager. The key list and the talk ranges at the top feed these checks, so a
 * key newly used by the game has to be added there to be covered.
 */
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

#include "framework/resources/strings/StringManager.h"

#include "games/hix/BuiltGame.h"

namespace hix {
namespace {

// Every key the game's code looks up.
const char* const kKeys[] = {
    // Title, menus and dialogs.
    "[LOADING]",
    "[CLICK_TO_START]",
    "[LOADING_FAILED]",
    "[MENU_BUTTON]",
    "[BACK_TO_MENU]",
    "[CLICK_TO_CONTINUE]",
    "[UPSELL_BUY_BUTTON]",
    "[UPSELL_RETURN_TO_GAME_BUTTON]",
    "[MODE_LOCKED]",
    "[PUZZLE_LOCKED_MESSAGE]",
    "[SURVIVAL_LOCKED_MESSAGE]",
    "[FULL_VERSION_ONLY]",
    "[FULL_VERSION_MODE]",
    "[DIALOG_BUTTON_OK]",
    "[DIALOG_BUTTON_CANCEL]",
    "[DIALOG_BUTTON_YES]",
    "[DIALOG_WARNING]",
    "[REPICK_BUTTON]",
    "[GAME_OVER]",
    "[TRY_AGAIN]",
    "[RESTART_LEVEL]",
    "[RESTART_LEVEL_HEADER]",
    "[RESTART_LEVEL_BODY]",
    "[RESTART_PUZZLE_HEADER]",
    "[RESTART_PUZZLE_BODY]",
    "[RESTART_BUTTON]",
    "[RETURN_MAIN_HEADER]",
    "[RETURN_MAIN_BODY]",
    "[LEAVE_BUTTON]",
    "[TRY_FULL_VERSION_BUTTON]",
    "[MAIN_MENU_BUTTON]",
    "[BACK_TO_GAME]",
    "[SOUND_CHECKBOX]",
    "[MUSIC_CHECKBOX]",
    "[PUZZLE_UPSELL_MESSAGE]",
    "[SURVIVAL_UPSELL_MESSAGE]",
    "[SCARY_POTTER]",
    "[PICK_AREA]",
    // Lawn labels.
    "[PLAYERS_HOUSE]",
    "[LEVEL]",
    "[SURVIVAL_POOL_ENDLESS]",
    "[FLAGS_COMPLETED]",
    "[ONE_FLAG]",
    "[COUNT_FLAGS]",
    "[SCARY_POTTER_ENDLESS]",
    "[ENDLESS_STREAK]",
    "[ENDLESS_PUZZLE_DEATH_MESSAGE]",
    "[SURVIVAL_DEATH_MESSAGE]",
    "[LEVEL_INTRO_READY]",
    "[LEVEL_INTRO_SET]",
    "[LEVEL_INTRO_PLANT]",
    // Advice and tutorials.
    "[ADVICE_CLICK_SEED_PACKET]",
    "[ADVICE_CLICK_ON_GRASS]",
    "[ADVICE_PLANTED_PEASHOOTER]",
    "[ADVICE_CLICK_ON_SUN]",
    "[ADVICE_CLICKED_ON_SUN]",
    "[ADVICE_ENOUGH_SUN]",
    "[ADVICE_CLICK_PEASHOOTER]",
    "[ADVICE_ZOMBIE_ONSLAUGHT]",
    "[ADVICE_SEED_REFRESH]",
    "[ADVICE_CANT_AFFORD_PLANT]",
    "[ADVICE_PLANT_SUNFLOWER1]",
    "[ADVICE_PLANT_SUNFLOWER2]",
    "[ADVICE_PLANT_SUNFLOWER3]",
    "[ADVICE_PLANT_SUNFLOWER4]",
    "[ADVICE_PLANT_SUNFLOWER5]",
    "[ADVICE_MORE_SUNFLOWERS]",
    "[ADVICE_PEASHOOTER_DIED]",
    "[ADVICE_CLICK_SHOVEL]",
    "[ADVICE_CLICK_PLANT]",
    "[ADVICE_KEEP_DIGGING]",
    "[ADVICE_PLANT_NOT_ON_GRAVE]",
    "[ADVICE_GRAVEBUSTERS_ON_GRAVES]",
    "[ADVICE_NOT_PASSED_LINE]",
    "[ADVICE_SURVIVE_ENDLESS]",
    "[ADVICE_MORE_ZOMBIES]",
    "[ADVICE_MORE_SCARY_POTS]",
    "[ADVICE_HUGE_WAVE]",
    "[ADVICE_FINAL_WAVE]",
    // Tooltips, the free-planting warning being a key of the game's own.
    "[SHOVEL_TOOLTIP]",
    "[WAITING_FOR_SEED]",
    "[NOT_ENOUGH_SUN]",
    "[FREE_PLANTING_TOOLTIP]",
    // Seeds, zombies, seed chooser and award screen.
    "[PEASHOOTER]",
    "[SUNFLOWER]",
    "[CHERRY_BOMB]",
    "[WALL_NUT]",
    "[SQUASH]",
    "[SNOW_PEA]",
    "[CHOMPER]",
    "[REPEATER]",
    "[PUFF_SHROOM]",
    "[SUN_SHROOM]",
    "[FUME_SHROOM]",
    "[GRAVE_BUSTER]",
    "[EXPLODE_O_NUT]",
    "[PEASHOOTER_TOOLTIP]",
    "[SUNFLOWER_TOOLTIP]",
    "[CHERRY_BOMB_TOOLTIP]",
    "[WALL_NUT_TOOLTIP]",
    "[SQUASH_TOOLTIP]",
    "[SNOW_PEA_TOOLTIP]",
    "[CHOMPER_TOOLTIP]",
    "[REPEATER_TOOLTIP]",
    "[PUFF_SHROOM_TOOLTIP]",
    "[SUN_SHROOM_TOOLTIP]",
    "[FUME_SHROOM_TOOLTIP]",
    "[GRAVE_BUSTER_TOOLTIP]",
    "[EXPLODE_O_NUT_TOOLTIP]",
    "[ZOMBIE]",
    "[FLAG_ZOMBIE]",
    "[CONEHEAD_ZOMBIE]",
    "[POLE_VAULTING_ZOMBIE]",
    "[BUCKETHEAD_ZOMBIE]",
    "[NEWSPAPER_ZOMBIE]",
    "[SCREEN_DOOR_ZOMBIE]",
    "[FOOTBALL_ZOMBIE]",
    "[CHOOSE_YOUR_PLANTS]",
    "[LETS_ROCK_BUTTON]",
    "[VIEW_LAWN]",
    "[SEEDCHOOSER_UPSELL_MESSAGE]",
    "[SEED_CHOOSER_PUFFSHROOM_WARNING]",
    "[SEED_CHOOSER_NIGHT_SUN_WARNING]",
    "[SEED_CHOOSER_SUN_WARNING]",
    "[NEW_PLANT]",
    "[GOT_SHOVEL]",
    "[SHOVEL]",
    "[SHOVEL_DESCRIPTION]",
    "[FOUND_NOTE]",
    "[NEXT_LEVEL_BUTTON]",
};

// The neighbour's talks: first and last line of each.
const std::pair<int, int> kTalks[] = {{2400, 2406}, {2410, 2415}, {3000, 3002}, {201, 207}, {3300, 3302}};

std::string translate(const std::string& key) {
    // The first call starts the shared application, so a test can use this without any setup.
    return test::BuiltGame::get().app().stringManager().translateString(key);
}

std::string missing(const std::string& key) {
    // Must match the manager's text for an unknown key letter for letter, because the tests
    // compare against it for inequality.
    return "'" + key + "' string has not been loaded.";
}

std::string talkKey(int n) {
    // 2406 becomes "[CRAZY_REVA_2406]".
    return "[CRAZY_REVA_" + std::to_string(n) + "]";
}

TEST(ExternalStringsTest, HoldsATextForEveryKeyTheGameLooksUp) {
    for (const char* key : kKeys) {
        std::string text = translate(key);
        EXPECT_NE(text, missing(key));
        // A key can be present and still have no text, which the comparison above would let
        // through.
        EXPECT_FALSE(text.empty()) << key;
    }
    for (auto [first, last] : kTalks) {
        // The last number belongs to the talk: 2400 to 2406 are seven lines.
        for (int n = first; n <= last; ++n) {
            EXPECT_NE(translate(talkKey(n)), missing(talkKey(n)));
        }
    }
}

TEST(ExternalStringsTest, PlaceholdersAreWhereTheCodeFillsThemIn) {
    const std::pair<const char*, const char*> placeholders[] = {
        {"[ADVICE_MORE_SCARY_POTS]", "{STREAK}"},       {"[ENDLESS_STREAK]", "{STREAK}"},
        {"[ENDLESS_PUZZLE_DEATH_MESSAGE]", "{STREAK}"}, {"[FLAGS_COMPLETED]", "{FLAGS}"},
        {"[SURVIVAL_DEATH_MESSAGE]", "{FLAGS}"},        {"[COUNT_FLAGS]", "{COUNT}"},
    };
    // A placeholder that is absent from the text would leave the code nothing to replace, and the
    // player would not see the number.
    for (auto [key, placeholder] : placeholders) {
        EXPECT_NE(translate(key).find(placeholder), std::string::npos) << key;
    }
    // The count comes with its own blank.
    for (const char* key : {"[COUNT_FLAGS]", "[ONE_FLAG]"}) {
        // A blank after the placeholder would add to the one the count brings, giving two in a
        // row. A text without the placeholder passes as well.
        EXPECT_EQ(translate(key).find("{COUNT} "), std::string::npos) << key;
    }
}

// The characters outside braces: what the talk's length rule counts.
size_t visibleLength(const std::string& line) {
    size_t n = 0;
    bool inBraces = false;
    for (char c : line) {
        // Updated before the count, so an opening brace is already inside. A closing brace ends
        // the state and therefore needs its own exclusion in the next line. "{SHAKE}Hi" counts 2.
        inBraces = c == '{' ? true : c == '}' ? false : inBraces;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a letter
        // stored in two bytes counts once.
        n += !inBraces && c != '}' && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

TEST(ExternalStringsTest, TheNeighboursLinesCarryTheirCuesAndEveryTalkLength) {
    auto starts = [](const std::string& text, const std::string& code) { return text.starts_with(code); };
    auto ends = [](const std::string& text, const std::string& code) { return text.ends_with(code); };
    // Cues are compared with their place and order: here the mouth comes before the scream, and
    // both close the line.
    EXPECT_TRUE(ends(translate(talkKey(2406)), "{MOUTH_SMALL_OH}{SCREAM}"));
    EXPECT_TRUE(ends(translate(talkKey(2411)), "{MOUTH_SMALL_SMILE}"));
    EXPECT_TRUE(starts(translate(talkKey(2412)), "{SHOW_WALLNUT}"));
    EXPECT_TRUE(ends(translate(talkKey(2413)), "{MOUTH_SMALL_OH}"));
    EXPECT_TRUE(starts(translate(talkKey(2414)), "{SHAKE}") &&
                ends(translate(talkKey(2414)), "{MOUTH_BIG_SMILE}"));
    EXPECT_TRUE(ends(translate(talkKey(2415)), "{MOUTH_BIG_SMILE}{SCREAM}"));
    // Number of lines per length band; an entry comes into being only when a line falls into that
    // band.
    std::map<int, int> bands;
    for (auto [first, last] : kTalks) {
        for (int n = first; n <= last; ++n) {
            std::string line = translate(talkKey(n));
            // A line with one of these three cues is left out of the bands, wherever in the line
            // the cue stands. It still has to keep to the length limit below.
            bool cued = line.find("{SHAKE}") != std::string::npos ||
                        line.find("{SCREAM}") != std::string::npos ||
                        line.find("{SHOW_WALLNUT}") != std::string::npos;
            if (!cued) {
                size_t length = visibleLength(line);
                // Up to 22 characters is band 0, 23 to 51 is band 1, and 52 or more is band 2.
                ++bands[length < 23 ? 0 : length < 52 ? 1 : 2];
            }
            // Five lines of the 180 x 95 bubble.
            EXPECT_LE(visibleLength(line), 110u) << n;
        }
    }
    // Three entries mean that each band has at least one line without such a cue. Shortening or
    // lengthening a talk can empty a band and fail here.
    EXPECT_EQ(bands.size(), 3u);
}

TEST(ExternalStringsTest, TheFileKeepsItsOwnRules) {
    // Binary mode keeps carriage returns in the lines on platforms where text mode would remove
    // them, which the check in the loop relies on.
    std::ifstream in(test::assetsDir() / "properties/externalStrings.txt", std::ios::binary);
    std::string line;
    // Maps each key line, brackets included, to the number of the line it stands on.
    std::map<std::string, int> keys;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the empty lines are skipped, so messages give the true line in the file.
        ++number;
        ASSERT_FALSE(line.ends_with("\r")) << number;
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            // A line that begins with "[" is a key line, and its whole text is the key.
            bool key = line.size() > 2 && line.back() == ']' &&
                       std::all_of(line.begin() + 1, line.end() - 1, [](char c) {
                           // Capitals, digits and underscores only: "[LEVEL]" passes, "[Level 1]"
                           // does not. The size check before it rejects "[]", which has no name to
                           // test.
                           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                       });
            EXPECT_TRUE(key) << number << ": " << line;
            // emplace does not replace an entry, and its second result is false when the key has
            // been seen before.
            EXPECT_TRUE(keys.emplace(line, number).second) << line << " twice";
        } else {
            // Only a line with no characters at all may separate texts; one made of blanks looks
            // empty in an editor but is not.
            EXPECT_FALSE(line.find_first_not_of(' ') == std::string::npos) << number << ": a line of blanks";
            EXPECT_NE(number, 1) << "text before the first key";
        }
    }
    // The talks and other keys come on top of the list, hence at least. A file that could not be
    // opened gives no lines and fails here too.
    EXPECT_GE(keys.size(), std::size(kKeys));
}

} // namespace
} // namespace hix
