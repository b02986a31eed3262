#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/utils/CEnum.h"

namespace framework {

// The shape in which an emitter places new particles. The numbers are those of the effect file.
class ParticleEmitterType : public CEnum {
public:
    static const ParticleEmitterType CIRCLE;
    static const ParticleEmitterType BOX;
    static const ParticleEmitterType BOX_PATH;
    static const ParticleEmitterType CIRCLE_PATH;
    static const ParticleEmitterType CIRCLE_EVEN_SPACING;

    struct Member {
        std::string_view name;
        const ParticleEmitterType* member;
        std::string_view text;
    };
    // Every member at the index of its number, with its text name.
    static const std::array<Member, 5> MEMBERS;

    // The shape of a file number, or null for a number without one.
    static const ParticleEmitterType* fromUInt(uint32_t value);
    // Throws an Error for anything that is no shape.
    static uint32_t toUInt(const ParticleEmitterType* value);
    // Throws an ArgumentError for a text that names no shape.
    static const ParticleEmitterType& fromString(std::string_view str);

private:
    explicit ParticleEmitterType(std::string memberName) : CEnum(std::move(memberName)) {}
};

} // namespace framework
