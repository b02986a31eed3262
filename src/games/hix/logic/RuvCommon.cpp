/*
 * Holds shared arithmetic: curves that turn a time into a position, clamps, a flashing grey and
 * random picks. RuvAnimateCurve rounds the result of the float version, which turns times into a
 * share of the way; that share is clamped, bent by Warp and placed by FloatLerp. The random
 * functions take one number per call from the game stream through Draw, so adding or dropping a
 * draw shifts what later calls get. The smooth pick also writes its history into the caller's
 * array.
 */
#include "games/hix/logic/RuvCommon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Error.h"
#include "platform/Random.h"

namespace hix {

using platform::Int32Arg;
using platform::toInt32;

namespace {

// Every pick falls back on the record at index 0, so an empty array is a programming error.
template <typename Array>
void RequireRecord(const Array& theArray, const char* theName) {
    if (theArray.empty()) {
        throw platform::Error(std::string(theName) + " needs at least one record.");
    }
}

// The entries taking part in a pick: never fewer than none, never more than the array holds.
size_t Participants(size_t theSize, int32_t theCount) {
    // Negative counts must be caught before the cast, which would turn -1 into a huge size and
    // take in the whole array.
    return theCount <= 0 ? 0 : std::min(theSize, static_cast<size_t>(theCount));
}

bool IsReturningCurve(int theCurve) {
    // Works as a range, so the ids of the curves that come back to their start must stay
    // consecutive.
    return theCurve >= RuvCommon::CURVE_BOUNCE && theCurve <= RuvCommon::CURVE_EASE_SIN_WAVE;
}

double Warp(double t, int theCurve) {
    switch (theCurve) {
    case RuvCommon::CURVE_LINEAR:
        return t;
    case RuvCommon::CURVE_EASE_IN:
        return RuvCommon::RuvCurveQuad(t);
    case RuvCommon::CURVE_EASE_OUT:
        return RuvCommon::RuvCurveInvQuad(t);
    case RuvCommon::CURVE_EASE_IN_OUT:
        // Applied twice, the S curve is steeper in the middle: at 0.25 one pass gives about 0.16,
        // two give about 0.07.
        return RuvCommon::RuvCurveS(RuvCommon::RuvCurveS(t));
    case RuvCommon::CURVE_EASE_IN_OUT_WEAK:
        return RuvCommon::RuvCurveS(t);
    case RuvCommon::CURVE_FAST_IN_OUT:
        return RuvCommon::RuvCurveInvQuadS(RuvCommon::RuvCurveInvQuadS(t));
    case RuvCommon::CURVE_FAST_IN_OUT_WEAK:
        return RuvCommon::RuvCurveInvQuadS(t);
    case RuvCommon::CURVE_BOUNCE:
        return RuvCommon::RuvCurveBounce(t);
    case RuvCommon::CURVE_BOUNCE_FAST_MIDDLE:
        return RuvCommon::RuvCurveQuad(RuvCommon::RuvCurveBounce(t));
    case RuvCommon::CURVE_BOUNCE_SLOW_MIDDLE:
        return RuvCommon::RuvCurveInvQuad(RuvCommon::RuvCurveBounce(t));
    case RuvCommon::CURVE_SIN_WAVE:
        return std::sin(t * RuvCommon::CIRCLE_FULL);
    case RuvCommon::CURVE_EASE_SIN_WAVE:
        return std::sin(RuvCommon::RuvCurveS(t) * RuvCommon::CIRCLE_FULL);
    default:
        // CURVE_CONSTANT, CURVE_WEAK_FAST_IN_OUT and unknown ids hold the start value.
        return 0;
    }
}

template <typename Record>
Record& PickWeighted(std::span<Record> theArray, int32_t theCount, double r, const char* theName) {
    RequireRecord(theArray, theName);
    size_t count = Participants(theArray.size(), theCount);
    int64_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        total += theArray[i].mWeight;
    }
    // With weights 10, 30 and 60 and r = 0.25, pick is 25; the running sums are 10, then 40, so
    // the second record is taken. A record of weight 0 leaves the sum unchanged and so isn't
    // picked in the loop.
    int32_t pick = toInt32(r * static_cast<double>(total));
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        sum += theArray[i].mWeight;
        if (pick < sum) {
            return theArray[i];
        }
    }
    // Reached when no entry takes part or all weights are 0: pick is 0 and no sum exceeds it.
    return theArray[0];
}

} // namespace

double RuvCommon::Draw() {
    return platform::random(platform::RandomStream::Game).next();
}

double RuvCommon::RuvCurveQuad(double t) {
    return t * t;
}

double RuvCommon::RuvCurveInvQuad(double t) {
    return 2 * t - t * t;
}

double RuvCommon::RuvCurveS(double t) {
    return 3 * t * t - 2 * t * t * t;
}

double RuvCommon::RuvCurveInvQuadS(double t) {
    // Two half-size curves joined at 0.5, fast at the ends and slow in the middle: 0.25 gives
    // 0.375 and 0.75 gives 0.625.
    if (t <= 0.5) {
        return RuvCurveInvQuad(2 * t) * 0.5;
    }
    return RuvCurveQuad(2 * (t - 0.5)) * 0.5 + 0.5;
}

double RuvCommon::RuvCurveBounce(double t) {
    // Straight up and back: 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0 again.
    return 1 - std::abs(1 - 2 * t);
}

int32_t RuvCommon::RuvAnimateCurve(Int32Arg theTimeStart, Int32Arg theTimeEnd, Int32Arg theTimeAge,
                                   Int32Arg thePositionStart, Int32Arg thePositionEnd, int theCurve) {
    double value = RuvAnimateCurveFloat(theTimeStart, theTimeEnd, theTimeAge, int32_t(thePositionStart),
                                        int32_t(thePositionEnd), theCurve);
    // toInt32 turns an undefined result into 0.
    return toInt32(platform::roundHalfUp(value));
}

double RuvCommon::RuvAnimateCurveFloat(Int32Arg theTimeStart, Int32Arg theTimeEnd, Int32Arg theTimeAge,
                                       double thePositionStart, double thePositionEnd, int theCurve) {
    // Subtracted as doubles, where two 32-bit times can't overflow. A countdown works too, as both
    // differences are negative: from 10 to 0 at age 4 gives -6 / -10 = 0.6.
    int32_t elapsed = toInt32(double(int32_t(theTimeAge)) - int32_t(theTimeStart));
    int32_t span = toInt32(double(int32_t(theTimeEnd)) - int32_t(theTimeStart));
    // A zero span makes the fraction infinite or undefined; the clamped evaluation sorts it out.
    double t = static_cast<double>(elapsed) / static_cast<double>(span);
    return RuvCurveEvaluateClamped(t, thePositionStart, thePositionEnd, theCurve);
}

double RuvCommon::RuvCurveEvaluateClamped(double theTime, double thePositionStart, double thePositionEnd,
                                          int theCurve) {
    // A zero span arrives as an infinity and takes one of the two ends, or as NaN, which fails
    // both tests and goes on to the evaluation.
    if (theTime <= 0) {
        return thePositionStart;
    }
    if (theTime >= 1) {
        return IsReturningCurve(theCurve) ? thePositionStart : thePositionEnd;
    }
    return RuvCurveEvaluate(theTime, thePositionStart, thePositionEnd, theCurve);
}

double RuvCommon::RuvCurveEvaluate(double theTime, double thePositionStart, double thePositionEnd,
                                   int theCurve) {
    return FloatLerp(thePositionStart, thePositionEnd, Warp(theTime, theCurve));
}

double RuvCommon::FloatLerp(double theZeroValue, double theOneValue, double theTime) {
    // Not clamped: a time outside 0 to 1 runs beyond the two values, as the sine curves do when
    // they go negative.
    return theZeroValue + (theOneValue - theZeroValue) * theTime;
}

int32_t RuvCommon::ClampInt(Int32Arg num, Int32Arg minNum, Int32Arg maxNum) {
    if (num <= minNum) {
        return minNum;
    }
    if (num >= maxNum) {
        return maxNum;
    }
    return num;
}

double RuvCommon::ClampFloat(double num, double minNum, double maxNum) {
    // NaN fails both tests and comes back unchanged.
    if (num <= minNum) {
        return minNum;
    }
    if (num >= maxNum) {
        return maxNum;
    }
    return num;
}

int32_t RuvCommon::RandRangeInt(Int32Arg theMin, Int32Arg theMax) {
    double low = int32_t(theMin);
    // The + 1 makes theMax reachable: from 1 to 3, a draw of 0.9 gives 1 + 2.7 = 3.7, cut to 3.
    return toInt32(low + Draw() * (int32_t(theMax) - low + 1));
}

double RuvCommon::RandRangeFloat(double theMin, double theMax) {
    return theMin + Draw() * (theMax - theMin);
}

framework::Color RuvCommon::GetFlashingColor(Int32Arg theCounter, Int32Arg theFlashTime) {
    // Computed in reals, so a period of 0 or 1 gives black instead of dividing by zero.
    int32_t phase = toInt32(std::fmod(int32_t(theCounter), int32_t(theFlashTime)));
    int32_t half = toInt32(std::floor(int32_t(theFlashTime) / 2.0));
    // With a flash time of 20, half is 10: phase 0 gives 55 + 200 = 255, phase 5 gives 155, phase
    // 10 gives 55, and then it climbs back.
    int32_t grey = ClampInt(55 + std::abs(half - phase) * 200.0 / half, 0, 255);
    double channel = grey / 255.0;
    framework::Color color;
    color.alpha = 1;
    color.red = channel;
    color.green = channel;
    color.blue = channel;
    return color;
}

int32_t RuvCommon::RuvPickFromArray(std::span<const int32_t> theArray, Int32Arg theCount) {
    double r = Draw();
    RequireRecord(theArray, "RuvPickFromArray");
    size_t count = Participants(theArray.size(), theCount);
    size_t index = static_cast<size_t>(r * static_cast<double>(count));
    return theArray[std::min(index, count == 0 ? 0 : count - 1)];
}

int32_t RuvCommon::RuvPickFromWeightedArray(std::span<WeightedArray> theArray, Int32Arg theCount) {
    return RuvPickArrayItemFromWeightedArray(theArray, theCount).mItem;
}

WeightedArray& RuvCommon::RuvPickArrayItemFromWeightedArray(std::span<WeightedArray> theArray,
                                                            Int32Arg theCount) {
    return PickWeighted(theArray, theCount, Draw(), "RuvPickArrayItemFromWeightedArray");
}

WeightedGridArray& RuvCommon::RuvPickFromWeightedGridArray(std::span<WeightedGridArray> theArray,
                                                           Int32Arg theCount) {
    return PickWeighted(theArray, theCount, Draw(), "RuvPickFromWeightedGridArray");
}

int32_t RuvCommon::RuvPickFromSmoothArray(std::span<SmoothArray> theArray, Int32Arg theCount) {
    double r = Draw();
    RequireRecord(theArray, "RuvPickFromSmoothArray");
    // At least one entry takes part, so a count of 0 or less picks the first record.
    size_t count = std::max<size_t>(Participants(theArray.size(), theCount), 1);
    double total = 0;
    for (size_t i = 0; i < count; ++i) {
        total += theArray[i].mWeight;
    }
    size_t picked = count - 1;
    // With all weights 0 every adjusted weight is undefined and nothing is tested: the last entry
    // is picked. That case is decided here rather than left to comparisons with NaN.
    if (total != 0) {
        double factor = 1 / total;
        double adjustedTotal = 0;
        for (size_t i = 0; i < count; ++i) {
            const SmoothArray& entry = theArray[i];
            adjustedTotal +=
                RuvCalcSmoothWeight(entry.mWeight * factor, entry.mLastPicked, entry.mSecondLastPicked);
        }
        double draw = r * adjustedTotal;
        double sum = 0;
        // The last entry is left out of the walk and stays the default pick, so rounding in the
        // sums can't leave the draw without an entry.
        for (size_t i = 0; i + 1 < count; ++i) {
            const SmoothArray& entry = theArray[i];
            sum += RuvCalcSmoothWeight(entry.mWeight * factor, entry.mLastPicked, entry.mSecondLastPicked);
            if (draw <= sum) {
                picked = i;
                break;
            }
        }
    }
    // Comes after both passes, because they must see the same history for their sums to agree.
    RuvUpdateSmoothArrayPick(theArray, static_cast<int32_t>(count), static_cast<int32_t>(picked));
    return theArray[picked].mItem;
}

double RuvCommon::RuvCalcSmoothWeight(double aWeight, double aLastPicked, double aSecondLastPicked) {
    // Also keeps 1 / aWeight from dividing by zero.
    if (aWeight < EPSILON) {
        return 0;
    }
    // A weight of 0.25 is due every 4 picks, with the pick before that 8 back. Ages 3 and 7 are on
    // time and give factor 1; ages 7 and 11 are overdue and give 2.75; ages 0 and 4, just picked,
    // give -0.3125, which the clamp lifts to 0.01.
    double expected1 = 1 / aWeight;
    double expected2 = expected1 * 2;
    double deviation1 = aLastPicked + 1 - expected1;
    double deviation2 = aSecondLastPicked + 1 - expected2;
    double factor1 = 1 + (deviation1 / expected1) * 2;
    double factor2 = 1 + (deviation2 / expected2) * 2;
    double factor = ClampFloat(0.75 * factor1 + 0.25 * factor2, 0.01, 100);
    return aWeight * factor;
}

void RuvCommon::RuvUpdateSmoothArrayPick(std::span<SmoothArray> theArray, Int32Arg theCount,
                                         Int32Arg thePickIndex) {
    size_t count = Participants(theArray.size(), theCount);
    for (size_t i = 0; i < count; ++i) {
        SmoothArray& entry = theArray[i];
        if (entry.mWeight > 0) {
            entry.mLastPicked += 1;
            entry.mSecondLastPicked += 1;
        }
    }
    int32_t index = thePickIndex;
    // The ages have already gone up, so a picked entry with mLastPicked 3 has 4 here and ends with
    // ages 0 and 4. An index outside the array leaves just the ageing.
    if (index >= 0 && static_cast<size_t>(index) < theArray.size()) {
        SmoothArray& entry = theArray[static_cast<size_t>(index)];
        entry.mSecondLastPicked = entry.mLastPicked;
        entry.mLastPicked = 0;
    }
}

} // namespace hix
