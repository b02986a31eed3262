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

} // namespace platform
