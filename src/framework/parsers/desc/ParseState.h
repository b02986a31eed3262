#pragma once

#include <cstddef>
#include <string>

namespace framework {

// The parser's cursor over the prepared text.
class ParseState {
public:
    std::string line;
    size_t linePosition = 0;

    bool isEOF() const { return linePosition >= line.size(); }
    // The character at the cursor, which moves on by one. Only called before the end.
    char readChar() { return line[linePosition++]; }
};

} // namespace framework
