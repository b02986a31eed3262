/*
 * Parses a constant or a list of breakpoints and interpolates between them. parse() leaves the
 * meaning of each value to the caller's parser and itself checks times, order and sign; at()
 * relies on those checks to divide without testing again.
 */
#include "hixsynth/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "hixsynth/SourceText.h"

namespace hixsynth {

namespace {

constexpr size_t kMaxPoints = 256;

double parseTime(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    double t = std::strtod(s.c_str(), &end);
    // The end pointer refuses trailing text such as "1s", and the finite test is needed because
    // strtod accepts "inf" and "nan".
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(t) || t < 0 || t > 600) {
        throw std::invalid_argument("bad time '" + s + "' in curve (seconds, 0 to 600)");
    }
    return t;
}

} // namespace

Curve::Curve(std::vector<std::pair<double, double>> points, bool exponential)
    : mPoints(std::move(points)), mExponential(exponential) {}

Curve Curve::parse(std::string_view text, const ValueParser& value, bool exponential) {
    // A lone value skips the sign check below, as at() returns it without interpolating.
    if (text.find(':') == std::string_view::npos) {
        return Curve({{0.0, value(text)}}, exponential);
    }
    std::vector<std::pair<double, double>> points;
    for (std::string_view point : splitOn(text, ',')) {
        size_t colon = point.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("curve point '" + std::string(point) + "' is not TIME:VALUE");
        }
        double t = parseTime(point.substr(0, colon));
        // Strictly rising times keep the divisor in at() above zero.
        if (!points.empty() && t <= points.back().first) {
            throw std::invalid_argument("curve times must rise: " + std::string(point));
        }
        points.emplace_back(t, value(point.substr(colon + 1)));
        if (points.size() > kMaxPoints) {
            throw std::invalid_argument("curve has more than 256 points");
        }
    }
    if (exponential) {
        // The exponential form divides by one value and raises the ratio to a power, so zero and
        // negative values cannot be used.
        for (const auto& p : points) {
            if (p.second <= 0) {
                throw std::invalid_argument("values of this curve must be above 0");
            }
        }
    }
    return Curve(std::move(points), exponential);
}

double Curve::at(double t) const {
    if (mPoints.empty()) {
        return 0.0;
    }
    if (t <= mPoints.front().first) {
        return mPoints.front().second;
    }
    if (t >= mPoints.back().first) {
        return mPoints.back().second;
    }
    // The two returns above leave t strictly inside the curve, so a point exists on either side.
    auto next = std::upper_bound(mPoints.begin(), mPoints.end(), t,
                                 [](double time, const auto& p) { return time < p.first; });
    auto prev = next - 1;
    double x = (t - prev->first) / (next->first - prev->first);
    if (mExponential) {
        // Halfway from 100 to 400 this gives 200, where the linear form gives 250.
        return prev->second * std::pow(next->second / prev->second, x);
    }
    return prev->second + (next->second - prev->second) * x;
}

} // namespace hixsynth
