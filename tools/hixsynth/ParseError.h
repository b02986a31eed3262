#pragma once

#include <stdexcept>
#include <string>

namespace hixsynth {

// A fault in a recipe or song source, located as "file:line: message" (line 0 leaves the line out).
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(format(file, line, message)) {}

private:
    static std::string format(const std::string& file, int line, const std::string& message) {
        std::string text = file;
        if (line > 0) {
            text.append(":").append(std::to_string(line));
        }
        return text.append(": ").append(message);
    }
};

} // namespace hixsynth
