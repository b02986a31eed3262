/*
 * Turns stored JSON into a record with a usable level and switches. Read copies an object whole,
 * then for the level and each switch takes the stored value or the default and writes the result
 * back into the copy, so other keys survive and every known key has its own type. A value it
 * cannot use as stored is noted before it is overwritten, and the notes become one warning. Level
 * runs only the level check.
 */
#include "games/hix/SaveRecord.h"

#include <cmath>
#include <optional>

#include "platform/Numbers.h"

#include "games/hix/HixApp.h"

namespace hix {

namespace {

// The truth value of a stored value, as the record's original readers took it.
bool truthValue(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        double number = value.get<double>();
        return number != 0 && !std::isnan(number);
    }
    if (value.is_string()) {
        // Any text but the empty one is true, so "false" and "0" also read as true.
        return !value.get<std::string>().empty();
    }
    // Arrays and objects count as true; Read keeps null from getting here.
    return true;
}

std::string shown(const nlohmann::json& value) {
    std::string text = value.dump();
    constexpr size_t kMaxShown = 40;
    return text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text;
}

// The stored level, when it is a number from the first to the last level. The range is tested on
// the number as stored: converted to 32 bits first, 4294967300 would wrap to level 4.
std::optional<int32_t> storedLevel(const nlohmann::json& record) {
    auto level = record.find(HixApp::SAVE_LEVEL);
    if (level == record.end() || !level->is_number()) {
        return std::nullopt;
    }
    double value = level->get<double>();
    // Written as a negated range so that NaN fails it too. The test precedes truncation: 14.5 is
    // refused, while 3.7 becomes 3.
    if (!(value >= HixApp::FIRST_LEVEL && value <= HixApp::LAST_LEVEL)) {
        return std::nullopt;
    }
    return platform::toInt32(value);
}

struct SwitchKey {
    const char* key;
    bool SaveRecord::*field;
};

const SwitchKey kSwitches[] = {
    {.key = HixApp::SAVE_PUZZLE_LOCKED, .field = &SaveRecord::puzzleLocked},
    {.key = HixApp::SAVE_SURVIVAL_LOCKED, .field = &SaveRecord::survivalLocked},
    {.key = HixApp::SAVE_SOUND_ON, .field = &SaveRecord::soundOn},
    {.key = HixApp::SAVE_MUSIC_ON, .field = &SaveRecord::musicOn},
};

} // namespace

SaveRecord SaveRecord::Read(const nlohmann::json& stored) {
    SaveRecord record;
    std::string replaced;
    auto note = [&replaced](const std::string& what) { replaced += (replaced.empty() ? "" : "; ") + what; };
    if (stored.is_object()) {
        record.data = stored;
    } else if (!stored.is_null()) {
        note("the record " + shown(stored));
    }
    nlohmann::json& data = record.data;

    auto level = data.find(HixApp::SAVE_LEVEL);
    // A missing or null key is no error: the default stands and nothing is noted.
    if (level != data.end() && !level->is_null()) {
        if (std::optional<int32_t> value = storedLevel(data)) {
            record.level = *value;
        } else {
            note(std::string(HixApp::SAVE_LEVEL) + " " + shown(*level));
        }
    }
    data[HixApp::SAVE_LEVEL] = record.level;

    for (const SwitchKey& entry : kSwitches) {
        auto value = data.find(entry.key);
        if (value != data.end() && !value->is_null()) {
            record.*entry.field = truthValue(*value);
            // A stored 1 is read as true and still noted, because it goes back as a boolean.
            if (!value->is_boolean()) {
                note(std::string(entry.key) + " " + shown(*value));
            }
        }
        data[entry.key] = record.*entry.field;
    }

    if (!replaced.empty()) {
        record.warning = "The save record held values the game cannot use (" + replaced +
                         "); they were replaced and the record stored again";
    }
    return record;
}

int32_t SaveRecord::Level(const nlohmann::json& record) {
    // find() on JSON that is not an object finds nothing, so such a record gives the first level.
    return storedLevel(record).value_or(HixApp::FIRST_LEVEL);
}

} // namespace hix
