/*
 * Reads a target level and brings a whole buffer to it with a single gain, capped so that the peak
 * stays under the ceiling.
 */
#include "hixsynth/Level.h"

#include <algorithm>
#include <cstdio>

#include "hixsynth/AudioBuffer.h"
#include "hixsynth/Directive.h"

namespace hixsynth {

Level Level::parse(const Directive& d) {
    d.expect(2, 2, "peak|loudness DB");
    Level level;
    if (d.arg(0) == "peak") {
        level.mode = Mode::Peak;
    } else if (d.arg(0) == "loudness") {
        level.mode = Mode::Loudness;
    } else {
        d.fail("level is 'peak DB' or 'loudness DB', not '" + d.arg(0) + "'");
    }
    level.db = d.number(1, -60, kCeilingDb);
    return level;
}

std::string Level::apply(AudioBuffer& buffer) const {
    double peak = buffer.peak();
    // Silence has no level to scale from; returning here also avoids dividing by zero below.
    if (peak <= 0) {
        return "the render is silent";
    }
    double measured = mode == Mode::Peak ? peak : buffer.loudness(kLoudnessWindow);
    double gain = fromDecibels(db) / measured;
    double ceiling = fromDecibels(kCeilingDb) / peak;
    std::string warning;
    // With loudness at -20 dBFS, peak at -6 and a target of -12, the gain wanted is 8 dB but only
    // 5 fit under the ceiling, so the result is -15. A parsed peak target cannot exceed the
    // ceiling, hence the wording about loudness.
    if (gain > ceiling) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "loudness %.1f dBFS is short of the target %.1f (peak ceiling %.0f dBFS)",
                      toDecibels(measured * ceiling), db, kCeilingDb);
        warning = text;
        gain = ceiling;
    }
    buffer.scale(gain);
    return warning;
}

} // namespace hixsynth
