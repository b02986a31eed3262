#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/utils/Flags.h"

namespace framework {

// The flag word of an emitter definition. Bits without a constant are kept as they are.
class ParticleFlags : public Flags {
public:
    static constexpr uint32_t RANDOM_LAUNCH_SPIN = 0x1;
    static constexpr uint32_t ALIGN_LAUNCH_SPIN = 0x2;
    static constexpr uint32_t ALIGN_TO_PIXEL = 0x4;
    static constexpr uint32_t SYSTEM_LOOPS = 0x8;
    static constexpr uint32_t PARTICLE_LOOPS = 0x10;
    static constexpr uint32_t PARTICLES_DONT_FOLLOW = 0x20;
    static constexpr uint32_t RANDOM_START_TIME = 0x40;
    static constexpr uint32_t DIE_IF_OVERLOADED = 0x80;
    static constexpr uint32_t ADDITIVE = 0x100;
    static constexpr uint32_t FULLSCREEN = 0x200;
    static constexpr uint32_t SOFTWARE_ONLY = 0x400;
    static constexpr uint32_t HARDWARE_ONLY = 0x800;

    struct Name {
        std::string_view text;
        uint32_t value;
    };
    // The text name of every flag, in the order of their bits.
    static constexpr std::array<Name, 12> NAMES = {{
        {.text = "RandomLaunchSpin", .value = RANDOM_LAUNCH_SPIN},
        {.text = "AlignLaunchSpin", .value = ALIGN_LAUNCH_SPIN},
        {.text = "AlignToPixel", .value = ALIGN_TO_PIXEL},
        {.text = "SystemLoops", .value = SYSTEM_LOOPS},
        {.text = "ParticleLoops", .value = PARTICLE_LOOPS},
        {.text = "ParticlesDontFollow", .value = PARTICLES_DONT_FOLLOW},
        {.text = "RandomStartTime", .value = RANDOM_START_TIME},
        {.text = "DieIfOverloaded", .value = DIE_IF_OVERLOADED},
        {.text = "Additive", .value = ADDITIVE},
        {.text = "FullScreen", .value = FULLSCREEN},
        {.text = "SoftwareOnly", .value = SOFTWARE_ONLY},
        {.text = "HardwareOnly", .value = HARDWARE_ONLY},
    }};

    // The value of the flag with that text name; throws an ArgumentError for any other text.
    static uint32_t fromString(std::string_view str);

    void fromUInt(uint32_t value) { mFlags = value; }
    uint32_t toUInt() const { return mFlags; }
};

} // namespace framework
