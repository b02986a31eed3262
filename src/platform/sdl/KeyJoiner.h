#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "platform/Events.h"
#include "platform/Utf8.h"

namespace platform {

// Joins a key press with the text it typed. The desktop reports the two apart, the key first and
// then its text, while the runtime's key-down carries both: a key-down waits for its text, and
// goes without when any other event comes first.
class KeyJoiner {
public:
    using Deliver = std::function<void(const KeyboardEvent&)>;
    explicit KeyJoiner(Deliver deliver) : mDeliver(std::move(deliver)) {}

    // A key code of 0 (a key the runtime has no code for) delivers nothing.
    void keyDown(int keyCode, bool ctrl, bool alt, bool shift);
    // The text typed by the waiting key-down: its first character becomes the key's character
    // code. Text that follows no key-down (an input method's composition) is dropped.
    void text(std::string_view utf8);
    // A key-up carries the character code its key-down had.
    void keyUp(int keyCode, bool ctrl, bool alt, bool shift);
    // Delivers the waiting key-down, if any, without text.
    void flush();

private:
    void send(const KeyboardEvent& event);

    Deliver mDeliver;
    std::optional<KeyboardEvent> mPending;
    std::map<int, int> mCharOfKey;
};

} // namespace platform
