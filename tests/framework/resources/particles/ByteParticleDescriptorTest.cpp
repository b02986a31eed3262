/*
 * Checks the reader of binary particle effects against files that the tests build themselves. The
 * writer functions put out emitters, tracks and nodes in the order the reader expects, so a change
 * of the format has to be made in both places. The tests compare a definition with its file item
 * by item, check which unknown numbers are refused, and follow how image names are resolved. The
 * last one cuts and overwrites a good file and runs what still reads through a particle system.
 */
#include "framework/resources/particles/ByteParticleDescriptor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Random.h"

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleDefinition.h"
#include "framework/resources/particles/ParticleSystem.h"

using namespace framework;
using framework::test::errorOf;

namespace {

// Effect files written field by field from the format's layout.
struct NodeBytes {
    // A node takes 28 bytes in a file: two 4-byte numbers, two 8-byte doubles and a 4-byte float.
    // The high value stands before the low one, and initialisers such as {1, 1, 0.5, 0.1, 0}
    // follow the same order.
    uint32_t curve = 1;
    uint32_t distribution = 1;
    double high = 0;
    double low = 0;
    float time = 0;
};

void writeTrack(platform::ByteWriter& w, const std::vector<NodeBytes>& nodes) {
    // The count takes 4 bytes, so an empty track is nothing more than a zero count.
    w.writeInt(static_cast<int32_t>(nodes.size()));
    for (const NodeBytes& n : nodes) {
        w.writeUnsignedInt(n.curve);
        w.writeUnsignedInt(n.distribution);
        w.writeDouble(n.high);
        w.writeDouble(n.low);
        w.writeFloat(n.time);
    }
}

struct EmitterBytes {
    std::string name = "Spark";
    std::string image;
    int32_t col = 0, row = 0, frames = 1;
    bool animated = false;
    uint32_t flags = 0;
    uint32_t type = 1;
    // Tracks by their place in the file, 0-based; the others are empty.
    std::vector<std::pair<int, std::vector<NodeBytes>>> tracks;
    uint32_t particleFieldKind = 1;
    bool withParticleField = false;
};

void writeEmitter(platform::ByteWriter& w, const EmitterBytes& e) {
    w.writeUTF(e.name);
    w.writeUTF(e.image);
    w.writeInt(e.col);
    w.writeInt(e.row);
    w.writeInt(e.frames);
    w.writeBoolean(e.animated);
    w.writeUnsignedInt(e.flags);
    w.writeUnsignedInt(e.type);
    // The tracks carry no numbers in the file and are told apart by position alone, so all 38 have
    // to be written. An entry of e.tracks outside 0 to 37 is ignored, and of two entries for one
    // place the last wins.
    for (int i = 0; i < 38; ++i) {
        std::vector<NodeBytes> nodes;
        for (const auto& [at, given] : e.tracks) {
            if (at == i) {
                nodes = given;
            }
        }
        writeTrack(w, nodes);
    }
    w.writeInt(e.withParticleField ? 1 : 0);
    if (e.withParticleField) {
        // A field is its kind followed by two tracks, the first of which is read as mX.
        w.writeUnsignedInt(e.particleFieldKind);
        writeTrack(w, {{1, 1, 0.5, 0.1, 0}});
        writeTrack(w, {});
    }
    // One system field: a path of the system position.
    w.writeInt(1);
    // With the count just written, the system field part is 72 bytes long: 4 for the count, 4 for
    // the kind, 4 + 2 * 28 = 60 for the path and 4 for the empty track. HostileBytes finds the
    // count from the end of the file by that size.
    w.writeUnsignedInt(7);
    writeTrack(w, {{1, 0, 0, 0, 0}, {1, 0, 40, 40, 1}});
    writeTrack(w, {});
}

std::vector<uint8_t> effectOf(const std::vector<EmitterBytes>& emitters) {
    platform::ByteWriter w;
    w.writeInt(static_cast<int32_t>(emitters.size()));
    for (const EmitterBytes& e : emitters) {
        writeEmitter(w, e);
    }
    return w.take();
}

std::shared_ptr<ParticleDefinition> readAlone(const std::vector<uint8_t>& bytes) {
    // The empty image source leaves mImage null, so a file that names an image can be read without
    // an app.
    return ByteParticleDescriptor::read(bytes, {});
}

} // namespace

TEST(ByteParticleDescriptor, ReadsEveryItemOfTheLayout) {
    EmitterBytes e;
    e.name = "Drops";
    e.image = "IMAGE_DROPS";
    e.col = 2;
    e.row = 1;
    e.frames = 3;
    e.animated = true;
    // Bit 31 has no name in ParticleFlags, so this also checks that the whole word is kept.
    e.flags = 0x80000021;
    e.type = 4;
    // High before low: the pick 0.25 of LINEAR lies a quarter up from the low value.
    e.tracks = {{2, {{1, 1, 1.0, 0.0, 0}}}, {14, {{2, 0, 30, 30, 0}, {0, 5, 60, 50, 0.75f}}}, {37, {}}};
    e.withParticleField = true;
    e.particleFieldKind = 8;
    auto def = readAlone(effectOf({e, EmitterBytes{}}));

    ASSERT_EQ(def->mEmitterDefs.size(), 2u);
    const ParticleEmitterDefinition& d = *def->mEmitterDefs[0];
    EXPECT_EQ(d.mName, "Drops");
    EXPECT_EQ(d.mImageID, "IMAGE_DROPS");
    EXPECT_EQ(d.mImage, nullptr) << "read without an image source";
    EXPECT_EQ(d.mImageCol, 2);
    EXPECT_EQ(d.mImageRow, 1);
    EXPECT_EQ(d.mImageFrames, 3);
    EXPECT_TRUE(d.mAnimated);
    EXPECT_EQ(d.mParticleFlags.toUInt(), 0x80000021u);
    EXPECT_EQ(d.mEmitterType, &ParticleEmitterType::CIRCLE_EVEN_SPACING);
    EXPECT_EQ(d.mSpawnRate.evaluate(0, 0.25), 0.25);
    const auto& nodes = d.mParticleDuration.mNodes;
    ASSERT_EQ(nodes.size(), 2u);
    // Node 0 has curve 2 and distribution 0, node 1 has curve 0 and distribution 5. Checking the
    // curve of one and the distribution of the other shows that the reader does not swap them.
    EXPECT_EQ(nodes[0].mCurveType, &CurveType::EASE_IN);
    EXPECT_EQ(nodes[1].mDistribution, &CurveType::EASE_IN_OUT_WEAK);
    EXPECT_EQ(nodes[1].mHighValue, 60);
    EXPECT_EQ(nodes[1].mLowValue, 50);
    // 0.75 is exact in a float, so it can be compared without a tolerance.
    EXPECT_EQ(nodes[1].mTime, 0.75);
    EXPECT_TRUE(d.mSystemDuration.mNodes.empty()) << "no defaults are supplied";
    EXPECT_TRUE(d.mAnimationRate.mNodes.empty());
    ASSERT_EQ(d.mParticleFields.size(), 1u);
    EXPECT_EQ(d.mParticleFields[0].mFieldType, &ParticleFieldType::GROUND_CONSTRAINT);
    // Low 0.1 plus half of the span 0.4 gives 0.3.
    EXPECT_DOUBLE_EQ(d.mParticleFields[0].mX.evaluate(0, 0.5), 0.3);
    ASSERT_EQ(d.mSystemFields.size(), 1u);
    EXPECT_EQ(d.mSystemFields[0].mFieldType, &ParticleFieldType::SYSTEM_POSITION);
    EXPECT_EQ(d.mSystemFields[0].mX.evaluate(1, 0), 40);
    EXPECT_EQ(def->mEmitterDefs[1]->mName, "Spark");
    EXPECT_EQ(def->mEmitterDefs[1]->mEmitterType, &ParticleEmitterType::BOX);

    EXPECT_TRUE(readAlone(effectOf({}))->mEmitterDefs.empty());
}

TEST(ByteParticleDescriptor, UnknownNumbers) {
    EmitterBytes shapeless;
    // 5 and, below, 12 are the first numbers past the known emitter types and field kinds. They
    // read as null, while an unknown curve number makes the whole read fail.
    shapeless.type = 5;
    shapeless.withParticleField = true;
    shapeless.particleFieldKind = 12;
    auto def = readAlone(effectOf({shapeless}));
    EXPECT_EQ(def->mEmitterDefs[0]->mEmitterType, nullptr);
    EXPECT_EQ(def->mEmitterDefs[0]->mParticleFields[0].mFieldType, nullptr);

    // 13 is the first number past the known curves. 0xFFFFFFFF would be -1 as a signed number and
    // could then slip under an upper bound. Each is tried as a distribution and then as a curve.
    for (uint32_t curve : {13u, 0xFFFFFFFFu}) {
        EmitterBytes bad;
        bad.tracks = {{20, {{0, curve, 1, 1, 0}}}};
        EXPECT_EQ(errorOf<platform::ArgumentError>([&] { readAlone(effectOf({bad})); }),
                  "Value does not map to a CurveType");
        bad.tracks = {{20, {{curve, 0, 1, 1, 0}}}};
        EXPECT_EQ(errorOf<platform::ArgumentError>([&] { readAlone(effectOf({bad})); }),
                  "Value does not map to a CurveType");
    }
}

TEST(ByteParticleDescriptor, ImagesComeFromTheImageManagerOnEveryRead) {
    hixtest::AppFixture f;
    f.startUp();
    AppBase& app = *f.app;
    // The 8 x 4 bitmap is split into 1 row of 2 cels, which is why the width expected below is 4.
    app.imageManager().addDescriptor(
        "IMAGE_DROPS",
        std::make_shared<ImageDescriptor>([] { return platform::Bitmap(8, 4, true, 0xFF00FF00); },
                                          ImageDescriptor::BitmapAsset{}, 1, 2));
    EmitterBytes named;
    named.image = "IMAGE_DROPS";
    EmitterBytes unnamed;
    ByteParticleDescriptor descriptor(effectOf({named, unnamed}));

    // Two calls on one descriptor have to share neither emitter definitions nor image instances,
    // because drawing leaves its tint in the image instance.
    auto first = descriptor.createData(app);
    auto second = descriptor.createData(app);
    ASSERT_NE(first->mEmitterDefs[0]->mImage, nullptr);
    EXPECT_EQ(first->mEmitterDefs[0]->mImage->width(), 4);
    EXPECT_NE(first->mEmitterDefs[0]->mImage.get(), second->mEmitterDefs[0]->mImage.get());
    EXPECT_NE(first->mEmitterDefs[0].get(), second->mEmitterDefs[0].get());
    EXPECT_EQ(first->mEmitterDefs[1]->mImage, nullptr);

    EmitterBytes missing;
    missing.image = "IMAGE_NOWHERE";
    // The constructor accepts the unknown image name; the error comes out of createData().
    ByteParticleDescriptor broken(effectOf({missing}));
    EXPECT_EQ(errorOf([&] { broken.createData(app); }), "Image 'IMAGE_NOWHERE' is not loaded.");
}

// Damaged and hostile effect files end in an Error, never in a crash or a large allocation; what
// does read runs in the engine without a crash.
TEST(ByteParticleDescriptor, HostileBytes) {
    EmitterBytes e;
    e.image = "IMAGE_ANY";
    e.frames = 4;
    e.tracks = {{0, {{1, 1, 50, 50, 0}}},
                {2, {{1, 1, 500, 500, 0}}},
                {4, {{1, 1, -1, -1, 0}}},
                {14, {{1, 1, 30, 30, 0}}},
                {15, {{1, 1, 90, 40, 0}}}};
    e.withParticleField = true;
    const std::vector<uint8_t> good = effectOf({e, e});

    // Even the longest cut lacks the last byte of the final track count, so each of these prefixes
    // has to fail.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_NE(errorOf([&] { readAlone(part); }), "(no error)") << "cut at " << cut;
    }

    // Counts far beyond the data, at each place a count is read.
    // The emitter count, the first track's node count and the system field count.
    const size_t firstTrack = 4 + 2 + e.name.size() + 2 + e.image.size() + 4 * 3 + 1 + 4 + 4;
    // With the name "Spark" and the image "IMAGE_ANY", firstTrack is 4 + 2 + 5 + 2 + 9 + 12 + 1 +
    // 4 + 4 = 43, where each 2 is the length in front of a string. The last place is the system
    // field count of the second emitter.
    for (size_t at : {size_t{0}, firstTrack, good.size() - 72}) {
        std::vector<uint8_t> bytes = good;
        bytes.resize(std::max(bytes.size(), at + 4));
        // Read high byte first, the count becomes 2147483647: positive, so a check for negative
        // counts alone would let it pass.
        bytes[at] = 0x7F;
        bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0xFF;
        EXPECT_NE(errorOf([&] { readAlone(bytes); }), "(no error)") << "count at " << at;
    }

    auto sheet = std::make_shared<ImageData>(platform::Bitmap(), 2, 2);
    sheet->cels.assign(4, platform::Bitmap(6, 6, true, 0xFFFF0000));
    // Answers to any name, because an overwritten byte may change the image name and the effect
    // should still get as far as drawing. Each call makes a new instance over the one shared
    // sheet.
    auto images = [&](const std::string&) { return std::make_unique<ImageInst>(sheet); };
    platform::Bitmap target(64, 64);
    Graphics2D g(target);
    // The fixed seed repeats the same damage in each run, so a failing round can be found again.
    platform::Random rng(99);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = good;
        int flips = 1 + static_cast<int>(rng.next() * 8);
        for (int i = 0; i < flips; ++i) {
            // Relies on next() staying below 1, which keeps the index inside the file. One place
            // may be hit twice, and a byte may get its old value back.
            bytes[static_cast<size_t>(rng.next() * static_cast<double>(bytes.size()))] =
                static_cast<uint8_t>(rng.next() * 256);
        }
        std::shared_ptr<ParticleDefinition> def;
        try {
            def = ByteParticleDescriptor::read(bytes, images);
        } catch (const platform::Error&) {
            // Refusing the file with an Error is a good outcome. Exceptions of other types are not
            // caught here and fail the test.
            continue;
        }
        ParticleSystem system;
        try {
            system.initFromDef(def);
            for (int tick = 0; tick < 30; ++tick) {
                system.update();
                system.draw(g);
            }
            system.setPosition(100, 100);
        } catch (const platform::Error&) {
        }
        // Reached even after an Error in the middle of the ticks, so the limit has to hold for a
        // system that stopped halfway.
        for (const auto& emitter : system.mEmitterList) {
            EXPECT_LE(emitter->mParticleList.size(), ParticleEmitter::MAX_LIVE_PARTICLES);
        }
    }
}
