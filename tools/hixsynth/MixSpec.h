#pragma once

#include <cstdint>

#include "hixsynth/Level.h"

namespace hixsynth {

class Directive;

// The final mix settings that sounds and songs share: level, room and noise seed.
struct MixSpec {
    Level level;
    bool room = false;
    double roomSize = 0, roomWet = 0;
    uint64_t seed = 1;

    // Applies "level", "room" or "seed"; false for any other keyword.
    bool apply(const Directive& d);
};

} // namespace hixsynth
