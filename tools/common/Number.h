#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace tools {

// A whole number of zero or more written in full, as the tools' options take them.
inline bool parseCount(const std::string& text, int64_t& value) {
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed < 0) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace tools
