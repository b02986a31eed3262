/*
 * Turns a flag's text into its bit by an exact, case-sensitive search: "FullScreen" gives 0x200,
 * while "Fullscreen" throws.
 */
#include "framework/resources/particles/ParticleFlags.h"

#include <string>

#include "platform/Error.h"

namespace framework {

uint32_t ParticleFlags::fromString(std::string_view str) {
    for (const Name& n : NAMES) {
        if (n.text == str) {
            return n.value;
        }
    }
    throw platform::ArgumentError("Unknown ParticleFlags type '" + std::string(str) + "'");
}

} // namespace framework
