/*
 * Turns the words of one source line into checked values. The getters fetch text through arg(),
 * convert it with parseNumber() and report through fail(), which adds the line number. Curves
 * receive parseNumber() as a callback, so each breakpoint's value gets the same range check as a
 * single number.
 */
#include "hixsynth/Directive.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "hixsynth/NoteName.h"

namespace hixsynth {

namespace {

std::string formatRange(double lo, double hi) {
    std::ostringstream out;
    out << lo << " to " << hi;
    return out.str();
}

} // namespace

// from_chars ignores the locale but takes no leading plus, so that is skipped first. It stops at
// the first character it cannot use, so "3dB" fails the test that everything was read; "inf" fails
// the finite test.
bool parseDecimal(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto result = std::from_chars(begin, end, value);
    return begin != end && result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

const std::string& Directive::arg(size_t i) const {
    if (i >= argCount()) {
        fail("'" + keyword() + "' is missing an argument");
    }
    // Word 0 is the keyword, so argument 0 is word 1.
    return mLine.words[i + 1];
}

void Directive::expect(size_t min, size_t max, const char* usage) const {
    if (argCount() < min || argCount() > max) {
        fail("usage: " + keyword() + " " + usage);
    }
}

double Directive::parseNumber(const std::string& text, double lo, double hi) const {
    double value = 0;
    if (!parseDecimal(text, value)) {
        fail("'" + text + "' is not a number (" + keyword() + ")");
    }
    if (value < lo || value > hi) {
        fail(keyword() + " value " + text + " is out of range (" + formatRange(lo, hi) + ")");
    }
    return value;
}

double Directive::number(size_t i, double lo, double hi) const {
    return parseNumber(arg(i), lo, hi);
}

int Directive::integer(size_t i, int lo, int hi) const {
    double value = number(i, lo, hi);
    // "2.0" passes and "2.5" fails. The range was checked before this, which keeps the cast within
    // int.
    if (value != std::floor(value)) {
        fail("'" + arg(i) + "' is not a whole number (" + keyword() + ")");
    }
    return static_cast<int>(value);
}

// A note name is tried first and returned without the range check, which applies to plain numbers.
double Directive::frequency(size_t i) const {
    if (auto note = noteFrequency(arg(i))) {
        return *note;
    }
    return parseNumber(arg(i), 20.0, 20000.0);
}

Curve Directive::linearCurve(size_t i, double lo, double hi) const {
    // Curve knows nothing of lines, so its exceptions are caught and reported again with this
    // one's number.
    try {
        return Curve::parse(
            arg(i), [&](std::string_view v) { return parseNumber(std::string(v), lo, hi); }, false);
    } catch (const std::invalid_argument& e) {
        fail(e.what());
    }
}

Curve Directive::frequencyCurve(size_t i) const {
    try {
        return Curve::parse(
            arg(i),
            [&](std::string_view v) {
                if (auto note = noteFrequency(v)) {
                    return *note;
                }
                // The lower bound of 1 keeps the values above zero, as an exponential curve
                // requires.
                return parseNumber(std::string(v), 1.0, 20000.0);
            },
            true);
    } catch (const std::invalid_argument& e) {
        fail(e.what());
    }
}

// A trailing x is cut off before parsing, so "4x" gives 4, which means 1760 Hz for a note at 440
// Hz. The flag is set only once the whole curve is accepted.
Curve Directive::cutoffCurve(size_t i, bool& relative) const {
    int relativeCount = 0;
    int absoluteCount = 0;
    Curve curve;
    try {
        curve = Curve::parse(
            arg(i),
            [&](std::string_view v) {
                if (!v.empty() && v.back() == 'x') {
                    ++relativeCount;
                    return parseNumber(std::string(v.substr(0, v.size() - 1)), 0.05, 200.0);
                }
                ++absoluteCount;
                return parseNumber(std::string(v), 20.0, 20000.0);
            },
            true);
    } catch (const std::invalid_argument& e) {
        fail(e.what());
    }
    // One flag covers the whole curve, so a mix such as "0:2000,1:4x" cannot be expressed.
    if (relativeCount > 0 && absoluteCount > 0) {
        fail("cutoff values are either all in Hz or all note multiples ('4x')");
    }
    relative = relativeCount > 0;
    return curve;
}

void Directive::fail(const std::string& message) const {
    mSource.fail(mLine.number, message);
}

} // namespace hixsynth
