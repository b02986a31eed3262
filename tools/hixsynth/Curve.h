#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace hixsynth {

// A value over time: a constant, or breakpoints "t:v,t:v,..." (seconds from the voice's start) held
// flat before the first and after the last. Exponential curves glide in the log domain, which is how
// pitch and filter sweeps sound even.
class Curve {
public:
    using ValueParser = std::function<double(std::string_view)>;

    Curve() = default;
    explicit Curve(double constant) : mPoints{{0.0, constant}} {}
    Curve(std::vector<std::pair<double, double>> points, bool exponential);

    // Throws std::invalid_argument with a message fit for the author.
    static Curve parse(std::string_view text, const ValueParser& value, bool exponential);

    double at(double t) const;
    const std::vector<std::pair<double, double>>& points() const { return mPoints; }

private:
    std::vector<std::pair<double, double>> mPoints;
    bool mExponential = false;
};

} // namespace hixsynth
