#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/utils/CEnum.h"

namespace framework {

// The kind of a force field. The numbers are those of the effect file; the engine's messages
// show a kind by its constant name.
class ParticleFieldType : public CEnum {
public:
    static const ParticleFieldType INVALID;
    static const ParticleFieldType FRICTION;
    static const ParticleFieldType ACCELERATION;
    static const ParticleFieldType ATTRACTOR;
    static const ParticleFieldType MAX_VELOCITY;
    static const ParticleFieldType VELOCITY;
    static const ParticleFieldType POSITION;
    static const ParticleFieldType SYSTEM_POSITION;
    static const ParticleFieldType GROUND_CONSTRAINT;
    static const ParticleFieldType SHAKE;
    static const ParticleFieldType CIRCLE;
    static const ParticleFieldType AWAY;

    struct Member {
        std::string_view name;
        const ParticleFieldType* member;
        // Empty for INVALID, which has no text name.
        std::string_view text;
    };
    // Every member at the index of its number, with its text name.
    static const std::array<Member, 12> MEMBERS;

    // The kind of a file number, or null for a number without one.
    static const ParticleFieldType* fromUInt(uint32_t value);
    // Throws an Error for anything that is no kind.
    static uint32_t toUInt(const ParticleFieldType* value);
    // Throws an ArgumentError for a text that names no kind.
    static const ParticleFieldType& fromString(std::string_view str);

private:
    explicit ParticleFieldType(std::string memberName) : CEnum(std::move(memberName)) {}
};

} // namespace framework
