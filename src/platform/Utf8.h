#pragma once

#include <string_view>

namespace platform {

// The first code point of UTF-8 text; 0 when it is empty or malformed.
int firstCodePoint(std::string_view utf8);

} // namespace platform
