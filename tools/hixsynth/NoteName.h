#pragma once

#include <optional>
#include <string_view>

namespace hixsynth {

// Scientific pitch names: "A4" is 440 Hz, "C4" middle C; '#' sharpens and 'b' flattens ("F#3", "Bb2").
std::optional<double> noteFrequency(std::string_view name);

constexpr double kMiddleC = 261.6255653005986;

} // namespace hixsynth
