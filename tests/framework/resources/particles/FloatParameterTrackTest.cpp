/*
 * Tests how a particle value is computed from timed nodes, along with the numbered and named
 * tables that effect files refer to. evaluate() takes a time and a pick: the pick goes through a
 * node's distribution to choose a value between low and high, and the time goes through the left
 * node's curve to blend two neighbouring nodes. Distributions and curves are the same CurveType
 * members, so the warps checked first explain the numbers in the later tests. The other tests
 * cover conversions between numbers, names and members, the flag word, and empty, default and
 * scaled tracks.
 */
#include "framework/resources/particles/FloatParameterTrack.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "framework/TestSupport.h"
#include "framework/resources/particles/CurveType.h"
#include "framework/resources/particles/ParticleEmitterType.h"
#include "framework/resources/particles/ParticleFieldType.h"
#include "framework/resources/particles/ParticleFlags.h"

#include "ParticleTestSupport.h"

using namespace framework;
using framework::test::errorOf;
using framework::test::keys;

namespace {

// One node at time 0 whose low and high may differ, so that the pick matters. The distribution is
// kept by address, so pass one of the CurveType members and never a temporary.
FloatParameterTrack node(double low, double high, const CurveType& distribution, const CurveType& curve) {
    FloatParameterTrack track = keys({{0, low}}, curve);
    track.mNodes[0].mHighValue = high;
    track.mNodes[0].mDistribution = &distribution;
    return track;
}

} // namespace

TEST(CurveType, WarpsAtQuarterSteps) {
    struct Case {
        // A reference, because curves are compared by identity and a copied member would not count
        // as the same curve.
        const CurveType& curve;
        double w25, w50, w75, w100;
    } cases[] = {
        {CurveType::CONSTANT, 0, 0, 0, 0},
        {CurveType::LINEAR, 0.25, 0.5, 0.75, 1},
        {CurveType::EASE_IN, 0.0625, 0.25, 0.5625, 1},
        {CurveType::EASE_OUT, 0.4375, 0.75, 0.9375, 1},
        {CurveType::EASE_IN_OUT, 0.0656, 0.5, 0.9344, 1},
        {CurveType::EASE_IN_OUT_WEAK, 0.15625, 0.5, 0.84375, 1},
        {CurveType::FAST_IN_OUT, 0.46875, 0.5, 0.53125, 1},
        {CurveType::FAST_IN_OUT_WEAK, 0.375, 0.5, 0.625, 1},
        {CurveType::BOUNCE, 0.5, 1, 0.5, 0},
        {CurveType::BOUNCE_FAST_MIDDLE, 0.25, 1, 0.25, 0},
        {CurveType::BOUNCE_SLOW_MIDDLE, 0.75, 1, 0.75, 0},
        {CurveType::SIN_WAVE, 1, 0, -1, 0},
        {CurveType::EASE_SIN_WAVE, 0.8315, 0, -0.8315, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve.name);
        // A span of 10 from 5 shows both the warp and that start and end are applied.
        auto w = [&](double t) { return (FloatParameterTrack::curveEvaluate(t, 5, 15, &c.curve) - 5) / 10; };
        // The tolerance is wide at the quarters because some expected values there are rounded to
        // four digits, such as 0.0656 and 0.8315. EASE_IN gives 0.25 * 0.25 = 0.0625, so
        // curveEvaluate() returns 5.625 for it.
        EXPECT_NEAR(w(0.25), c.w25, 1e-4);
        EXPECT_NEAR(w(0.5), c.w50, 1e-15);
        EXPECT_NEAR(w(0.75), c.w75, 1e-4);
        // A warp of 0 at the end means that the curve comes back to its start value, as the
        // bounces and sines do, or never leaves it, as CONSTANT does.
        EXPECT_NEAR(w(1), c.w100, 1e-15);
    }
    EXPECT_EQ(errorOf([] { FloatParameterTrack::curveEvaluate(0.5, 0, 1, nullptr); }),
              "Unknown curve type 'null'");
}

TEST(CurveType, MembersAreTheirNumbersAndNames) {
    // A member's place in MEMBERS is the number that stands for it in effect files, so reordering
    // the table would change what existing files mean.
    for (uint32_t i = 0; i < CurveType::MEMBERS.size(); ++i) {
        const CurveType& c = CurveType::fromUInt(i);
        EXPECT_EQ(c.name, CurveType::MEMBERS[i].name);
        EXPECT_EQ(CurveType::toUInt(&c), i);
        EXPECT_EQ(CurveType::fromName(c.name), &c);
    }
    EXPECT_EQ(CurveType::fromUInt(8), CurveType::BOUNCE);
    EXPECT_FALSE(CurveType::fromUInt(8) == CurveType::LINEAR) << "identity, not value";
    EXPECT_EQ(errorOf<platform::ArgumentError>([] { CurveType::fromUInt(13); }),
              "Value does not map to a CurveType");
    EXPECT_EQ(errorOf([] { CurveType::toUInt(nullptr); }), "How did I get here?");
    // An unknown name gives null, while an unknown number throws.
    EXPECT_EQ(CurveType::fromName("Linear"), nullptr);
}

TEST(ParticleEnumerations, NumbersAndTextForms) {
    for (uint32_t i = 0; i < ParticleEmitterType::MEMBERS.size(); ++i) {
        const auto& m = ParticleEmitterType::MEMBERS[i];
        EXPECT_EQ(m.member->name, m.name);
        EXPECT_EQ(ParticleEmitterType::fromUInt(i), m.member);
        EXPECT_EQ(&ParticleEmitterType::fromString(m.text), m.member);
        EXPECT_EQ(ParticleEmitterType::toUInt(m.member), i);
    }
    for (uint32_t i = 0; i < ParticleFieldType::MEMBERS.size(); ++i) {
        const auto& m = ParticleFieldType::MEMBERS[i];
        EXPECT_EQ(m.member->name, m.name);
        EXPECT_EQ(ParticleFieldType::fromUInt(i), m.member);
        EXPECT_EQ(ParticleFieldType::toUInt(m.member), i);
    }
    EXPECT_EQ(ParticleEmitterType::fromString("CircleEvenSpacing"), ParticleEmitterType::CIRCLE_EVEN_SPACING);
    EXPECT_EQ(ParticleFieldType::fromString("GroundConstraint"), ParticleFieldType::GROUND_CONSTRAINT);
    // Unlike CurveType::fromUInt, these two give null for a number past the end of their tables.
    // Unknown text throws in both.
    EXPECT_EQ(ParticleEmitterType::fromUInt(5), nullptr);
    EXPECT_EQ(ParticleFieldType::fromUInt(12), nullptr);
    EXPECT_EQ(errorOf<platform::ArgumentError>([] { ParticleEmitterType::fromString("Ring"); }),
              "Unknown ParticleEmitterType 'Ring'");
    EXPECT_EQ(errorOf<platform::ArgumentError>([] { ParticleFieldType::fromString(""); }),
              "Unknown ParticleFieldType ");
    EXPECT_EQ(errorOf<platform::ArgumentError>([] { ParticleFieldType::fromString("Gravity"); }),
              "Unknown ParticleFieldType Gravity");
    EXPECT_EQ(errorOf([] { ParticleFieldType::toUInt(nullptr); }), "How did I get here?");
    EXPECT_EQ(errorOf([] { ParticleEmitterType::toUInt(nullptr); }), "How did I get here?");
}

TEST(ParticleFlags, WordAndTextNames) {
    ParticleFlags flags;
    EXPECT_EQ(flags.toUInt(), 0u);
    flags.fromUInt(0x105);
    // 0x105 is 256 + 4 + 1 = 261. The bit of ALIGN_LAUNCH_SPIN is not in it but that of
    // ALIGN_TO_PIXEL is, and the pair still passes: hasFlags() asks for at least one of the given
    // bits. With 0 there is none to find.
    EXPECT_FALSE(flags.hasFlags(ParticleFlags::ALIGN_LAUNCH_SPIN));
    EXPECT_TRUE(flags.hasFlags(ParticleFlags::ALIGN_LAUNCH_SPIN | ParticleFlags::ALIGN_TO_PIXEL));
    EXPECT_FALSE(flags.hasFlags(0));
    EXPECT_EQ(flags.toUInt(), 261u);
    flags.fromUInt(0x80001000);
    EXPECT_EQ(flags.toUInt(), 0x80001000u) << "bits without a name are kept";
    flags.setFlags(ParticleFlags::SYSTEM_LOOPS);
    flags.clearFlags(0x1000);
    // Setting 8 and clearing 0x1000 turns 0x80001000 into 0x80000008; the unnamed top bit is left
    // alone.
    EXPECT_EQ(flags.toUInt(), 0x80000008u);

    uint32_t all = 0;
    for (const auto& n : ParticleFlags::NAMES) {
        EXPECT_EQ(ParticleFlags::fromString(n.text), n.value);
        all |= n.value;
    }
    // The named flags cover the low twelve bits, so 0x1000 and 0x80000000 used above are bits
    // without a name.
    EXPECT_EQ(all, 0xFFFu);
    EXPECT_EQ(ParticleFlags::fromString("ParticlesDontFollow"), 32u);
    EXPECT_EQ(ParticleFlags::fromString("FullScreen"), 512u);
    EXPECT_EQ(errorOf<platform::ArgumentError>([] { ParticleFlags::fromString("Loops"); }),
              "Unknown ParticleFlags type 'Loops'");
}

TEST(FloatParameterTrack, EmptyTrack) {
    FloatParameterTrack track;
    for (double t : {-1.0, 0.0, 0.5, 2.0}) {
        EXPECT_EQ(track.evaluate(t, 0.3), 0);
        EXPECT_EQ(track.evaluateLast(t, 0.3), 0);
    }
    // An empty track evaluates to 0 and so counts as constant zero, but it does not count as set.
    EXPECT_FALSE(track.isSet());
    EXPECT_TRUE(track.isConstantZero());
}

TEST(FloatParameterTrack, OneNodePicksInsideItsRangeAtEveryTime) {
    FloatParameterTrack linear = node(2, 6, CurveType::LINEAR, CurveType::EASE_IN);
    FloatParameterTrack constant = node(2, 6, CurveType::CONSTANT, CurveType::LINEAR);
    FloatParameterTrack sine = node(2, 6, CurveType::SIN_WAVE, CurveType::LINEAR);
    for (double t : {-0.5, 0.0, 0.3, 1.0, 7.0}) {
        EXPECT_EQ(linear.evaluate(t, 0.5), 4);
        EXPECT_EQ(linear.evaluate(t, 0), 2);
        // CONSTANT warps each pick to 0, so the low value comes back whatever the pick.
        EXPECT_EQ(constant.evaluate(t, 0.9), 2);
        // The sine is -1 at three quarters, which gives 2 + 4 * -1 = -2.
        EXPECT_NEAR(sine.evaluate(t, 0.75), -2, 1e-12) << "the sine reaches outside the range";
    }
    // Before time 0 evaluateLast() gives 0, where evaluate() still gives the node's value.
    EXPECT_EQ(linear.evaluateLast(-0.01, 0.5), 0);
    EXPECT_EQ(linear.evaluateLast(0, 0.5), 4);
}

TEST(FloatParameterTrack, SegmentsFollowTheLeftNodesCurve) {
    struct Case {
        const CurveType& curve;
        double time, value;
    } cases[] = {
        {CurveType::LINEAR, 0.25, 12.5}, {CurveType::EASE_IN, 0.25, 10.625}, {CurveType::BOUNCE, 0.5, 20},
        {CurveType::LINEAR, 1, 20},      {CurveType::EASE_OUT, 1, 20},       {CurveType::FAST_IN_OUT, 1, 20},
        {CurveType::CONSTANT, 1, 10},    {CurveType::BOUNCE, 1, 10},         {CurveType::CONSTANT, 0.7, 10},
        {CurveType::CONSTANT, 1.01, 20}, {CurveType::SIN_WAVE, 0, 10},       {CurveType::EASE_IN, -3, 10},
        {CurveType::EASE_IN, 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve.name + " at " + std::to_string(c.time));
        // EASE_IN at 0.25 gives 10 + 10 * 0.0625 = 10.625. Time 1 still belongs to the segment, so
        // CONSTANT and BOUNCE give 10 there, and only a later time such as 1.01 gives the last
        // node's 20.
        EXPECT_NEAR(keys({{0, 10}, {1, 20}}, c.curve).evaluate(c.time, 0.5), c.value, 1e-12);
    }
    FloatParameterTrack three = keys({{0.2, 0}, {0.6, 4}, {1, 0}});
    EXPECT_EQ(three.evaluate(0.1, 0), 0) << "before the first node";
    EXPECT_DOUBLE_EQ(three.evaluate(0.4, 0), 2);
    EXPECT_EQ(three.evaluate(0.6, 0), 4);
    // 0.9 is three quarters of the way from 0.6 to 1, so the value has fallen from 4 to 1.
    EXPECT_DOUBLE_EQ(three.evaluate(0.9, 0), 1);
}

TEST(FloatParameterTrack, EqualNodeTimesStepWithoutNaN) {
    // A step from 10 to 20 at 0.5: the step counts as taken at its own time.
    FloatParameterTrack step = keys({{0, 10}, {0.5, 10}, {0.5, 20}, {1, 20}});
    EXPECT_EQ(step.evaluate(0.25, 0), 10);
    EXPECT_EQ(step.evaluate(0.5, 0), 10) << "the segment ending at 0.5 applies first";
    EXPECT_EQ(step.evaluate(0.75, 0), 20);
    for (const auto& m : CurveType::MEMBERS) {
        // Both nodes have the same time, so the fraction of the way between them would be 0 / 0.
        // The segment has to count as finished instead: LINEAR gives 9 and CONSTANT gives 3.
        FloatParameterTrack twin = keys({{0.5, 3}, {0.5, 9}}, *m.member);
        double at = twin.evaluate(0.5, 0);
        EXPECT_FALSE(std::isnan(at)) << m.name;
        EXPECT_EQ(at, FloatParameterTrack::curveEvaluate(1, 3, 9, m.member)) << m.name;
    }
}

TEST(FloatParameterTrack, SetAndZeroTestsDefaultsAndScale) {
    FloatParameterTrack unsetButVarying = keys({{0, 1}, {1, 5}}, CurveType::CONSTANT);
    unsetButVarying.mNodes[0].mCurveType = &CurveType::CONSTANT;
    unsetButVarying.mNodes[1].mCurveType = &CurveType::LINEAR;
    EXPECT_FALSE(unsetButVarying.isSet()) << "only the first node's curve counts";
    EXPECT_TRUE(keys({{0, 1}}).isSet());
    // Two zero nodes evaluate to 0 throughout, yet the second node is enough to make this false.
    // Don't read false as proof that the track varies.
    EXPECT_FALSE(keys({{0, 0}, {1, 0}}).isConstantZero());
    EXPECT_TRUE(keys({{0.5, 0}}).isConstantZero());
    // A low value of 0 is not enough; the high value has to be 0 as well.
    EXPECT_FALSE(framework::test::range(0, 1).isConstantZero());

    FloatParameterTrack track;
    // A default of 0 adds no node, because an empty track already evaluates to 0.
    track.setDefault(0);
    EXPECT_TRUE(track.mNodes.empty());
    track.setDefault(3);
    ASSERT_EQ(track.mNodes.size(), 1u);
    EXPECT_EQ(track.evaluate(0.7, 0.2), 3);
    // A node made by setDefault() does not make the track count as set, so a default can still be
    // told from a value that the effect gave.
    EXPECT_FALSE(track.isSet());
    EXPECT_EQ(track.mNodes[0].mDistribution, &CurveType::LINEAR);
    track.setDefault(8);
    EXPECT_EQ(track.evaluate(0, 0), 3) << "a track with nodes keeps them";

    FloatParameterTrack scaled = keys({{0, 2}, {1, -4}});
    scaled.mNodes[1].mHighValue = 6;
    // Low and high are both scaled and the times are not: the second node goes from -4 and 6 to -2
    // and 3 and stays at time 1.
    scaled.scale(0.5);
    EXPECT_EQ(scaled.mNodes[0].mLowValue, 1);
    EXPECT_EQ(scaled.mNodes[1].mLowValue, -2);
    EXPECT_EQ(scaled.mNodes[1].mHighValue, 3);
    EXPECT_EQ(scaled.mNodes[1].mTime, 1);
}
