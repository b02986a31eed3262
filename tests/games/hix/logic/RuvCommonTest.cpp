/*
 * These tests fix the exact numbers of RuvCommon's helpers: animation curves, clamps, random
 * ranges, the flashing colour and the weighted picks. Where a draw matters, ScriptedRandom
 * supplies it, so a result can be worked out by hand and the number of draws counted. The two
 * statistical tests seed the real generator instead and check counts within bounds. The smoothed
 * picks also write to their records, so there the order of calls is part of what is tested.
 */
#include "games/hix/logic/RuvCommon.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "platform/Error.h"
#include "platform/Random.h"

using hix::RuvCommon;
using hix::SmoothArray;
using hix::WeightedArray;
using hix::WeightedGridArray;
using platform::ScriptedRandom;

namespace {

constexpr double kNaN = NAN;

} // namespace

TEST(RuvCommonCurves, AnimateCurveTable) {
    // Age is placed between start and end as a fraction, held to 0 to 1, bent by the curve and
    // then used to blend from and to. In the countdown row, (50 - 200) / (0 - 200) is 0.75, and
    // 0.75 * 255 = 191.25 rounds to 191. Curve 99 is not a known curve and yields the start value.
    struct Case {
        int start, end, age, from, to, curve, out;
    } cases[] = {
        {0, 100, 50, 0, 100, RuvCommon::CURVE_LINEAR, 50},
        {0, 100, -5, 0, 100, RuvCommon::CURVE_LINEAR, 0},
        {0, 100, 150, 0, 100, RuvCommon::CURVE_LINEAR, 100},
        // A countdown from 200 to 0: at 50 three quarters have passed.
        {200, 0, 50, 0, 255, RuvCommon::CURVE_LINEAR, 191},
        {0, 100, 25, 0, 10, RuvCommon::CURVE_BOUNCE, 5},
        {0, 100, 50, 0, 10, RuvCommon::CURVE_BOUNCE, 10},
        {0, 100, 100, 0, 10, RuvCommon::CURVE_BOUNCE, 0},
        {0, 100, 130, 0, 10, RuvCommon::CURVE_BOUNCE, 0},
        {0, 100, 25, 0, 10, RuvCommon::CURVE_SIN_WAVE, 10},
        {0, 100, 50, 0, 10, RuvCommon::CURVE_SIN_WAVE, 0},
        {0, 100, 75, 0, 10, RuvCommon::CURVE_SIN_WAVE, -10},
        {0, 100, 100, 0, 10, RuvCommon::CURVE_SIN_WAVE, 0},
        {0, 100, 0, 3, 9, RuvCommon::CURVE_CONSTANT, 3},
        {0, 100, 99, 3, 9, RuvCommon::CURVE_CONSTANT, 3},
        {0, 100, 100, 3, 9, RuvCommon::CURVE_CONSTANT, 9},
        {0, 100, 99, 3, 9, RuvCommon::CURVE_WEAK_FAST_IN_OUT, 3},
        {0, 100, 100, 3, 9, RuvCommon::CURVE_WEAK_FAST_IN_OUT, 9},
        {0, 100, 50, 3, 9, 99, 3},
        // Every curve that does not return ends on its end value, every returning one on its start.
        {0, 10, 10, 4, 8, RuvCommon::CURVE_EASE_IN_OUT, 8},
        {0, 10, 10, 4, 8, RuvCommon::CURVE_FAST_IN_OUT, 8},
        {0, 10, 10, 4, 8, RuvCommon::CURVE_BOUNCE_SLOW_MIDDLE, 4},
        {0, 10, 10, 4, 8, RuvCommon::CURVE_EASE_SIN_WAVE, 4},
        // Halves round up, toward positive infinity.
        {0, 2, 1, 0, 5, RuvCommon::CURVE_LINEAR, 3},
        {0, 2, 1, 0, -5, RuvCommon::CURVE_LINEAR, -2},
        {0, 2, 1, 0, -7, RuvCommon::CURVE_LINEAR, -3},
        {0, 4, 1, 0, -6, RuvCommon::CURVE_LINEAR, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuvCommon::RuvAnimateCurve(c.start, c.end, c.age, c.from, c.to, c.curve), c.out)
            << "curve " << c.curve << " from " << c.start << " to " << c.end << " at " << c.age;
    }
}

TEST(RuvCommonCurves, WarpsOfTheShapes) {
    // Several expected values are one simple shape applied to another. At 0.25 the weak ease in
    // and out gives 0.15625, and the same shape applied to 0.15625 gives the 0.0656 of the full
    // one. Likewise the slow-middle bounce takes the plain bounce's 0.5 and eases it out to 0.75.
    struct Case {
        int curve;
        double t, warp;
    } cases[] = {
        {RuvCommon::CURVE_LINEAR, 0.3, 0.3},
        {RuvCommon::CURVE_EASE_IN, 0.25, 0.0625},
        {RuvCommon::CURVE_EASE_OUT, 0.25, 0.4375},
        {RuvCommon::CURVE_EASE_IN_OUT, 0.25, 0.0656127929688},
        {RuvCommon::CURVE_EASE_IN_OUT, 0.5, 0.5},
        {RuvCommon::CURVE_EASE_IN_OUT_WEAK, 0.25, 0.15625},
        {RuvCommon::CURVE_FAST_IN_OUT_WEAK, 0.25, 0.375},
        {RuvCommon::CURVE_FAST_IN_OUT_WEAK, 0.75, 0.625},
        {RuvCommon::CURVE_FAST_IN_OUT, 0.25, 0.46875},
        {RuvCommon::CURVE_BOUNCE, 0.75, 0.5},
        {RuvCommon::CURVE_BOUNCE_FAST_MIDDLE, 0.25, 0.25},
        {RuvCommon::CURVE_BOUNCE_SLOW_MIDDLE, 0.25, 0.75},
        {RuvCommon::CURVE_EASE_SIN_WAVE, 0.5, 0},
    };
    for (const auto& c : cases) {
        // A span of 0 to 1 exposes the bare warp; the next check puts the same warp on a span of
        // 10 to 20.
        EXPECT_NEAR(RuvCommon::RuvCurveEvaluate(c.t, 0, 1, c.curve), c.warp, 1e-9) << "curve " << c.curve;
        EXPECT_NEAR(RuvCommon::RuvCurveEvaluateClamped(c.t, 10, 20, c.curve), 10 + 10 * c.warp, 1e-8);
    }
    // The sine leaves the span: start - (end - start) at three quarters.
    EXPECT_NEAR(RuvCommon::RuvCurveEvaluate(0.75, 2, 5, RuvCommon::CURVE_SIN_WAVE), -1, 1e-8);
    // The blend is not clamped: 2 + (4 - 2) * 1.5 = 5 lies beyond the end value.
    EXPECT_EQ(RuvCommon::FloatLerp(2, 4, 1.5), 5);
    // The constant is slightly below the full-precision value of two pi, 6.2831853071..., and
    // putting that in its place would fail this check.
    EXPECT_DOUBLE_EQ(RuvCommon::CIRCLE_FULL, 6.283185306);
}

TEST(RuvCommonCurves, ZeroSpanAndRealArguments) {
    // A zero span: past the start is past the end, before it is before the start, at it undefined.
    EXPECT_EQ(RuvCommon::RuvAnimateCurveFloat(5, 5, 6, 1, 2, RuvCommon::CURVE_LINEAR), 2);
    EXPECT_EQ(RuvCommon::RuvAnimateCurveFloat(5, 5, 4, 1, 2, RuvCommon::CURVE_LINEAR), 1);
    // At the point itself the fraction is 0 / 0. The real version passes the NaN on, the constant
    // curve falls back to its start value because NaN never compares as having reached the end,
    // and the integer version turns NaN into 0.
    EXPECT_TRUE(std::isnan(RuvCommon::RuvAnimateCurveFloat(5, 5, 5, 1, 2, RuvCommon::CURVE_LINEAR)));
    EXPECT_EQ(RuvCommon::RuvAnimateCurveFloat(5, 5, 5, 1, 2, RuvCommon::CURVE_CONSTANT), 1);
    EXPECT_EQ(RuvCommon::RuvAnimateCurve(5, 5, 5, 1, 2, RuvCommon::CURVE_LINEAR), 0);
    // Real arguments are cut toward zero before the operation: 99.9 is age 99, not 100.
    EXPECT_EQ(RuvCommon::RuvAnimateCurve(0, 100, 99.9, 3, 9, RuvCommon::CURVE_CONSTANT), 3);
    // The end is cut to 100 and the target to 9, so half way is 4.5, which rounds up to 5.
    EXPECT_EQ(RuvCommon::RuvAnimateCurve(0, 100.7, 50, 0, 9.9, RuvCommon::CURVE_LINEAR), 5);
}

TEST(RuvCommonClamps, BoundsOrderAndCuts) {
    // The quotient is about 1.84 and is cut, not rounded, to 1. Likewise -0.5 becomes 0, even
    // though -1 would be within the bounds.
    EXPECT_EQ(RuvCommon::ClampInt((200 - 77) / 67.0, 0, 4), 1);
    EXPECT_EQ(RuvCommon::ClampInt(-0.5, -1, 4), 0);
    EXPECT_EQ(RuvCommon::ClampInt(kNaN, -3, 4), 0);
    // With the bounds reversed the result depends on the order of the tests. The lower bound comes
    // first and includes equality: 5 gives 5, although it is also above the upper bound of 3.
    EXPECT_EQ(RuvCommon::ClampInt(7, 5, 3), 3);
    EXPECT_EQ(RuvCommon::ClampInt(4, 5, 3), 5);
    EXPECT_EQ(RuvCommon::ClampInt(5, 5, 3), 5);
    EXPECT_EQ(RuvCommon::ClampInt(9, 0, 4), 4);
    EXPECT_EQ(RuvCommon::ClampFloat(2.5, 0, 1), 1);
    EXPECT_EQ(RuvCommon::ClampFloat(-2.5, 0, 1), 0);
    EXPECT_EQ(RuvCommon::ClampFloat(0.5, 0, 1), 0.5);
    EXPECT_TRUE(std::isnan(RuvCommon::ClampFloat(kNaN, 0, 1)));
}

TEST(RuvCommonRandom, RangesTakeOneDrawEach) {
    // The result is low plus the whole part of the draw times the number of values. For 1 to 3,
    // 0.3333 * 3 = 0.9999 stays at 1 while 0.34 * 3 = 1.02 gives 2; for 425 to 700, 0.5 * 276 =
    // 138 gives 563.
    struct Case {
        int low, high;
        double r;
        int out;
    } cases[] = {{1, 3, 0.0, 1},    {1, 3, 0.3333, 1}, {1, 3, 0.34, 2},   {1, 3, 0.6667, 3},
                 {1, 3, 0.9999, 3}, {5, 5, 0.0, 5},    {5, 5, 0.9999, 5}, {425, 700, 0.5, 563}};
    for (const auto& c : cases) {
        ScriptedRandom script({c.r});
        EXPECT_EQ(RuvCommon::RandRangeInt(c.low, c.high), c.out) << c.low << ".." << c.high << " r " << c.r;
        // A range of one value still uses up a draw, so the random stream advances by the same
        // amount whatever the ends are.
        EXPECT_EQ(script.remaining(), 0u);
    }
    ScriptedRandom script({0.0, 0.5, 0.9999});
    EXPECT_EQ(RuvCommon::RandRangeFloat(0.5, 0.65), 0.5);
    EXPECT_DOUBLE_EQ(RuvCommon::RandRangeFloat(0.5, 0.65), 0.575);
    EXPECT_LT(RuvCommon::RandRangeFloat(0.5, 0.65), 0.65);
    // The three scripted draws are spent, and a fourth throws instead of falling back on the
    // seeded generator.
    EXPECT_THROW(RuvCommon::RandRangeFloat(0, 1), platform::Error);
}

TEST(RuvCommonRandom, SeededRangesStayInsideTheirEnds) {
    platform::seedRandom(11);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        int value = RuvCommon::RandRangeInt(1, 3);
        // These must stop the test, because the value indexes the array just below.
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        ++seen[value - 1];
    }
    for (int count : seen) {
        EXPECT_GT(count, 900);
        EXPECT_LT(count, 1100);
    }
}

TEST(RuvCommonColor, FlashingGreyPulsesEvery75Ticks) {
    // The phase within the period falls to a low point at 37, the whole part of 75 / 2, and climbs
    // back. Grey is 55 + 200 * |37 - phase| / 37, cut to a whole number: phase 1 gives 249.59, so
    // 249, and counter 112 has phase 37 again, so 55.
    struct Case {
        int counter, grey;
    } cases[] = {{0, 255}, {1, 249}, {36, 60}, {37, 55}, {38, 60}, {74, 255}, {75, 255}, {112, 55}};
    for (const auto& c : cases) {
        framework::Color color = RuvCommon::GetFlashingColor(c.counter, 75);
        EXPECT_EQ(color.alpha, 1);
        EXPECT_DOUBLE_EQ(color.red, c.grey / 255.0) << "counter " << c.counter;
        EXPECT_EQ(color.green, color.red);
        EXPECT_EQ(color.blue, color.red);
    }
    // A period too short to halve divides by zero in reals and gives black.
    EXPECT_EQ(RuvCommon::GetFlashingColor(3, 1).red, 0);
    EXPECT_EQ(RuvCommon::GetFlashingColor(3, 0).red, 0);
}

TEST(RuvCommonPicks, PickFromArrayHandsBackTheEntry) {
    const std::array<int32_t, 3> values{7, 9, 11};
    // The index is the whole part of the draw times the count, so with a count of 2 the third
    // entry can't be reached: 0.9999 * 2 still gives index 1.
    ScriptedRandom script({0.0, 0.49, 0.5, 0.9999, 0.9999});
    EXPECT_EQ(RuvCommon::RuvPickFromArray(values, 2), 7);
    EXPECT_EQ(RuvCommon::RuvPickFromArray(values, 2), 7);
    EXPECT_EQ(RuvCommon::RuvPickFromArray(values, 2), 9);
    EXPECT_EQ(RuvCommon::RuvPickFromArray(values, 2), 9);
    EXPECT_EQ(RuvCommon::RuvPickFromArray(values, 3), 11);
}

TEST(RuvCommonPicks, WeightedPicksFollowTheWeights) {
    std::array<WeightedArray, 3> records{{{10, 0}, {11, 3}, {12, 1}}};
    struct Case {
        double r;
        int item;
    } cases[] = {{0.0, 11}, {0.74, 11}, {0.75, 12}, {0.9999, 12}};
    for (const auto& c : cases) {
        ScriptedRandom script({c.r});
        EXPECT_EQ(RuvCommon::RuvPickFromWeightedArray(records, 3), c.item) << "r " << c.r;
    }
    // Nothing to pick: the record at index 0, whatever its weight.
    std::array<WeightedArray, 2> zeros{{{5, 0}, {6, 0}}};
    ScriptedRandom script({0.9, 0.9, 0.9});
    // Addresses are compared because the pick returns a reference to the caller's own record, not
    // a copy.
    EXPECT_EQ(&RuvCommon::RuvPickArrayItemFromWeightedArray(zeros, 2), &zeros[0]);
    EXPECT_EQ(&RuvCommon::RuvPickArrayItemFromWeightedArray(records, 0), &records[0]);
    // Only the first theCount records take part.
    EXPECT_EQ(RuvCommon::RuvPickFromWeightedArray(records, 2), 11);
}

TEST(RuvCommonPicks, GridPickWithoutReplacement) {
    std::array<WeightedGridArray, 3> cells{{{1, 4, 0}, {1, 5, 1}, {1, 6, 2}}};
    ScriptedRandom script({0.9, 0.9, 0.9});
    std::vector<int> columns;
    for (int i = 0; i < 3; ++i) {
        WeightedGridArray& cell = RuvCommon::RuvPickFromWeightedGridArray(cells, 3);
        columns.push_back(cell.mX);
        // Clearing the weight through the returned reference takes the cell out of later picks.
        // Each draw of 0.9 lands in the last cell not yet picked, which gives 6, 5, 4.
        cell.mWeight = 0;
    }
    EXPECT_EQ(columns, (std::vector<int>{6, 5, 4}));
    std::vector<WeightedGridArray> none;
    // With no cells there is nothing a reference could point to, so the pick throws.
    EXPECT_THROW(RuvCommon::RuvPickFromWeightedGridArray(none, 0), platform::Error);
}

TEST(RuvCommonPicks, SmoothWeightTable) {
    // A weight of 0.2 is due once in five picks, so counters of 4 and 9 are on schedule and leave
    // it unchanged. Counters of 2 and 7 are early and scale it by 0.3, while 20 and 20 are overdue
    // and scale it by 6.35. The factor is held between 0.01 and 100, which the third and last rows
    // reach.
    struct Case {
        double last, secondLast, weight;
    } cases[] = {{4, 9, 0.2},   {2, 7, 0.06},   {0, 5, 0.002},
                 {0, 0, 0.002}, {20, 20, 1.27}, {300, 300, 0.2 * 100}};
    for (const auto& c : cases) {
        EXPECT_NEAR(RuvCommon::RuvCalcSmoothWeight(0.2, c.last, c.secondLast), c.weight, 1e-12)
            << c.last << ", " << c.secondLast;
    }
    EXPECT_EQ(RuvCommon::RuvCalcSmoothWeight(0, 4, 9), 0);
    EXPECT_EQ(RuvCommon::RuvCalcSmoothWeight(-1, 4, 9), 0);
    // A weight below EPSILON counts as zero, so a closed row gains nothing from the lower limit on
    // the factor.
    EXPECT_EQ(RuvCommon::RuvCalcSmoothWeight(RuvCommon::EPSILON / 2, 4, 9), 0);
}

namespace {

// Builds five rows whose items are their own indexes, so a picked item can be used directly as an
// index.
std::array<SmoothArray, 5> Rows(double weight, double last, double secondLast) {
    std::array<SmoothArray, 5> rows;
    for (int i = 0; i < 5; ++i) {
        rows[i] = {i, weight, last, secondLast};
    }
    return rows;
}

} // namespace

TEST(RuvCommonPicks, SmoothedPickUpdatesTheCounters) {
    // Equal rows at (3, 3) each weigh 0.08 after smoothing: a draw of 0.2 of 0.4 lands in row 2.
    auto rows = Rows(1, 3, 3);
    {
        ScriptedRandom script({0.5});
        EXPECT_EQ(RuvCommon::RuvPickFromSmoothArray(rows, 5), 2);
        EXPECT_EQ(script.remaining(), 0u);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].mLastPicked, i == 2 ? 0 : 4) << "row " << i;
        // Both counters age by one on a pick. The picked row then moves its aged last counter into
        // the second and restarts the last at 0, so 4 appears in every row here.
        EXPECT_EQ(rows[i].mSecondLastPicked, 4) << "row " << i;
    }

    // A row of weight 0 does not age.
    auto closed = Rows(1, 3, 3);
    closed[0].mWeight = 0;
    ScriptedRandom script({0.1});
    // The four open rows weigh the same, so a draw of 0.1 falls in the first of them. Row 0 takes
    // up no part of the total.
    EXPECT_EQ(RuvCommon::RuvPickFromSmoothArray(closed, 5), 1);
    EXPECT_EQ(closed[0].mLastPicked, 3);
    EXPECT_EQ(closed[0].mSecondLastPicked, 3);
    EXPECT_EQ(closed[1].mLastPicked, 0);
    EXPECT_EQ(closed[1].mSecondLastPicked, 4);
}

TEST(RuvCommonPicks, SmoothedPickEdgeCases) {
    // One record: always it; the last record is never tested against the draw.
    std::array<SmoothArray, 1> single{{{7, 0.01, 0, 0}}};
    // One draw for each of the three picks below: even a single record and a set without weight
    // use one, as the final check on the script confirms.
    ScriptedRandom script({0.9999, 0.0, 0.01});
    EXPECT_EQ(RuvCommon::RuvPickFromSmoothArray(single, 1), 7);
    EXPECT_EQ(single[0].mSecondLastPicked, 1);

    // All weights 0: the fifth row, with nobody's counters aged but the picked row's reset.
    auto rows = Rows(0, 2, 6);
    EXPECT_EQ(RuvCommon::RuvPickFromSmoothArray(rows, 5), 4);
    EXPECT_EQ(rows[4].mLastPicked, 0);
    EXPECT_EQ(rows[4].mSecondLastPicked, 2);
    EXPECT_EQ(rows[0].mLastPicked, 2);

    // A row picked just now keeps 1 % of its weight: a draw that would fall in its fifth unsmoothed
    // passes it by.
    auto fresh = Rows(1, 5, 10);
    fresh[0].mLastPicked = 0;
    // Row 0 weighs 0.2 * 0.01 = 0.002 and each of the others 0.27, about 1.082 together. The draw
    // of 0.01 lands near 0.0108, past row 0 and inside row 1; without smoothing it would fall
    // within row 0's fifth.
    EXPECT_EQ(RuvCommon::RuvPickFromSmoothArray(fresh, 5), 1);
    EXPECT_EQ(script.remaining(), 0u);
}

TEST(RuvCommonPicks, SmoothedPicksSpreadEvenly) {
    platform::seedRandom(5);
    auto rows = Rows(1, 0, 0);
    std::array<int, 5> picks{};
    int repeats = 0;
    // No row has this number, so the first pick can't count as a repeat.
    int previous = -1;
    for (int i = 0; i < 1000; ++i) {
        int row = RuvCommon::RuvPickFromSmoothArray(rows, 5);
        ++picks[row];
        repeats += row == previous;
        previous = row;
    }
    for (int count : picks) {
        // The band only holds because neglected rows gain weight and recent ones lose it. The seed
        // makes the outcome repeatable.
        EXPECT_NEAR(count, 200, 20);
    }
    // Without smoothing one pick in five would repeat its row.
    EXPECT_LT(repeats, 20);
}
