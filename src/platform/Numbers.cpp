#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

uint32_t wrapToUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double truncated = std::trunc(value);
    double wrapped = std::fmod(truncated, 4294967296.0);
    if (wrapped < 0) {
        wrapped += 4294967296.0;
    }
    return static_cast<uint32_t>(wrapped);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isJsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int32_t toInt32(double value) {
    // Within the range truncation is the whole rule; the wrap's fmod is a library call, slow in the
    // web build, and most values are in range.
    if (value > -2147483649.0 && value < 2147483648.0) {
        return static_cast<int32_t>(value);
    }
    return static_cast<int32_t>(wrapToUint32(value));
}

uint32_t toUint32(double value) {
    return wrapToUint32(value);
}

double parseFloatPrefix(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isJsSpace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (text.substr(i).starts_with("Infinity")) {
        return negative ? -INFINITY : INFINITY;
    }
    size_t intDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fracDigits;
        }
        if (intDigits > 0 || fracDigits > 0) {
            i = j;
        }
    }
    if (intDigits == 0 && fracDigits == 0) {
        return NAN;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        size_t expDigits = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) {
            i = j;
        }
    }
    std::string prefix(text.substr(start, i - start));
    return std::strtod(prefix.c_str(), nullptr);
}

std::optional<double> parseFiniteDecimal(std::string_view text) {
    double value = 0;
#if defined(__cpp_lib_to_chars)
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool whole = error == std::errc() && end == text.data() + text.size();
#else
    // The web build's library cannot read floating point with from_chars. strtod reads the same
    // decimal numbers once the text holds nothing else: no space, sign '+', hex or named value.
    bool plain = !text.empty() && text.find_first_not_of("0123456789.eE-") == std::string_view::npos;
    std::string copy(text);
    char* end = nullptr;
    if (plain) {
        value = std::strtod(copy.c_str(), &end);
    }
    bool whole = plain && end == copy.c_str() + copy.size();
#endif
    if (!whole || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string formatNumber(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (value == 0) {
        return "0";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    double magnitude = std::fabs(value);

    // Shortest round-trip digits in scientific form: d[.ddd]e(+|-)xx.
    char buf[64];
#if defined(__cpp_lib_to_chars)
    auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    std::string sci(buf, result.ptr);
#else
    // The web build's library cannot write floating point with to_chars: the fewest digits that
    // read back as the same number, each count correctly rounded.
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, magnitude);
        if (std::strtod(buf, nullptr) == magnitude) {
            break;
        }
    }
    std::string sci(buf);
#endif
    size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, 1);
    if (ePos > 1) {
        digits += sci.substr(2, ePos - 2);
    }
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    int n = exponent + 1;

    // Built by appending: GCC 12 warns falsely about operator+ chains on strings here.
    std::string out = value < 0 ? "-" : "";
    size_t un = static_cast<size_t>(n);
    if (k <= n && n <= 21) {
        out.append(digits).append(un - digits.size(), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, un).append(1, '.').append(digits, un, std::string::npos);
    } else if (-6 < n && n <= 0) {
        out.append("0.").append(static_cast<size_t>(-n), '0').append(digits);
    } else {
        int e = n - 1;
        out.append(digits, 0, 1);
        if (k > 1) {
            out.append(1, '.').append(digits, 1, std::string::npos);
        }
        out.append(e >= 0 ? "e+" : "e-").append(std::to_string(std::abs(e)));
    }
    return out;
}

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace platform
