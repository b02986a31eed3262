#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Error.h"

// Lookups in the member tables of the particle enumerations, whose index is the member's number.
namespace framework::enum_members {

// The number of a member; anything else, null included, throws an Error.
template <class Members, class T>
uint32_t numberOf(const Members& members, const T* value) {
    for (uint32_t i = 0; i < members.size(); ++i) {
        if (members[i].member == value) {
            return i;
        }
    }
    throw platform::Error("How did I get here?");
}

// The member at a number, or null.
template <class Members>
auto atNumber(const Members& members, uint32_t value) -> decltype(members[0].member) {
    return value < members.size() ? members[value].member : nullptr;
}

// The member with a text name, or null; an empty text matches nothing.
template <class Members>
auto byText(const Members& members, std::string_view text) -> decltype(members[0].member) {
    for (const auto& m : members) {
        if (!text.empty() && m.text == text) {
            return m.member;
        }
    }
    return nullptr;
}

} // namespace framework::enum_members
