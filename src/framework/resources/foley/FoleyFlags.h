#pragma once

#include <cstdint>

#include "framework/utils/Flags.h"

namespace framework {

// The switches of a foley kind. Only DONT_REPEAT changes playback; the others are kept with the
// kind and have no effect.
class FoleyFlags : public Flags {
public:
    static constexpr uint32_t LOOP = 1;
    static constexpr uint32_t ONE_AT_A_TIME = 2;
    static constexpr uint32_t MUTE_ON_PAUSE = 4;
    static constexpr uint32_t USES_MUSIC_VOLUME = 8;
    // The random pick leaves out the variation picked last time.
    static constexpr uint32_t DONT_REPEAT = 16;
    // No bit set; constant-initialised, so foley tables built at static initialisation may use it.
    static const FoleyFlags NONE;

    constexpr explicit FoleyFlags(uint32_t flags = 0) { mFlags = flags; }
};

} // namespace framework
