#pragma once

#include <string>

namespace hixsynth {

class AudioBuffer;
class Directive;

// How loud a render comes out: its peak, or its loudness (RMS of the loudest 0.4 s). Either way the peak
// never passes the ceiling, which leaves headroom for MP3 decoding.
struct Level {
    enum class Mode { Peak, Loudness };
    Mode mode = Mode::Peak;
    double db = -3;

    static constexpr double kCeilingDb = -1.0;
    static constexpr double kLoudnessWindow = 0.4;

    static Level parse(const Directive& d);
    // Scales the buffer; returns a warning when the ceiling kept the loudness below its target.
    std::string apply(AudioBuffer& buffer) const;
};

} // namespace hixsynth
