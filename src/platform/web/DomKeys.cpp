/*
 * Turns the two strings of a browser key event into a key code and a character code. domKey first
 * finds out whether `key` is one typed character. An ASCII letter settles the key code by itself;
 * everything else goes to placeCode, which tries the numbered families of `code` and then searches
 * the table. The character code comes from the typed character or from the short table of named
 * keys. All of it is constant data and functions without state.
 */
#include "platform/web/DomKeys.h"

#include <array>
#include <utility>

#include "platform/KeyCodes.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

struct Place {
    std::string_view code;
    int keyCode;
};

// Holds the places that follow no numbering; digits, letters, function keys and Numpad0 to Numpad9
// are worked out in placeCode before this is searched. Both sides of Shift, Control and Alt share
// one code, so the game cannot tell them apart.
constexpr std::array kPlaces = std::to_array<Place>({
    {"Backspace", key::BACKSPACE},
    {"Tab", key::TAB},
    {"Enter", key::ENTER},
    {"NumpadEnter", key::NUMPAD_ENTER},
    {"ShiftLeft", key::SHIFT},
    {"ShiftRight", key::SHIFT},
    {"ControlLeft", key::CONTROL},
    {"ControlRight", key::CONTROL},
    {"AltLeft", key::ALT},
    {"AltRight", key::ALT},
    {"CapsLock", key::CAPS_LOCK},
    {"Escape", key::ESCAPE},
    {"Space", key::SPACE},
    {"PageUp", key::PAGE_UP},
    {"PageDown", key::PAGE_DOWN},
    {"End", key::END},
    {"Home", key::HOME},
    {"ArrowLeft", key::LEFT},
    {"ArrowUp", key::UP},
    {"ArrowRight", key::RIGHT},
    {"ArrowDown", key::DOWN},
    {"Insert", key::INSERT},
    {"Delete", key::DELETE},
    {"NumpadMultiply", key::NUMPAD_MULTIPLY},
    {"NumpadAdd", key::NUMPAD_ADD},
    {"NumpadSubtract", key::NUMPAD_SUBTRACT},
    {"NumpadDecimal", key::NUMPAD_DECIMAL},
    {"NumpadDivide", key::NUMPAD_DIVIDE},
    {"Semicolon", key::SEMICOLON},
    {"Equal", key::EQUAL},
    {"Comma", key::COMMA},
    {"Minus", key::MINUS},
    {"Period", key::PERIOD},
    {"Slash", key::SLASH},
    {"Backquote", key::BACKQUOTE},
    {"BracketLeft", key::LEFT_BRACKET},
    {"Backslash", key::BACKSLASH},
    {"BracketRight", key::RIGHT_BRACKET},
    {"Quote", key::QUOTE},
});

// The characters of keys whose `key` names them instead of typing them.
constexpr std::array kControlCharacters = std::to_array<std::pair<std::string_view, int>>({
    {"Backspace", 8},
    {"Tab", 9},
    {"Enter", 13},
    {"Escape", 27},
    {"Delete", 127},
});

// With Num Lock off the number pad's keys move the cursor; `key` then names the move.
constexpr std::array kNumpadMoves = std::to_array<std::pair<std::string_view, int>>({
    {"Insert", key::INSERT},
    {"End", key::END},
    {"ArrowDown", key::DOWN},
    {"PageDown", key::PAGE_DOWN},
    {"ArrowLeft", key::LEFT},
    {"ArrowRight", key::RIGHT},
    {"Home", key::HOME},
    {"ArrowUp", key::UP},
    {"PageUp", key::PAGE_UP},
    {"Delete", key::DELETE},
});

bool isAsciiLetter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The number after a prefix ("Digit7" -> 7), or -1.
int numberAfter(std::string_view text, std::string_view prefix, int highest) {
    // At least one and at most two characters may follow the prefix, so "F" alone and
    // "NumpadEnter" fail here and n stays below 100.
    if (!text.starts_with(prefix) || text.size() == prefix.size() || text.size() > prefix.size() + 2) {
        return -1;
    }
    int n = 0;
    for (char c : text.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return -1;
        }
        n = n * 10 + (c - '0');
    }
    return n <= highest ? n : -1;
}

int placeCode(std::string_view key, std::string_view code) {
    if (int d = numberAfter(code, "Digit", 9); d >= 0) {
        return key::DIGIT_0 + d;
    }
    // Reached by letter keys on layouts that type no ASCII letter: a Cyrillic character on "KeyA"
    // still gives key::A.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return key::A + (code[3] - 'A');
    }
    // "F0" has to fail, as it would give the code just before F1.
    if (int f = numberAfter(code, "F", 15); f >= 1) {
        return key::F1 + f - 1;
    }
    // "Numpad4" gives key::LEFT when `key` is "ArrowLeft", and key::NUMPAD_0 + 4 when it is "4" or
    // any name that is not a move.
    if (int d = numberAfter(code, "Numpad", 9); d >= 0) {
        for (const auto& [name, keyCode] : kNumpadMoves) {
            if (key == name) {
                return keyCode;
            }
        }
        return key::NUMPAD_0 + d;
    }
    // Has to come before the table, where "NumpadDecimal" would give the decimal key.
    if (code == "NumpadDecimal" && key == "Delete") {
        return key::DELETE;
    }
    for (const Place& p : kPlaces) {
        if (p.code == code) {
            return p.keyCode;
        }
    }
    return 0;
}

} // namespace

DomKey domKey(std::string_view key, std::string_view code) {
    // A key that types one character carries it; named keys ("Enter", "Shift") type none.
    int typed = firstCodePoint(key);
    // `key` is one character when its size is the UTF-8 length of its first code point: "é" has 2
    // bytes and needs 2, while "Enter" has 5 and its E needs 1.
    bool oneCharacter = typed != 0 && [&] {
        size_t length = typed < 0x80 ? 1 : typed < 0x800 ? 2 : typed < 0x10000 ? 3 : 4;
        return key.size() == length;
    }();
    DomKey result;
    // Setting bit 0x20 makes an ASCII letter lower case, so 'Q' and 'q' both give key::A + 16.
    result.keyCode =
        oneCharacter && isAsciiLetter(typed) ? key::A + ((typed | 0x20) - 'a') : placeCode(key, code);
    if (oneCharacter) {
        result.charCode = typed;
    } else {
        for (const auto& [name, character] : kControlCharacters) {
            if (key == name) {
                result.charCode = character;
            }
        }
    }
    if (result.keyCode == 0) {
        result.charCode = 0;
    }
    return result;
}

} // namespace platform
