/*
 * Holds at most one key-down in mPending until its text or another event settles it, and remembers
 * the character each key-down was sent with so that the key-up can repeat it.
 */
#include "platform/sdl/KeyJoiner.h"

#include "platform/sdl/KeyMap.h"

namespace platform {

void KeyJoiner::keyDown(int keyCode, bool ctrl, bool alt, bool shift) {
    flush();
    if (keyCode != 0) {
        mPending.emplace(KeyboardEvent::KEY_DOWN, keyCode, controlCharCode(keyCode), ctrl, alt, shift);
    }
}

void KeyJoiner::text(std::string_view utf8) {
    if (!mPending) {
        return;
    }
    KeyboardEvent event = *mPending;
    // Emptied before send, so a handler that calls back into this object cannot deliver the same
    // key-down twice.
    mPending.reset();
    // A zero keeps the control character that keyDown put in.
    if (int c = firstCodePoint(utf8)) {
        event.charCode = c;
    }
    send(event);
}

void KeyJoiner::keyUp(int keyCode, bool ctrl, bool alt, bool shift) {
    flush();
    if (keyCode == 0) {
        return;
    }
    auto it = mCharOfKey.find(keyCode);
    int c = it == mCharOfKey.end() ? controlCharCode(keyCode) : it->second;
    send(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, c, ctrl, alt, shift));
}

void KeyJoiner::flush() {
    if (mPending) {
        KeyboardEvent event = *mPending;
        mPending.reset();
        send(event);
    }
}

void KeyJoiner::send(const KeyboardEvent& event) {
    if (event.type == KeyboardEvent::KEY_DOWN) {
        mCharOfKey[event.keyCode] = event.charCode;
    }
    mDeliver(event);
}

} // namespace platform
