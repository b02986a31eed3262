#pragma once

#include <string_view>

namespace platform {

// The runtime's key code and character code of a browser key event, from its `key` (what the
// key means on the user's layout, shift included) and `code` (where it sits on a US keyboard).
// Letters follow the layout, as on the desktop; every other key goes by its place, since `key`
// changes with shift and the layout while the runtime's codes name keys. A key code of 0 is a
// key the runtime has no code for.
struct DomKey {
    int keyCode = 0;
    int charCode = 0;
};
DomKey domKey(std::string_view key, std::string_view code);

} // namespace platform
