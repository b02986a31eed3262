#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A programming or data error, carrying the message the system defines for it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// An argument outside what an operation accepts.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message) : Error(message) {}
};

// A fault in a source file (a recipe, a rig, an effect, a manifest), located as "file:line: message";
// line 0 leaves the line out.
class SourceError : public Error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : Error(locate(file, line) + message) {}

    // "file:line: ", or "file: " for line 0.
    static std::string locate(const std::string& file, int line) {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
    }
};

} // namespace platform
