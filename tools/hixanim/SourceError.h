#pragma once

#include <stdexcept>
#include <string>

namespace hixanim {

// A fault in a rig source, located as "file:line: message" (line 0 leaves the line out).
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                             message) {}
};

} // namespace hixanim
