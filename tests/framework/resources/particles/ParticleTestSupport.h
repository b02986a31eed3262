#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/Random.h"

#include "framework/resources/particles/FloatParameterTrack.h"
#include "framework/resources/particles/ParticleDefinition.h"
#include "framework/resources/particles/ParticleEmitterDefinition.h"
#include "framework/resources/particles/ParticleSystem.h"

namespace framework::test {

struct Key {
    double time;
    double value;
};

// Keys of one value each, joined by the given time curve.
inline FloatParameterTrack keys(std::initializer_list<Key> list, const CurveType& curve = CurveType::LINEAR) {
    FloatParameterTrack track;
    for (const Key& k : list) {
        FloatParameterTrackNode node;
        node.mTime = k.time;
        node.mLowValue = k.value;
        node.mHighValue = k.value;
        node.mCurveType = &curve;
        track.mNodes.push_back(node);
    }
    return track;
}

// One key that counts as set.
inline FloatParameterTrack constant(double value) {
    return keys({{0, value}});
}

// A range picked uniformly.
inline FloatParameterTrack range(double low, double high) {
    FloatParameterTrack track = constant(low);
    track.mNodes[0].mHighValue = high;
    track.mNodes[0].mDistribution = &CurveType::LINEAR;
    return track;
}

// An emitter that spawns nothing by itself, shows its particles in full and lives `duration`
// updates; each test adds what it is about.
inline std::unique_ptr<ParticleEmitterDefinition> emitterDef(double duration = 100) {
    auto def = std::make_unique<ParticleEmitterDefinition>();
    def->mSystemDuration = constant(duration);
    def->mParticleDuration = constant(duration);
    def->mSpawnMaxActive = constant(-1);
    for (FloatParameterTrack* t :
         {&def->mSystemAlpha, &def->mSystemBrightness, &def->mParticleAlpha, &def->mParticleBrightness}) {
        t->setDefault(1);
    }
    return def;
}

inline std::shared_ptr<ParticleDefinition> definitionOf(std::unique_ptr<ParticleEmitterDefinition> emitter) {
    auto def = std::make_shared<ParticleDefinition>();
    def->mEmitterDefs.push_back(std::move(emitter));
    return def;
}

// A system of one emitter, on a freshly seeded effects stream.
inline std::unique_ptr<ParticleSystem> systemOf(std::unique_ptr<ParticleEmitterDefinition> emitter,
                                                uint64_t seed = 7) {
    platform::seedRandom(seed);
    auto system = std::make_unique<ParticleSystem>();
    system->initFromDef(definitionOf(std::move(emitter)));
    return system;
}

} // namespace framework::test
