#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Error.h"

// What the fuzz targets share: the input as the readers take it, and the one rule every target
// checks: a reader refuses damaged input with an Error, and with nothing else (any other
// exception escapes and is reported as a crash).
namespace hixfuzz {

inline std::span<const uint8_t> bytesOf(const uint8_t* data, size_t size) {
    return {data, size};
}

inline std::vector<uint8_t> copyOf(const uint8_t* data, size_t size) {
    return {data, data + size};
}

inline std::string textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

template <typename Read>
int refuseOnlyWithError(Read read) {
    try {
        read();
    } catch (const platform::Error&) {
    }
    return 0;
}

} // namespace hixfuzz
