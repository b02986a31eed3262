#pragma once

#include <string>

#include "platform/Error.h"

namespace framework {

// A fault in the bytes or the description of a font. The font manager names the font's id in
// front of the message, which the reader cannot know.
class FontFormatError : public platform::Error {
public:
    explicit FontFormatError(const std::string& message) : platform::Error(message) {}
};

} // namespace framework
