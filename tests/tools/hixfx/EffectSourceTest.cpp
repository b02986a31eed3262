/*
 * Compiles short effect sources held in strings and checks the emitter definitions, warnings and
 * error messages that come out. The first two tests read the definition's fields and evaluate its
 * tracks, which covers the node syntax, the emitter lines and the defaults. The other two pin the
 * wording: errors arrive as a thrown SourceError, while warnings are collected in the returned
 * effect.
 */
#include "hixfx/EffectSource.h"

#include <gtest/gtest.h>
#include <numbers>

#include "hixfx/SourceError.h"

using framework::CurveType;
using framework::FloatParameterTrack;
using framework::ParticleEmitterDefinition;
using framework::ParticleFieldType;
using framework::ParticleFlags;
using hixfx::compileEffect;

namespace {

// The reference points into the effect, so the caller has to keep the effect in a variable for as
// long as it uses the emitter. at throws if there is no emitter.
const ParticleEmitterDefinition& firstEmitter(const hixfx::CompiledEffect& effect) {
    return *effect.definition->mEmitterDefs.at(0);
}

// Only SourceError is caught; another exception escapes and fails the test. The text returned on
// success matches none of the expected messages, so a source that wrongly compiles shows up as a
// mismatch.
std::string errorOf(const std::string& text) {
    try {
        compileEffect("fx.txt", text);
    } catch (const hixfx::SourceError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

// In a node, TIME: comes first, LOW..HIGH gives a range, @ names the curve towards the next node
// and ~ the spread of values within the range. Each line of the source below tries a different mix
// of these.
TEST(EffectSource, NodesRangesCurvesAndUnits) {
    auto effect = compileEffect("fx.txt", "emitter Puff\n"
                                          "  image IMAGE_PUFF\n"
                                          "  SpawnRate 30\n"
                                          "  LaunchSpeed 40..90~EASE_IN\n"
                                          "  ParticleAlpha 0:1 0.7:1@EASE_IN 1:0   # fade at the end\n"
                                          "  LaunchAngle 90deg..-0.5\n"
                                          "  ParticleScale 0.25:2@CONSTANT~BOUNCE\n"
                                          "  EmitterPath 0.5:0 0.5:1 1:1\n");
    const ParticleEmitterDefinition& d = firstEmitter(effect);

    const auto& rate = d.mSpawnRate.mNodes;
    ASSERT_EQ(rate.size(), 1u);
    // A bare number becomes one node at time 0 with equal low and high values, and both curves
    // fall back to LINEAR.
    EXPECT_EQ(rate[0].mTime, 0);
    EXPECT_EQ(rate[0].mLowValue, 30);
    EXPECT_EQ(rate[0].mHighValue, 30);
    // Curves are compared by address: a node points at one of the shared CurveType objects.
    EXPECT_EQ(rate[0].mCurveType, &CurveType::LINEAR);
    EXPECT_EQ(rate[0].mDistribution, &CurveType::LINEAR);
    EXPECT_TRUE(d.mSpawnRate.isSet()) << "a written track counts as set";

    EXPECT_EQ(d.mLaunchSpeed.mNodes[0].mHighValue, 90);
    EXPECT_EQ(d.mLaunchSpeed.mNodes[0].mDistribution, &CurveType::EASE_IN);
    // The second argument picks the place within the range. EASE_IN turns 0.5 into 0.25, so the
    // result is 40 + 50 x 0.25 = 52.5; a linear spread would give 65.
    EXPECT_EQ(d.mLaunchSpeed.evaluate(0, 0.5), 40 + 50 * 0.25);

    const auto& alpha = d.mParticleAlpha.mNodes;
    ASSERT_EQ(alpha.size(), 3u);
    // Node times have float precision, so comparing with the double 0.7 would fail. The 0.25
    // further down is exact in both types and needs no cast.
    EXPECT_EQ(alpha[1].mTime, static_cast<float>(0.7));
    EXPECT_EQ(alpha[1].mCurveType, &CurveType::EASE_IN);
    // At time 1 the last node's value applies, whatever the second argument.
    EXPECT_EQ(d.mParticleAlpha.evaluate(1, 0.3), 0);

    // The unit belongs to one end of the range: 90deg becomes pi / 2 radians, while the plain -0.5
    // is taken as it stands.
    EXPECT_DOUBLE_EQ(d.mLaunchAngle.mNodes[0].mLowValue, std::numbers::pi / 2);
    EXPECT_EQ(d.mLaunchAngle.mNodes[0].mHighValue, -0.5);

    EXPECT_EQ(d.mParticleScale.mNodes[0].mTime, 0.25);
    // A track whose only node has the CONSTANT curve does not count as set, although it was
    // written. The Warnings test relies on the same rule.
    EXPECT_FALSE(d.mParticleScale.isSet());
    EXPECT_EQ(d.mParticleScale.mNodes[0].mDistribution, &CurveType::BOUNCE);

    // Time 0.4 lies before the first node, at 0.5, so that node's value of 0 holds.
    EXPECT_EQ(d.mEmitterPath.evaluate(0.4, 0), 0);
    EXPECT_EQ(d.mEmitterPath.evaluate(0.5, 0), 1) << "two nodes at one time make a step";
    EXPECT_TRUE(effect.warnings.empty());
}

// The first emitter uses nearly every kind of line; the second gives only an image, so that its
// other fields show the defaults.
TEST(EffectSource, EmitterLinesAndDefaults) {
    auto effect = compileEffect("fx.txt", "emitter \"Two words\"\n"
                                          "  image IMAGE_A\n"
                                          "  cell 2 1\n"
                                          "  frames 3\n"
                                          "  animated\n"
                                          "  type CircleEvenSpacing\n"
                                          "  flags SystemLoops ParticlesDontFollow 0x80000000\n"
                                          "  SystemAlpha none\n"
                                          "  field Friction x 0.1\n"
                                          "  field GroundConstraint y 0:20 1:40\n"
                                          "  systemfield SystemPosition x 0:0 1:100 y 0:0 1:-5\n"
                                          "emitter Second\n"
                                          "  image IMAGE_B\n");
    ASSERT_EQ(effect.definition->mEmitterDefs.size(), 2u);
    const ParticleEmitterDefinition& d = firstEmitter(effect);
    EXPECT_EQ(d.mName, "Two words");
    EXPECT_EQ(d.mImageID, "IMAGE_A");
    // Compiling stores the image's name alone and leaves the pointer null.
    EXPECT_EQ(d.mImage, nullptr);
    EXPECT_EQ(d.mImageCol, 2);
    EXPECT_EQ(d.mImageRow, 1);
    EXPECT_EQ(d.mImageFrames, 3);
    EXPECT_TRUE(d.mAnimated);
    EXPECT_EQ(d.mEmitterType, &framework::ParticleEmitterType::CIRCLE_EVEN_SPACING);
    // Named flags and a hexadecimal number may stand on one line, and their bits are combined.
    EXPECT_EQ(d.mParticleFlags.toUInt(),
              ParticleFlags::SYSTEM_LOOPS | ParticleFlags::PARTICLES_DONT_FOLLOW | 0x80000000u);
    ASSERT_EQ(d.mParticleFields.size(), 2u);
    EXPECT_EQ(d.mParticleFields[0].mFieldType, &ParticleFieldType::FRICTION);
    EXPECT_EQ(d.mParticleFields[0].mX.evaluate(0, 0), 0.1);
    // An axis the field line leaves out keeps an empty track.
    EXPECT_TRUE(d.mParticleFields[0].mY.mNodes.empty());
    // Halfway between 20 and 40 on a linear curve: 20 + 20 x 0.5 = 30.
    EXPECT_EQ(d.mParticleFields[1].mY.evaluate(0.5, 0), 30);
    // System fields go into a list of their own, apart from the two particle fields. This one sets
    // both axes on a single line.
    ASSERT_EQ(d.mSystemFields.size(), 1u);
    EXPECT_EQ(d.mSystemFields[0].mY.evaluate(1, 0), -5);

    // Tracks the engine reads in any case get a default that does not count as set.
    EXPECT_TRUE(d.mSystemAlpha.mNodes.empty()) << "written as none";
    // This emitter never mentions SystemAlpha and gets a default of 1 below, whereas writing none
    // keeps the track empty.
    const ParticleEmitterDefinition& plain = *effect.definition->mEmitterDefs[1];
    EXPECT_EQ(plain.mEmitterType, &framework::ParticleEmitterType::BOX);
    EXPECT_EQ(plain.mImageFrames, 1);
    // The default here is -1, unlike the 1 of the colour, alpha and brightness tracks that follow.
    EXPECT_EQ(plain.mSpawnMaxActive.evaluate(0, 0), -1);
    for (const FloatParameterTrack* t :
         {&plain.mSystemRed, &plain.mSystemAlpha, &plain.mSystemBrightness, &plain.mParticleBlue,
          &plain.mParticleAlpha, &plain.mParticleBrightness}) {
        EXPECT_EQ(t->evaluate(0.5, 0.5), 1);
        EXPECT_FALSE(t->isSet());
    }
    // These tracks have no default, so they stay empty until the source sets them.
    EXPECT_TRUE(plain.mSpawnRate.mNodes.empty());
    EXPECT_TRUE(plain.mParticleScale.mNodes.empty());
}

TEST(EffectSource, RefusesWhatTheEngineRejectsAndOtherFaults) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"emitter A\n  type BoxPath\n",
         "fx.txt:2: emitter 'A': the engine does not support the BoxPath type"},
        {"emitter A\n\n  AnimationRate 12\n",
         "fx.txt:3: emitter 'A': the engine does not support a set AnimationRate"},
        {"emitter A\n  field Circle x 1\n",
         "fx.txt:2: emitter 'A': the engine rejects a particle field of kind Circle"},
        {"emitter A\n  field Away\n",
         "fx.txt:2: emitter 'A': the engine rejects a particle field of kind Away"},
        {"emitter A\n  field SystemPosition x 3\n",
         "fx.txt:2: emitter 'A': the engine rejects a particle field of kind SystemPosition"},
        {"emitter A\n  systemfield Friction x 3\n",
         "fx.txt:2: emitter 'A': the engine rejects a system field of kind Friction (system fields are "
         "SystemPosition)"},
        {"emitter A\nemitter B\n  field Gravity y 1\n",
         "fx.txt:3: emitter 'B': unknown field kind 'Gravity'"},
        {"emitter A\n  type Ring\n", "fx.txt:2: emitter 'A': unknown type 'Ring' (Circle, Box, BoxPath"},
        {"emitter A\n  flags Loops\n", "fx.txt:2: emitter 'A': unknown flag 'Loops'"},
        {"emitter A\n  flags 0x1FFFFFFFF\n",
         "fx.txt:2: emitter 'A': '0x1FFFFFFFF' is no 32-bit hexadecimal number"},
        {"emitter A\n  SpawnRat 3\n", "fx.txt:2: emitter 'A': unknown directive 'SpawnRat'"},
        {"image X\n", "fx.txt:1: 'image' before the first emitter"},
        {"# nothing\n", "fx.txt: the effect has no emitter"},
        {"emitter A\n  SpawnRate 1\n  SpawnRate 2\n", "fx.txt:3: emitter 'A': 'SpawnRate' is given twice"},
        {"emitter A\n  image\n", "fx.txt:2: 'image' takes 1 value"},
        {"emitter A B\n", "fx.txt:1: 'emitter' takes 1 value"},
        {"emitter A\n  frames 0\n", "fx.txt:2: emitter 'A': 'frames' takes whole numbers from 1, not '0'"},
        {"emitter A\n  cell 1 -1\n", "fx.txt:2: emitter 'A': 'cell' takes whole numbers from 0, not '-1'"},
        {"emitter A\n  SpawnRate\n",
         "fx.txt:2: emitter 'A': SpawnRate has no nodes (write 'none' for an empty track)"},
        {"emitter A\n  SpawnRate 0:1 2\n", "fx.txt:2: emitter 'A': '2' needs a time (TIME:VALUE)"},
        {"emitter A\n  SpawnRate 0.5:1 0.2:3\n",
         "fx.txt:2: emitter 'A': SpawnRate: node '0.2:3' lies before the node ahead of it"},
        {"emitter A\n  SpawnRate 1.5:1\n", "fx.txt:2: emitter 'A': the time of '1.5:1' lies outside 0..1"},
        {"emitter A\n  SpawnRate 1..x\n", "fx.txt:2: emitter 'A': 'x' in '1..x' is no number"},
        {"emitter A\n  SpawnRate nan\n", "fx.txt:2: emitter 'A': 'nan' in 'nan' is no number"},
        {"emitter A\n  SpawnRate 1e999\n", "fx.txt:2: emitter 'A': '1e999' in '1e999' is no number"},
        {"emitter A\n  SpawnRate 1@WOBBLE\n", "fx.txt:2: emitter 'A': unknown curve 'WOBBLE' in '1@WOBBLE'"},
        {"emitter A\n  SpawnRate 1@LINEAR@EASE_IN\n",
         "fx.txt:2: emitter 'A': '1@LINEAR@EASE_IN' gives its time curve twice"},
        {"emitter A\n  field Friction x 1 x 2\n", "fx.txt:2: emitter 'A': the field's 'x' is given twice"},
        {"emitter A\n  field Friction z 1\n",
         "fx.txt:2: emitter 'A': expected 'x' or 'y' before the nodes of a field, not 'z'"},
        {"emitter \"A\n", "fx.txt:1: a quoted word runs past the end of its line"},
    };
    for (const Case& c : cases) {
        // The case's own length cuts the message, so an entry may stop early, as the one for
        // 'Ring' does inside the list of known types. A message shorter than the entry still
        // fails.
        std::string error = errorOf(c.text);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
    }
}

// CrossFadeDuration draws a warning only when it counts as set, so the second emitter, with
// CONSTANT, adds none.
TEST(EffectSource, Warnings) {
    auto effect = compileEffect("fx.txt", "emitter Ghost\n"
                                          "  CrossFadeDuration 20\n"
                                          "emitter Fine\n"
                                          "  image IMAGE_A\n"
                                          "  CrossFadeDuration 20@CONSTANT\n");
    EXPECT_EQ(effect.warnings,
              (std::vector<std::string>{
                  "fx.txt:2: warning: emitter 'Ghost': a set CrossFadeDuration leaves this emitter "
                  "out of every system",
                  "fx.txt:1: warning: emitter 'Ghost': no image: its particles are never drawn",
              }));
}
