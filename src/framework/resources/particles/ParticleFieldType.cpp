/*
 * Defines the force field kinds as static objects, with one table that gives each its number and
 * its text. A number read from an effect file becomes a pointer into these constants and can be
 * turned back into the same number. A text becomes a reference, with an exception where nothing
 * matches.
 */
#include "framework/resources/particles/ParticleFieldType.h"

#include "platform/Error.h"

#include "framework/resources/particles/EnumMembers.h"

namespace framework {

const ParticleFieldType ParticleFieldType::INVALID("INVALID");
const ParticleFieldType ParticleFieldType::FRICTION("FRICTION");
const ParticleFieldType ParticleFieldType::ACCELERATION("ACCELERATION");
const ParticleFieldType ParticleFieldType::ATTRACTOR("ATTRACTOR");
const ParticleFieldType ParticleFieldType::MAX_VELOCITY("MAX_VELOCITY");
const ParticleFieldType ParticleFieldType::VELOCITY("VELOCITY");
const ParticleFieldType ParticleFieldType::POSITION("POSITION");
const ParticleFieldType ParticleFieldType::SYSTEM_POSITION("SYSTEM_POSITION");
const ParticleFieldType ParticleFieldType::GROUND_CONSTRAINT("GROUND_CONSTRAINT");
const ParticleFieldType ParticleFieldType::SHAKE("SHAKE");
const ParticleFieldType ParticleFieldType::CIRCLE("CIRCLE");
const ParticleFieldType ParticleFieldType::AWAY("AWAY");

// The numbers are the row positions, from 0 for INVALID to 11 for AWAY, so the rows must keep
// their order and a new kind belongs at the end.
const std::array<ParticleFieldType::Member, 12> ParticleFieldType::MEMBERS = {{
    {.name = "INVALID", .member = &INVALID, .text = ""},
    {.name = "FRICTION", .member = &FRICTION, .text = "Friction"},
    {.name = "ACCELERATION", .member = &ACCELERATION, .text = "Acceleration"},
    {.name = "ATTRACTOR", .member = &ATTRACTOR, .text = "Attractor"},
    {.name = "MAX_VELOCITY", .member = &MAX_VELOCITY, .text = "MaxVelocity"},
    {.name = "VELOCITY", .member = &VELOCITY, .text = "Velocity"},
    {.name = "POSITION", .member = &POSITION, .text = "Position"},
    {.name = "SYSTEM_POSITION", .member = &SYSTEM_POSITION, .text = "SystemPosition"},
    {.name = "GROUND_CONSTRAINT", .member = &GROUND_CONSTRAINT, .text = "GroundConstraint"},
    {.name = "SHAKE", .member = &SHAKE, .text = "Shake"},
    {.name = "CIRCLE", .member = &CIRCLE, .text = "Circle"},
    {.name = "AWAY", .member = &AWAY, .text = "Away"},
}};

// Number 0 gives INVALID, which is a real member, whereas 12 lies past the table and gives null.
// Callers have to handle both.
const ParticleFieldType* ParticleFieldType::fromUInt(uint32_t value) {
    return enum_members::atNumber(MEMBERS, value);
}

// Reverses fromUInt by the member's position, so ATTRACTOR gives 3. The null that fromUInt can
// return has no number and throws here.
uint32_t ParticleFieldType::toUInt(const ParticleFieldType* value) {
    return enum_members::numberOf(MEMBERS, value);
}

const ParticleFieldType& ParticleFieldType::fromString(std::string_view str) {
    // The null of a failed lookup ends here, so the reference returned is to one of the static
    // constants.
    if (const ParticleFieldType* member = enum_members::byText(MEMBERS, str)) {
        return *member;
    }
    throw platform::ArgumentError("Unknown ParticleFieldType " + std::string(str));
}

} // namespace framework
