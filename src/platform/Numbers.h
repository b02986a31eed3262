#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The original runtime's number conversions, written once so that every layer converts alike.
namespace platform {

// Integer conversion of a real: NaN and infinities give 0, otherwise truncation toward zero,
// wrapped modulo 2^32 into the signed range.
int32_t toInt32(double value);

// An integer parameter that also accepts a real, cut by toInt32 before the callee sees it: the
// original's integer parameters converted reals that way, and callers pass quotients relying on it.
// Wider integers wrap to 32 bits as well.
class Int32Arg {
public:
    template <std::integral T>
    constexpr Int32Arg(T value) : mValue(static_cast<int32_t>(value)) {}
    template <std::floating_point T>
    Int32Arg(T value) : mValue(toInt32(static_cast<double>(value))) {}

    constexpr operator int32_t() const { return mValue; }

private:
    int32_t mValue;
};

// Unsigned conversion of a real, same rules, wrapped into 0 .. 2^32 - 1.
uint32_t toUint32(double value);

// Lenient number parsing of configuration text: leading white space is skipped and the longest
// prefix that reads as a decimal number is taken ("250ms" is 250, "1e3" is 1000, "Infinity" is
// infinite); text without such a prefix gives NaN.
double parseFloatPrefix(std::string_view text);

// Strict number parsing of data: the whole text as a finite decimal number (an optional minus,
// digits with an optional point, an optional exponent; no spaces, no plus sign), else nothing.
std::optional<double> parseFiniteDecimal(std::string_view text);

// The runtime's text of a number: integers without a fraction ("3", "-0" prints "0"), otherwise the
// shortest text that reads back as the same number ("0.1"), exponent form outside 1e-7 .. 1e21,
// "NaN", "Infinity" and "-Infinity".
std::string formatNumber(double value);

// Rounds to the nearest integer with halves going up (toward positive infinity).
double roundHalfUp(double value);

} // namespace platform
