/*
 * Translates desktop keys into the runtime's key codes with two lookups, first by symbol and then
 * by position on the keyboard. Both return 0 for a key they do not know, and that 0 is what makes
 * runtimeKeyCode go on to the second lookup and what finally tells the caller there is no code.
 * controlCharCode works on the resulting runtime codes, not on the desktop's.
 */
#include "platform/sdl/KeyMap.h"

#include "platform/KeyCodes.h"

namespace platform {

namespace {

int codeForSymbol(SDL_Keycode s) {
    // Ranges are mapped by offset, which needs both sides to be numbered without gaps: SDLK_c lies
    // 2 past SDLK_a and gives key::A + 2.
    if (s >= SDLK_a && s <= SDLK_z) {
        return key::A + (s - SDLK_a);
    }
    if (s >= SDLK_0 && s <= SDLK_9) {
        return key::DIGIT_0 + (s - SDLK_0);
    }
    if (s >= SDLK_F1 && s <= SDLK_F12) {
        return key::F1 + (s - SDLK_F1);
    }
    // SDL does not number F13 right after F12, so these keys need a range of their own. SDLK_F14
    // gives key::F1 + 12 + 1.
    if (s >= SDLK_F13 && s <= SDLK_F15) {
        return key::F1 + 12 + (s - SDLK_F13);
    }
    // SDL's keypad digits start at 1 and put 0 after 9, so 0 is left to the switch. SDLK_KP_5
    // gives key::NUMPAD_0 + 1 + 4.
    if (s >= SDLK_KP_1 && s <= SDLK_KP_9) {
        return key::NUMPAD_0 + 1 + (s - SDLK_KP_1);
    }
    switch (s) {
    case SDLK_BACKSPACE:
        return key::BACKSPACE;
    case SDLK_TAB:
        return key::TAB;
    case SDLK_RETURN:
    case SDLK_RETURN2:
        return key::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return key::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return key::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return key::ALT;
    case SDLK_CAPSLOCK:
        return key::CAPS_LOCK;
    case SDLK_ESCAPE:
        return key::ESCAPE;
    case SDLK_SPACE:
        return key::SPACE;
    case SDLK_PAGEUP:
        return key::PAGE_UP;
    case SDLK_PAGEDOWN:
        return key::PAGE_DOWN;
    case SDLK_END:
        return key::END;
    case SDLK_HOME:
        return key::HOME;
    case SDLK_LEFT:
        return key::LEFT;
    case SDLK_UP:
        return key::UP;
    case SDLK_RIGHT:
        return key::RIGHT;
    case SDLK_DOWN:
        return key::DOWN;
    case SDLK_INSERT:
        return key::INSERT;
    case SDLK_DELETE:
        return key::DELETE;
    case SDLK_KP_0:
        return key::NUMPAD_0;
    case SDLK_KP_MULTIPLY:
        return key::NUMPAD_MULTIPLY;
    case SDLK_KP_PLUS:
        return key::NUMPAD_ADD;
    case SDLK_KP_ENTER:
        return key::NUMPAD_ENTER;
    case SDLK_KP_MINUS:
        return key::NUMPAD_SUBTRACT;
    case SDLK_KP_PERIOD:
    case SDLK_KP_COMMA:
        return key::NUMPAD_DECIMAL;
    case SDLK_KP_DIVIDE:
        return key::NUMPAD_DIVIDE;
    case SDLK_SEMICOLON:
        return key::SEMICOLON;
    case SDLK_EQUALS:
        return key::EQUAL;
    case SDLK_COMMA:
        return key::COMMA;
    case SDLK_MINUS:
        return key::MINUS;
    case SDLK_PERIOD:
        return key::PERIOD;
    case SDLK_SLASH:
        return key::SLASH;
    case SDLK_BACKQUOTE:
        return key::BACKQUOTE;
    case SDLK_LEFTBRACKET:
        return key::LEFT_BRACKET;
    case SDLK_BACKSLASH:
        return key::BACKSLASH;
    case SDLK_RIGHTBRACKET:
        return key::RIGHT_BRACKET;
    case SDLK_QUOTE:
        return key::QUOTE;
    default:
        return 0;
    }
}

// Covers letters, digits and punctuation, the keys whose symbols change with the layout. On a
// Cyrillic layout the key in the Q position has a symbol outside a to z, and its position gives
// key::A + 16.
int codeForPosition(SDL_Scancode p) {
    if (p >= SDL_SCANCODE_A && p <= SDL_SCANCODE_Z) {
        return key::A + (p - SDL_SCANCODE_A);
    }
    // The digit row runs 1..9, then 0.
    if (p >= SDL_SCANCODE_1 && p <= SDL_SCANCODE_9) {
        return key::DIGIT_0 + 1 + (p - SDL_SCANCODE_1);
    }
    switch (p) {
    case SDL_SCANCODE_0:
        return key::DIGIT_0;
    case SDL_SCANCODE_SEMICOLON:
        return key::SEMICOLON;
    case SDL_SCANCODE_EQUALS:
        return key::EQUAL;
    case SDL_SCANCODE_COMMA:
        return key::COMMA;
    case SDL_SCANCODE_MINUS:
        return key::MINUS;
    case SDL_SCANCODE_PERIOD:
        return key::PERIOD;
    case SDL_SCANCODE_SLASH:
        return key::SLASH;
    case SDL_SCANCODE_GRAVE:
        return key::BACKQUOTE;
    case SDL_SCANCODE_LEFTBRACKET:
        return key::LEFT_BRACKET;
    case SDL_SCANCODE_BACKSLASH:
        return key::BACKSLASH;
    case SDL_SCANCODE_RIGHTBRACKET:
        return key::RIGHT_BRACKET;
    case SDL_SCANCODE_APOSTROPHE:
        return key::QUOTE;
    default:
        return 0;
    }
}

} // namespace

int runtimeKeyCode(SDL_Keycode symbol, SDL_Scancode position) {
    // On a French layout the first key of the digit row has the symbol &, which has no code, so
    // its position decides and gives key::DIGIT_0 + 1.
    int code = codeForSymbol(symbol);
    return code != 0 ? code : codeForPosition(position);
}

// KeyJoiner starts a key-down with this value, and typed text then replaces it.
int controlCharCode(int code) {
    switch (code) {
    case key::ENTER:
    case key::NUMPAD_ENTER:
        return '\r';
    case key::BACKSPACE:
        return '\b';
    case key::TAB:
        return '\t';
    case key::ESCAPE:
        return 27;
    case key::DELETE:
        return 127;
    default:
        return 0;
    }
}

} // namespace platform
