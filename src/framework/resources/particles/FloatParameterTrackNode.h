#pragma once

#include "framework/resources/particles/CurveType.h"

namespace framework {

// One key of a parameter track: a value range at a place on the life axis, the curve that places
// a pick inside the range, and the curve of the change towards the next key.
struct FloatParameterTrackNode {
    double mTime = 0;
    double mLowValue = 0;
    double mHighValue = 0;
    const CurveType* mDistribution = &CurveType::CONSTANT;
    // Null on a node made in code until it is given one; nodes read from a file always have one.
    const CurveType* mCurveType = nullptr;
};

} // namespace framework
