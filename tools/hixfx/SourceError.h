#pragma once

#include <stdexcept>
#include <string>

namespace hixfx {

// A fault in an effect source or file, located as "file:line: message" (line 0 leaves it out).
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(locate(file, line) + message) {}

    // "file:line: ", or "file: " for line 0.
    static std::string locate(const std::string& file, int line) {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
    }
};

} // namespace hixfx
