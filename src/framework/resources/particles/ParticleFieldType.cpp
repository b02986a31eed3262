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

const std::array<ParticleFieldType::Member, 12> ParticleFieldType::MEMBERS = {{
    {"INVALID", &INVALID, ""},
    {"FRICTION", &FRICTION, "Friction"},
    {"ACCELERATION", &ACCELERATION, "Acceleration"},
    {"ATTRACTOR", &ATTRACTOR, "Attractor"},
    {"MAX_VELOCITY", &MAX_VELOCITY, "MaxVelocity"},
    {"VELOCITY", &VELOCITY, "Velocity"},
    {"POSITION", &POSITION, "Position"},
    {"SYSTEM_POSITION", &SYSTEM_POSITION, "SystemPosition"},
    {"GROUND_CONSTRAINT", &GROUND_CONSTRAINT, "GroundConstraint"},
    {"SHAKE", &SHAKE, "Shake"},
    {"CIRCLE", &CIRCLE, "Circle"},
    {"AWAY", &AWAY, "Away"},
}};

const ParticleFieldType* ParticleFieldType::fromUInt(uint32_t value) {
    return enum_members::atNumber(MEMBERS, value);
}

uint32_t ParticleFieldType::toUInt(const ParticleFieldType* value) {
    return enum_members::numberOf(MEMBERS, value);
}

const ParticleFieldType& ParticleFieldType::fromString(std::string_view str) {
    if (const ParticleFieldType* member = enum_members::byText(MEMBERS, str)) {
        return *member;
    }
    throw platform::ArgumentError("Unknown ParticleFieldType " + std::string(str));
}

} // namespace framework
