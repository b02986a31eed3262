#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/utils/CEnum.h"

namespace framework {

// The curves of a parameter track: each warps a fraction t into w(t), so that a value runs from
// start to start + (end - start) x w(t). They serve both as a node's time curve and as its
// distribution over the value range. The numbers are those of the effect file.
class CurveType : public CEnum {
public:
    static const CurveType CONSTANT;
    static const CurveType LINEAR;
    static const CurveType EASE_IN;
    static const CurveType EASE_OUT;
    static const CurveType EASE_IN_OUT;
    static const CurveType EASE_IN_OUT_WEAK;
    static const CurveType FAST_IN_OUT;
    static const CurveType FAST_IN_OUT_WEAK;
    static const CurveType BOUNCE;
    static const CurveType BOUNCE_FAST_MIDDLE;
    static const CurveType BOUNCE_SLOW_MIDDLE;
    static const CurveType SIN_WAVE;
    static const CurveType EASE_SIN_WAVE;

    struct Member {
        std::string_view name;
        const CurveType* member;
    };
    // Every member at the index of its number.
    static const std::array<Member, 13> MEMBERS;

    // The curve of a file number; throws an ArgumentError for a number without one.
    static const CurveType& fromUInt(uint32_t value);
    // The file number of a curve; throws an Error for anything that is no curve.
    static uint32_t toUInt(const CurveType* value);
    // The curve whose constant is named so, or null.
    static const CurveType* fromName(std::string_view name);

private:
    explicit CurveType(std::string memberName) : CEnum(std::move(memberName)) {}
};

} // namespace framework
