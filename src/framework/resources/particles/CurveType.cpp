#include "framework/resources/particles/CurveType.h"

#include "platform/Error.h"

#include "framework/resources/particles/EnumMembers.h"

namespace framework {

const CurveType CurveType::CONSTANT("CONSTANT");
const CurveType CurveType::LINEAR("LINEAR");
const CurveType CurveType::EASE_IN("EASE_IN");
const CurveType CurveType::EASE_OUT("EASE_OUT");
const CurveType CurveType::EASE_IN_OUT("EASE_IN_OUT");
const CurveType CurveType::EASE_IN_OUT_WEAK("EASE_IN_OUT_WEAK");
const CurveType CurveType::FAST_IN_OUT("FAST_IN_OUT");
const CurveType CurveType::FAST_IN_OUT_WEAK("FAST_IN_OUT_WEAK");
const CurveType CurveType::BOUNCE("BOUNCE");
const CurveType CurveType::BOUNCE_FAST_MIDDLE("BOUNCE_FAST_MIDDLE");
const CurveType CurveType::BOUNCE_SLOW_MIDDLE("BOUNCE_SLOW_MIDDLE");
const CurveType CurveType::SIN_WAVE("SIN_WAVE");
const CurveType CurveType::EASE_SIN_WAVE("EASE_SIN_WAVE");

const std::array<CurveType::Member, 13> CurveType::MEMBERS = {{
    {"CONSTANT", &CONSTANT},
    {"LINEAR", &LINEAR},
    {"EASE_IN", &EASE_IN},
    {"EASE_OUT", &EASE_OUT},
    {"EASE_IN_OUT", &EASE_IN_OUT},
    {"EASE_IN_OUT_WEAK", &EASE_IN_OUT_WEAK},
    {"FAST_IN_OUT", &FAST_IN_OUT},
    {"FAST_IN_OUT_WEAK", &FAST_IN_OUT_WEAK},
    {"BOUNCE", &BOUNCE},
    {"BOUNCE_FAST_MIDDLE", &BOUNCE_FAST_MIDDLE},
    {"BOUNCE_SLOW_MIDDLE", &BOUNCE_SLOW_MIDDLE},
    {"SIN_WAVE", &SIN_WAVE},
    {"EASE_SIN_WAVE", &EASE_SIN_WAVE},
}};

const CurveType& CurveType::fromUInt(uint32_t value) {
    if (value >= MEMBERS.size()) {
        throw platform::ArgumentError("Value does not map to a CurveType");
    }
    return *MEMBERS[value].member;
}

uint32_t CurveType::toUInt(const CurveType* value) {
    return enum_members::numberOf(MEMBERS, value);
}

const CurveType* CurveType::fromName(std::string_view name) {
    for (const Member& m : MEMBERS) {
        if (m.name == name) {
            return m.member;
        }
    }
    return nullptr;
}

} // namespace framework
