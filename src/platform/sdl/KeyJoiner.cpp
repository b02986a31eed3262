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
    mPending.reset();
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

int firstCodePoint(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || s.size() < length) {
        return 0;
    }
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(i) & 0x3F);
    }
    return code;
}

} // namespace platform
