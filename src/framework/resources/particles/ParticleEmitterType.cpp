/*
 * Defines the emitter shapes as static objects and ties each one to its file number and its text
 * through a single table. The table points at the constants instead of copying them, so the lookup
 * by number and the lookup by text hand out the same objects. Numbers convert in both directions,
 * while text is only read.
 */
#include "framework/resources/particles/ParticleEmitterType.h"

#include "platform/Error.h"

#include "framework/resources/particles/EnumMembers.h"

namespace framework {

const ParticleEmitterType ParticleEmitterType::CIRCLE("CIRCLE");
const ParticleEmitterType ParticleEmitterType::BOX("BOX");
const ParticleEmitterType ParticleEmitterType::BOX_PATH("BOX_PATH");
const ParticleEmitterType ParticleEmitterType::CIRCLE_PATH("CIRCLE_PATH");
const ParticleEmitterType ParticleEmitterType::CIRCLE_EVEN_SPACING("CIRCLE_EVEN_SPACING");

// The row's position is the number: CIRCLE is 0, BOX is 1, CIRCLE_EVEN_SPACING is 4. Moving a row
// would change the meaning of existing effect files.
const std::array<ParticleEmitterType::Member, 5> ParticleEmitterType::MEMBERS = {{
    {.name = "CIRCLE", .member = &CIRCLE, .text = "Circle"},
    {.name = "BOX", .member = &BOX, .text = "Box"},
    {.name = "BOX_PATH", .member = &BOX_PATH, .text = "BoxPath"},
    {.name = "CIRCLE_PATH", .member = &CIRCLE_PATH, .text = "CirclePath"},
    {.name = "CIRCLE_EVEN_SPACING", .member = &CIRCLE_EVEN_SPACING, .text = "CircleEvenSpacing"},
}};

const ParticleEmitterType* ParticleEmitterType::fromUInt(uint32_t value) {
    return enum_members::atNumber(MEMBERS, value);
}

uint32_t ParticleEmitterType::toUInt(const ParticleEmitterType* value) {
    return enum_members::numberOf(MEMBERS, value);
}

const ParticleEmitterType& ParticleEmitterType::fromString(std::string_view str) {
    if (const ParticleEmitterType* member = enum_members::byText(MEMBERS, str)) {
        return *member;
    }
    throw platform::ArgumentError("Unknown ParticleEmitterType '" + std::string(str) + "'");
}

} // namespace framework
