/*
 * Links key combinations to named cheats in two steps: a combination is packed into one integer
 * that maps to a cheat name, and the name maps to a callback. The packed integer holds the key
 * code above three modifier bits, so whoever calls run must pack a key press in the same way.
 * Names are resolved only when a key is run, so bindings and cheats can be added in either order.
 */
#include "framework/CheatTable.h"

#include <cctype>

#include "framework/AppBase.h"

namespace framework {

namespace {

// The cast to unsigned char matters: toupper is undefined for negative char values other than EOF.
std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Builds the table from key names to key codes. Letter names are stored in upper case, which is
// why packKeyCombo raises each piece before looking it up.
std::map<std::string, int> buildKeyCodeMap() {
    std::map<std::string, int> map;
    for (int i = 0; i <= 9; ++i) {
        // Digits of the main row run from 48 to 57 and those of the number pad from 96 to 105, so
        // "1" and "NUMPAD_1" are different keys.
        map[std::to_string(i)] = 48 + i;
        map["NUMPAD_" + std::to_string(i)] = 96 + i;
    }
    for (int i = 0; i < 26; ++i) {
        map[std::string(1, static_cast<char>('A' + i))] = 65 + i;
    }
    for (int i = 1; i <= 15; ++i) {
        // F10 has no name: the runtime kept that key for itself.
        if (i != 10) {
            // F1 is 112 and F15 is 126.
            map["F" + std::to_string(i)] = 111 + i;
        }
    }
    // Two characters on the same key share a code: ":" and ";" both give 186, and ":" doesn't add
    // the SHIFT flag by itself.
    const std::pair<const char*, int> named[] = {{"NUMPAD_MULTIPLY", 106},
                                                 {"NUMPAD_ADD", 107},
                                                 {"NUMPAD_ENTER", 108},
                                                 {"NUMPAD_SUBTRACT", 109},
                                                 {"NUMPAD_DECIMAL", 110},
                                                 {"NUMPAD_DIVIDE", 111},
                                                 {"TAB", 9},
                                                 {"ENTER", 13},
                                                 {"SHIFT", 16},
                                                 {"CONTROL", 17},
                                                 {"CAPS_LOCK", 20},
                                                 {"ESCAPE", 27},
                                                 {"PAGE_UP", 33},
                                                 {"PAGE_DOWN", 34},
                                                 {"END", 35},
                                                 {"HOME", 36},
                                                 {"LEFT", 37},
                                                 {"UP", 38},
                                                 {"RIGHT", 39},
                                                 {"DOWN", 40},
                                                 {"INSERT", 45},
                                                 {"DELETE", 46},
                                                 {";", 186},
                                                 {":", 186},
                                                 {"=", 187},
                                                 {"+", 187},
                                                 {",", 188},
                                                 {"<", 188},
                                                 {"-", 189},
                                                 {"_", 189},
                                                 {".", 190},
                                                 {">", 190},
                                                 {"/", 191},
                                                 {"?", 191},
                                                 {"`", 192},
                                                 {"~", 192},
                                                 {"[", 219},
                                                 {"{", 219},
                                                 {"\\", 220},
                                                 {"|", 220},
                                                 {"]", 221},
                                                 {"}", 221},
                                                 {"'", 222}};
    for (const auto& [name, code] : named) {
        map[name] = code;
    }
    return map;
}

} // namespace

CheatTable::CheatTable() : mCodeMap(buildKeyCodeMap()) {}

void CheatTable::registerCheat(const std::string& key, std::function<void()> callback) {
    // Registering a name again replaces its callback; bindings to that name then run the new one.
    mCheats[key] = std::move(callback);
}

std::optional<int> CheatTable::packKeyCombo(const std::string& combo) const {
    // The whole text is tried first, before any splitting, so that "+" can be a key: it gives 187
    // << 3 = 1496. "SHIFT" alone likewise packs as key 16, giving 128 with no flag set.
    auto exact = mCodeMap.find(combo);
    if (exact != mCodeMap.end()) {
        return exact->second << 3;
    }
    int flags = 0;
    int code = 0;
    size_t start = 0;
    // With <= a trailing "+" still yields an empty last piece, which names no key and rejects the
    // combination. "CONTROL++" therefore fails, while "CONTROL+=" reaches the same key and gives
    // 1497.
    while (start <= combo.size()) {
        size_t end = combo.find('+', start);
        if (end == std::string::npos) {
            end = combo.size();
        }
        std::string piece = upper(combo.substr(start, end - start));
        start = end + 1;
        if (piece == "CONTROL") {
            flags |= AppBase::CONTROL_FLAG;
        } else if (piece == "ALT") {
            flags |= AppBase::ALT_FLAG;
        } else if (piece == "SHIFT") {
            flags |= AppBase::SHIFT_FLAG;
        } else {
            auto it = mCodeMap.find(piece);
            if (it == mCodeMap.end()) {
                return std::nullopt;
            }
            // A later key replaces an earlier one, so "A+B" packs as B alone, 528.
            code = it->second;
        }
    }
    // The shift binds tighter than the OR and leaves the low three bits for the flags 1, 2 and 4.
    // "Control+d" gives 68 << 3 | 1 = 545.
    return code << 3 | flags;
}

void CheatTable::addBinding(const std::string& combo, const std::string& cheat) {
    auto packed = packKeyCombo(combo);
    if (packed) {
        // A second binding for the same packed key replaces the first, and a combination that
        // can't be packed is dropped silently.
        mCheatBindings[*packed] = cheat;
    }
}

// Modifiers must match exactly: 545 doesn't trigger a binding for 544. An unbound key, or a
// binding whose cheat isn't registered, does nothing.
void CheatTable::run(int packed) const {
    auto binding = mCheatBindings.find(packed);
    if (binding != mCheatBindings.end()) {
        auto cheat = mCheats.find(binding->second);
        if (cheat != mCheats.end()) {
            // A cheat may register its cheats anew (a new board does), which replaces the
            // stored callback while it runs: run a copy.
            std::function<void()> callback = cheat->second;
            callback();
        }
    }
}

} // namespace framework
