/*
 * Defines the curve constants and the table that ties each to its file number and name. A curve is
 * identified by its address: fromUInt and fromName hand out these constants themselves, never
 * copies, and toUInt looks such an address up again.
 */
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

// A row's position is its file number: row 4 is EASE_IN_OUT. Inserting or moving a row changes
// what existing effect files mean, and a missing row would leave a null member at the end.
const std::array<CurveType::Member, 13> CurveType::MEMBERS = {{
    {.name = "CONSTANT", .member = &CONSTANT},
    {.name = "LINEAR", .member = &LINEAR},
    {.name = "EASE_IN", .member = &EASE_IN},
    {.name = "EASE_OUT", .member = &EASE_OUT},
    {.name = "EASE_IN_OUT", .member = &EASE_IN_OUT},
    {.name = "EASE_IN_OUT_WEAK", .member = &EASE_IN_OUT_WEAK},
    {.name = "FAST_IN_OUT", .member = &FAST_IN_OUT},
    {.name = "FAST_IN_OUT_WEAK", .member = &FAST_IN_OUT_WEAK},
    {.name = "BOUNCE", .member = &BOUNCE},
    {.name = "BOUNCE_FAST_MIDDLE", .member = &BOUNCE_FAST_MIDDLE},
    {.name = "BOUNCE_SLOW_MIDDLE", .member = &BOUNCE_SLOW_MIDDLE},
    {.name = "SIN_WAVE", .member = &SIN_WAVE},
    {.name = "EASE_SIN_WAVE", .member = &EASE_SIN_WAVE},
}};

const CurveType& CurveType::fromUInt(uint32_t value) {
    // The value is unsigned, so one comparison covers the range: 12 gives EASE_SIN_WAVE and 13
    // throws.
    if (value >= MEMBERS.size()) {
        throw platform::ArgumentError("Value does not map to a CurveType");
    }
    return *MEMBERS[value].member;
}

uint32_t CurveType::toUInt(const CurveType* value) {
    return enum_members::numberOf(MEMBERS, value);
}

const CurveType* CurveType::fromName(std::string_view name) {
    // The match is exact and case-sensitive.
    for (const Member& m : MEMBERS) {
        if (m.name == name) {
            return m.member;
        }
    }
    return nullptr;
}

} // namespace framework
