#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace hix {

// The player's record as the store gave it, made sound: a missing key gets its default, a level
// that is not a number from 1 to 14 counts as missing (one within is truncated: 3.7 is level 3), a
// switch is read by its truth value. The store is outside input (a player may edit it), so nothing
// in it can stop the game.
struct SaveRecord {
    // The record to store back: every key present and of its own type; other keys kept.
    nlohmann::json data = nlohmann::json::object();
    int32_t level = 1;
    bool puzzleLocked = true;
    bool survivalLocked = true;
    bool soundOn = true;
    bool musicOn = true;
    // One line naming every value that was replaced; empty when the record was sound or only
    // lacked keys.
    std::string warning;

    static SaveRecord Read(const nlohmann::json& stored);
    // The level a record holds (its default when it holds none, or none from 1 to 14).
    static int32_t Level(const nlohmann::json& record);
};

} // namespace hix
