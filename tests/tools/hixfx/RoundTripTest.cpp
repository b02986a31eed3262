/*
 * Sends particle effect sources through the whole tool chain and checks that nothing is lost on
 * the way. A source is compiled to a definition, written as bytes and read back, and the
 * expectSame helpers compare the two definitions from emitters down to single track nodes. The
 * definition read back is then dumped as text, compiled and written again, and must give the same
 * bytes. A second test plays the README's two examples in a ParticleSystem and checks their
 * behaviour over time. Both tests rely on the README holding the splat first and the trail second.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "platform/Random.h"

#include "framework/resources/particles/ByteParticleDescriptor.h"
#include "framework/resources/particles/ParticleSystem.h"

#include "hixfx/EffectDump.h"
#include "hixfx/EffectSource.h"
#include "hixfx/EffectWriter.h"

using framework::FloatParameterTrack;
using framework::ParticleEmitterDefinition;
using framework::ParticleField;

namespace {

// Every source example in the tool's README.
std::vector<std::string> readmeExamples() {
    // If the README cannot be opened the text stays empty and no example is returned; the tests
    // notice through their check for exactly two.
    std::ifstream in(std::string(HIX_SOURCE_DIR) + "/tools/hixfx/README.md");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> examples;
    // Fences are taken in pairs, opener then closer, and 4 is the length of a fence with its
    // newline. The search resumes past the closer, since otherwise the prose between two blocks
    // would be taken for a block.
    for (size_t at = text.find("```\n"); at != std::string::npos;) {
        size_t end = text.find("```\n", at + 4);
        std::string block = text.substr(at + 4, end - at - 4);
        // The newline before the word means that an emitter on the very first line of a block does
        // not count: an example needs some line above an emitter to be picked up.
        if (block.find("\nemitter ") != std::string::npos) {
            examples.push_back(block);
        }
        at = text.find("```\n", end + 4);
    }
    return examples;
}

// Values are compared exactly, with no tolerance, because the bytes must keep each number as
// compiled. The size check is an ASSERT so that the loop cannot index past the shorter track; it
// leaves only this helper, and the caller goes on to the next track.
void expectSameTrack(const FloatParameterTrack& a, const FloatParameterTrack& b, const std::string& what) {
    ASSERT_EQ(a.mNodes.size(), b.mNodes.size()) << what;
    for (size_t i = 0; i < a.mNodes.size(); ++i) {
        EXPECT_EQ(a.mNodes[i].mTime, b.mNodes[i].mTime) << what;
        EXPECT_EQ(a.mNodes[i].mLowValue, b.mNodes[i].mLowValue) << what;
        EXPECT_EQ(a.mNodes[i].mHighValue, b.mNodes[i].mHighValue) << what;
        EXPECT_EQ(a.mNodes[i].mCurveType, b.mNodes[i].mCurveType) << what;
        EXPECT_EQ(a.mNodes[i].mDistribution, b.mNodes[i].mDistribution) << what;
    }
}

// Fields must match in order as well as in content, as they are compared index by index.
void expectSameFields(const std::vector<ParticleField>& a, const std::vector<ParticleField>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mFieldType, b[i].mFieldType);
        expectSameTrack(a[i].mX, b[i].mX, "field x");
        expectSameTrack(a[i].mY, b[i].mY, "field y");
    }
}

void expectSameDefinition(const framework::ParticleDefinition& a, const framework::ParticleDefinition& b) {
    ASSERT_EQ(a.mEmitterDefs.size(), b.mEmitterDefs.size());
    for (size_t i = 0; i < a.mEmitterDefs.size(); ++i) {
        const ParticleEmitterDefinition& x = *a.mEmitterDefs[i];
        const ParticleEmitterDefinition& y = *b.mEmitterDefs[i];
        EXPECT_EQ(x.mName, y.mName);
        EXPECT_EQ(x.mImageID, y.mImageID);
        EXPECT_EQ(x.mImageCol, y.mImageCol);
        EXPECT_EQ(x.mImageRow, y.mImageRow);
        EXPECT_EQ(x.mImageFrames, y.mImageFrames);
        EXPECT_EQ(x.mAnimated, y.mAnimated);
        // Compared as one integer, so bits without a name in the source, such as the 0x40000000 in
        // kEverything, count too.
        EXPECT_EQ(x.mParticleFlags.toUInt(), y.mParticleFlags.toUInt());
        EXPECT_EQ(x.mEmitterType, y.mEmitterType);
        // TRACKS pairs a name with a pointer to member, so a track added to that table is compared
        // here without further change, and one left out of it is not compared.
        for (const ParticleEmitterDefinition::Track& t : ParticleEmitterDefinition::TRACKS) {
            expectSameTrack(x.*t.track, y.*t.track, std::string(t.name));
        }
        expectSameFields(x.mParticleFields, y.mParticleFields);
        expectSameFields(x.mSystemFields, y.mSystemFields);
    }
}

// Gathers the awkward cases of the source format: a quoted name with spaces, a raw flag bit beside
// named ones, two nodes at the same time 0.3, a negative zero, a number with more digits than a
// double holds, a track set to none, a range with units, and fields with both axes, one or
// neither. The second emitter sets very little, so that defaults make the trip as well.
const char* kEverything = "emitter \"All of it\"\n"
                          "  image IMAGE_ALL\n"
                          "  cell 3 2\n"
                          "  frames 5\n"
                          "  animated\n"
                          "  type CirclePath\n"
                          "  flags RandomLaunchSpin AlignToPixel HardwareOnly 0x40000000\n"
                          "  SystemDuration 0:200..300~EASE_OUT\n"
                          "  SpawnRate 0:10 0.3:40@BOUNCE_SLOW_MIDDLE 0.3:-0 1:1e-9@SIN_WAVE~EASE_SIN_WAVE\n"
                          "  SpawnMaxActive none\n"
                          "  EmitterPath 0:0 1:1\n"
                          "  ParticleAlpha 0.1:0.123456789012345678 0.90000001:1@FAST_IN_OUT\n"
                          "  ClipTop 7\n"
                          "  LaunchAngle -45deg..45deg\n"
                          "  field Shake x 2 y 0:1 1:3\n"
                          "  field Position\n"
                          "  systemfield SystemPosition y 0:0 1:-30@EASE_IN_OUT\n"
                          "emitter Second\n"
                          "  image IMAGE_B\n"
                          "  SpawnMinActive 3@CONSTANT~CONSTANT\n";

} // namespace

TEST(HixfxRoundTrip, CompiledBytesReadBackAsTheCompiledDefinition) {
    std::vector<std::string> sources = readmeExamples();
    ASSERT_EQ(sources.size(), 2u) << "the splat and the trail";
    sources.push_back(kEverything);
    for (const std::string& source : sources) {
        hixfx::CompiledEffect effect = hixfx::compileEffect("fx.txt", source);
        std::vector<uint8_t> bytes = hixfx::writeEffect(*effect.definition);
        auto read = framework::ByteParticleDescriptor::read(bytes, {});
        // Checked before the dump, so a fault in writing or reading shows up here and is not
        // confused with one in dumpEffect.
        expectSameDefinition(*effect.definition, *read);

        std::string dumped = hixfx::dumpEffect(*read);
        hixfx::CompiledEffect again = hixfx::compileEffect("dump.txt", dumped);
        // The dump is judged by the bytes it compiles to and not by its text, so it may be laid
        // out differently from the source as long as it means the same.
        EXPECT_EQ(hixfx::writeEffect(*again.definition), bytes) << dumped;
    }
}

TEST(HixfxRoundTrip, TheReadmeExamplesPlayAsDescribed) {
    std::vector<std::string> sources = readmeExamples();
    ASSERT_EQ(sources.size(), 2u);
    // A fixed seed makes the random parts of both effects the same on each run.
    platform::seedRandom(3);

    // The splat: eight drops at once, no more, and the effect ends by itself after 40 updates.
    auto splatBytes = hixfx::writeEffect(*hixfx::compileEffect("splat.txt", sources[0]).definition);
    framework::ParticleSystem splat;
    splat.initFromDef(framework::ByteParticleDescriptor::read(splatBytes, {}));
    splat.setPosition(200, 100);
    // No update has run yet: the eight drops must exist as soon as initFromDef returns.
    EXPECT_EQ(splat.mEmitterList[0]->mParticleList.size(), 8u);
    // 39 updates must leave the effect alive, and the single update after the loop must end it,
    // which places the end at exactly 40.
    for (int i = 0; i < 39; ++i) {
        splat.update();
        ASSERT_FALSE(splat.mDead) << "update " << i;
        // Position minus velocity gives back where the drop stood before its last move. That is
        // held to 120, with the effect placed at y 100, and 1e-9 allows for rounding in the
        // subtraction.
        for (const auto& p : splat.mEmitterList[0]->mParticleList) {
            // The floor is met before each move, so a drop stood on or above it before its last one.
            ASSERT_LE(p.mPosition.y - p.mVelocity.y, 120 + 1e-9) << "the floor holds";
        }
    }
    // The list shows only the drops present now; this counter also shows that none was launched
    // later to replace another.
    EXPECT_EQ(splat.mEmitterList[0]->mParticlesSpawned, 8);
    splat.update();
    EXPECT_TRUE(splat.mDead);

    // The trail: puffs stay where they were made while the emitter moves on, until it is killed.
    auto trailBytes = hixfx::writeEffect(*hixfx::compileEffect("trail.txt", sources[1]).definition);
    framework::ParticleSystem trail;
    trail.initFromDef(framework::ByteParticleDescriptor::read(trailBytes, {}));
    // The emitter moves 2 to the right before each update, from x 100 to 698, and the effect must
    // outlast all 300 updates.
    for (int i = 0; i < 300; ++i) {
        trail.setPosition(100 + 2 * i, 50);
        trail.update();
        ASSERT_FALSE(trail.mDead);
    }
    const auto& puffs = trail.mEmitterList[0]->mParticleList;
    // Has to hold before front() and back() are used, which need a list that is not empty.
    ASSERT_GT(puffs.size(), 5u);
    // The oldest puff is expected at the back of the list. A distance of 40 is 20 updates of
    // travel, so puffs carried along with the emitter would fail.
    EXPECT_LT(puffs.back().mPosition.x, puffs.front().mPosition.x - 40) << "older puffs lie behind";
    // Killing takes effect at once, with no update in between.
    trail.die();
    EXPECT_TRUE(trail.mDead);
}
