#pragma once

#include <string>

#include "hixsynth/Curve.h"
#include "hixsynth/SourceText.h"

namespace hixsynth {

// One source line read as "keyword arg arg ...", with typed, range-checked access to its arguments.
// Every fault names the file and line.
class Directive {
public:
    Directive(const SourceText& source, const SourceLine& line) : mSource(source), mLine(line) {}

    const std::string& keyword() const { return mLine.words.front(); }
    size_t argCount() const { return mLine.words.size() - 1; }
    const std::string& arg(size_t i) const;
    int line() const { return mLine.number; }

    // Fails unless the argument count lies in [min, max]; usage is the argument part, e.g. "SECONDS".
    void expect(size_t min, size_t max, const char* usage) const;

    double number(size_t i, double lo, double hi) const;
    int integer(size_t i, int lo, int hi) const;
    double seconds(size_t i, double hi) const { return number(i, 0.0, hi); }
    // Hz (20 to 20000) or a note name such as "C#5".
    double frequency(size_t i) const;
    double decibels(size_t i) const { return number(i, -60.0, 24.0); }

    Curve linearCurve(size_t i, double lo, double hi) const;
    Curve frequencyCurve(size_t i) const;
    // A cutoff curve in Hz, or in multiples of the note's frequency when every value ends in 'x'.
    Curve cutoffCurve(size_t i, bool& relative) const;

    [[noreturn]] void fail(const std::string& message) const;

private:
    double parseNumber(const std::string& text, double lo, double hi) const;

    const SourceText& mSource;
    const SourceLine& mLine;
};

// Strict parse of the whole text as one finite decimal number.
bool parseDecimal(const std::string& text, double& value);

} // namespace hixsynth
