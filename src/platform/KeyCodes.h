#pragma once

// The runtime's key codes, which the key bindings and the widgets speak. Backends map their own
// keys onto these; keys without a code are not delivered.
namespace platform::key {

constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SHIFT = 16;
constexpr int CONTROL = 17;
constexpr int ALT = 18;
constexpr int CAPS_LOCK = 20;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int INSERT = 45;
constexpr int DELETE = 46;
constexpr int DIGIT_0 = 48;  // to 57
constexpr int A = 65;        // to 90
constexpr int NUMPAD_0 = 96; // to 105
constexpr int NUMPAD_MULTIPLY = 106;
constexpr int NUMPAD_ADD = 107;
constexpr int NUMPAD_ENTER = 108;
constexpr int NUMPAD_SUBTRACT = 109;
constexpr int NUMPAD_DECIMAL = 110;
constexpr int NUMPAD_DIVIDE = 111;
constexpr int F1 = 112; // to F15 = 126
constexpr int SEMICOLON = 186;
constexpr int EQUAL = 187;
constexpr int COMMA = 188;
constexpr int MINUS = 189;
constexpr int PERIOD = 190;
constexpr int SLASH = 191;
constexpr int BACKQUOTE = 192;
constexpr int LEFT_BRACKET = 219;
constexpr int BACKSLASH = 220;
constexpr int RIGHT_BRACKET = 221;
constexpr int QUOTE = 222;

} // namespace platform::key
