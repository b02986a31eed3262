#pragma once

#include <cstdint>
#include <span>

#include "platform/Numbers.h"

#include "framework/graphics/Color.h"

namespace hix {

// A record of a weighted pick: the value handed back and its relative chance (0: never picked).
struct WeightedArray {
    int32_t mItem = 0;
    int32_t mWeight = 0;
};

// A weighted pick over lawn cells: the chance and the cell's column and row.
struct WeightedGridArray {
    int32_t mWeight = 0;
    int32_t mX = 0;
    int32_t mY = 0;
};

// A record of the smoothed pick. The counters are the picks made since this entry was last picked
// and since the time before that; the owner resets them at level set-up and sets every weight
// before each pick.
struct SmoothArray {
    int32_t mItem = 0;
    double mWeight = 0;
    double mLastPicked = 0;
    double mSecondLastPicked = 0;
};

// Curves, clamps, random ranges and weighted picks shared by the whole game. Integer parameters
// take reals too, cut toward zero (see platform::Int32Arg). Every random range and pick makes
// exactly one draw from the runtime's game stream.
class RuvCommon {
public:
    RuvCommon() = delete;

    static constexpr int CURVE_CONSTANT = 0;
    static constexpr int CURVE_LINEAR = 1;
    static constexpr int CURVE_EASE_IN = 2;
    static constexpr int CURVE_EASE_OUT = 3;
    static constexpr int CURVE_EASE_IN_OUT = 4;
    static constexpr int CURVE_EASE_IN_OUT_WEAK = 5;
    static constexpr int CURVE_FAST_IN_OUT = 6;
    static constexpr int CURVE_FAST_IN_OUT_WEAK = 7;
    // Declared for completeness; it has no shape of its own and jumps to the end value at the end.
    static constexpr int CURVE_WEAK_FAST_IN_OUT = 8;
    // The returning curves (9 to 13) end where they began.
    static constexpr int CURVE_BOUNCE = 9;
    static constexpr int CURVE_BOUNCE_FAST_MIDDLE = 10;
    static constexpr int CURVE_BOUNCE_SLOW_MIDDLE = 11;
    static constexpr int CURVE_SIN_WAVE = 12;
    static constexpr int CURVE_EASE_SIN_WAVE = 13;

    static constexpr double EPSILON = 0.000001;
    // Nine decimals, a little below the exact constant; the sine curves are tuned to it.
    static constexpr double PI = 3.141592653;
    static constexpr double CIRCLE_FULL = PI * 2;
    static constexpr double CIRCLE_HALF = PI;
    static constexpr double CIRCLE_QUARTER = PI * 0.5;
    static constexpr double CIRCLE_SIXTH = PI * 0.333333333;
    static constexpr double CIRCLE_EIGHTH = PI * 0.25;
    static constexpr double SECONDS_PER_UPDATE = 0.01;
    static constexpr int TICKS_PER_SECOND = 100;

    // The shapes: each maps a fraction of a span onto a warped fraction.
    static double RuvCurveQuad(double t);
    static double RuvCurveInvQuad(double t);
    static double RuvCurveS(double t);
    static double RuvCurveInvQuadS(double t);
    static double RuvCurveBounce(double t);

    // The value at theTimeAge of a move from thePositionStart at theTimeStart to thePositionEnd at
    // theTimeEnd; the span may run backwards (a countdown). The integer form rounds halves up and
    // gives 0 for an undefined result.
    static int32_t RuvAnimateCurve(platform::Int32Arg theTimeStart, platform::Int32Arg theTimeEnd,
                                   platform::Int32Arg theTimeAge, platform::Int32Arg thePositionStart,
                                   platform::Int32Arg thePositionEnd, int theCurve);
    static double RuvAnimateCurveFloat(platform::Int32Arg theTimeStart, platform::Int32Arg theTimeEnd,
                                       platform::Int32Arg theTimeAge, double thePositionStart,
                                       double thePositionEnd, int theCurve);
    // theTime is the fraction of the span passed: the ends hold their values exactly (a returning
    // curve gives its start value from the end on).
    static double RuvCurveEvaluateClamped(double theTime, double thePositionStart, double thePositionEnd,
                                          int theCurve);
    static double RuvCurveEvaluate(double theTime, double thePositionStart, double thePositionEnd,
                                   int theCurve);
    static double FloatLerp(double theZeroValue, double theOneValue, double theTime);

    // minNum when num <= minNum, else maxNum when num >= maxNum, else num (so reversed bounds give
    // minNum at or below it and maxNum above). A NaN passes ClampFloat unchanged.
    static int32_t ClampInt(platform::Int32Arg num, platform::Int32Arg minNum, platform::Int32Arg maxNum);
    static double ClampFloat(double num, double minNum, double maxNum);

    // theMin to theMax, both included.
    static int32_t RandRangeInt(platform::Int32Arg theMin, platform::Int32Arg theMax);
    // theMin included, theMax excluded.
    static double RandRangeFloat(double theMin, double theMax);

    // A grey pulsing once every theFlashTime ticks, from white down to dark grey and back; alpha 1.
    static framework::Color GetFlashingColor(platform::Int32Arg theCounter, platform::Int32Arg theFlashTime);

    // Only the first theCount entries take part (never more than the array holds). With nothing to
    // pick (a count of 0, or all weights 0) the weighted picks give the record at index 0; the array
    // must hold at least one record.
    static int32_t RuvPickFromArray(std::span<const int32_t> theArray, platform::Int32Arg theCount);
    static int32_t RuvPickFromWeightedArray(std::span<WeightedArray> theArray, platform::Int32Arg theCount);
    // The picked record itself, so that the caller can zero its weight and pick again.
    static WeightedArray& RuvPickArrayItemFromWeightedArray(std::span<WeightedArray> theArray,
                                                            platform::Int32Arg theCount);
    static WeightedGridArray& RuvPickFromWeightedGridArray(std::span<WeightedGridArray> theArray,
                                                           platform::Int32Arg theCount);

    // A pick that favours entries long passed over and shuns those picked lately; updates the
    // counters. With all weights 0 it picks the last entry.
    static int32_t RuvPickFromSmoothArray(std::span<SmoothArray> theArray, platform::Int32Arg theCount);
    // aWeight is normalised (the weights summing to 1); the result is 0 below EPSILON.
    static double RuvCalcSmoothWeight(double aWeight, double aLastPicked, double aSecondLastPicked);
    static void RuvUpdateSmoothArrayPick(std::span<SmoothArray> theArray, platform::Int32Arg theCount,
                                         platform::Int32Arg thePickIndex);

private:
    static double Draw();
};

} // namespace hix
