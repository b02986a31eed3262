/*
 * Checks how desktop key events become runtime key events. runtimeKeyCode turns a key's symbol and
 * its place on the keyboard into one code. KeyJoiner then joins a press with the text that arrives
 * after it, so that a single keyDown carries both the key code and the character code. It holds a
 * press back until text, another key event or a flush settles it, and the Joined fixture records
 * what comes out, in order.
 */
#include "platform/sdl/KeyMap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/sdl/KeyJoiner.h"

using namespace platform;

TEST(KeyMap, MapsDesktopKeysOntoRuntimeCodes) {
    struct Case {
        SDL_Keycode symbol;
        SDL_Scancode position;
        int code;
    };
    // The symbol decides where it has a code, and the position otherwise: SDLK_a at the place of Q
    // gives 65, not 81, while 0x00E9 at the place of 2 gives 50. Letters use the capital's code,
    // so `a` (97) becomes 65. A key with no code gives 0.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        // A French layout: the key where Q sits on a US keyboard types A, and counts as A.
        {SDLK_a, SDL_SCANCODE_Q, 65},
        // A Cyrillic letter has no code of its own: the key's place decides.
        {0x0444, SDL_SCANCODE_A, 65},
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {0x00E9, SDL_SCANCODE_2, 50},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 108},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_F15, SDL_SCANCODE_F15, 126},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        // A layout whose key left of 1 types '^' still gives the backquote's code.
        {SDLK_CARET, SDL_SCANCODE_GRAVE, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, 0},
        {SDLK_MUTE, SDL_SCANCODE_MUTE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtimeKeyCode(c.symbol, c.position), c.code)
            << "symbol " << c.symbol << " at scancode " << c.position;
    }
    // The backquote's symbol is 96, the number the table above gives for numpad 0, so a symbol
    // passed through unchanged would be taken for the wrong key.
    EXPECT_NE(runtimeKeyCode(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE), key::NUMPAD_0);
}

namespace {

struct Joined : ::testing::Test {
    // Declared before the joiner so that it is built first and destroyed last, as the joiner's
    // callback writes to it.
    std::vector<std::string> events;
    KeyJoiner keys{[this](const KeyboardEvent& e) {
        events.push_back(e.type + " " + std::to_string(e.keyCode) + " " + std::to_string(e.charCode) +
                         (e.ctrlKey ? " ctrl" : "") + (e.altKey ? " alt" : "") +
                         (e.shiftKey ? " shift" : ""));
    }};
};

} // namespace

TEST_F(Joined, KeyDownWaitsForItsText) {
    keys.keyDown(65, false, false, true);
    EXPECT_TRUE(events.empty());
    keys.text("A");
    // The release carries no text of its own, yet it reports character 65, so the joiner has to
    // remember what the press was joined with. The modifiers are those of the release: shift is
    // gone by now.
    keys.keyUp(65, false, false, false);
    keys.keyDown(key::BACKQUOTE, false, false, false);
    keys.text("`");
    keys.keyDown(50, false, false, false);
    keys.text("\xC3\xA9"); // é, typed by the 2 key of a French layout
    EXPECT_EQ(events, (std::vector<std::string>{"keyDown 65 65 shift", "keyUp 65 65", "keyDown 192 96",
                                                "keyDown 50 233"}));
}

TEST_F(Joined, KeyDownWithoutTextGoesWithTheNextEvent) {
    keys.keyDown(key::ENTER, false, false, false);
    // Enter is still waiting for text, so this press sends it out first and the order is kept.
    // Both Enter keys get character 13 without any text, while F1 and ctrl with A get 0.
    keys.keyDown(key::F1, false, false, false);
    keys.flush();
    keys.keyDown(65, true, false, false);
    keys.keyUp(65, true, false, false);
    keys.keyDown(key::NUMPAD_ENTER, false, true, false);
    keys.flush();
    // Nothing is waiting any more, so a second flush must not deliver the press again.
    keys.flush();
    EXPECT_EQ(events, (std::vector<std::string>{"keyDown 13 13", "keyDown 112 0", "keyDown 65 0 ctrl",
                                                "keyUp 65 0 ctrl", "keyDown 108 13 alt"}));
}

TEST_F(Joined, KeysWithoutCodeAndStrayTextDeliverNothing) {
    // A key with code 0 is dropped together with its text and its release. The `x` that follows
    // has no press to join and is dropped too.
    keys.keyDown(0, false, false, false);
    keys.text("\xC2\xA7");
    keys.keyUp(0, false, false, false);
    keys.text("x");
    keys.keyDown(66, false, false, false);
    // This press sends out the waiting 66 with character 0. The `b` then belongs to the key
    // without a code and must not be joined to 66.
    keys.keyDown(0, false, false, false);
    keys.text("b");
    EXPECT_EQ(events, (std::vector<std::string>{"keyDown 66 0"}));
}

TEST(KeyJoiner, FirstCodePointOfUtf8) {
    EXPECT_EQ(firstCodePoint("a"), 'a');
    EXPECT_EQ(firstCodePoint("\xC3\xA9x"), 0xE9);
    // The three bytes carry 4, 6 and 6 bits: 0x2 << 12, 0x02 << 6 and 0x2C add up to 0x20AC.
    EXPECT_EQ(firstCodePoint("\xE2\x82\xAC"), 0x20AC);
    EXPECT_EQ(firstCodePoint("\xF0\x9F\x8C\xBB"), 0x1F33B);
    // Empty text, a sequence cut short and a lone continuation byte all give 0, the value also
    // used for a key without a character.
    EXPECT_EQ(firstCodePoint(""), 0);
    EXPECT_EQ(firstCodePoint("\xE2\x82"), 0);
    EXPECT_EQ(firstCodePoint("\x82"), 0);
}
