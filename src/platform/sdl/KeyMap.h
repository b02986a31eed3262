#pragma once

#include <SDL_keycode.h>

namespace platform {

// The runtime's key code for a desktop key, or 0 for a key that has none. The key's symbol
// decides first, so letters follow the user's layout; a key whose symbol has no code (a
// letter of another alphabet, a layout's own punctuation) is taken by its position on a
// US keyboard, so every key that has a place there still works.
int runtimeKeyCode(SDL_Keycode symbol, SDL_Scancode position);

// The character code a key gives when the desktop sends no text for it (Enter, Backspace,
// Tab, Escape, Delete); 0 for the others.
int controlCharCode(int runtimeKeyCode);

} // namespace platform
