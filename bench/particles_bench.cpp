// Thirty particle effects of forty live particles each, as a busy lawn shows them: the update of
// every system, their drawing into a 540 x 405 frame, and both together, per frame.

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Random.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/particles/ParticleSystem.h"

namespace {

using framework::CurveType;
using framework::FloatParameterTrack;
using framework::ParticleEmitterDefinition;

// Builds one emitter definition in fountain() and lets a Lawn run thirty systems from it, all
// sharing that definition. The Lawn constructor seeds the random numbers and advances the systems
// 200 times, so the measured loops start from a settled scene and not from empty systems. The
// three benchmarks call update(), draw() or both on a Lawn of their own, built outside the timed
// loop, and report() then adds the number of live particles to the results.
constexpr int kEffects = 30;
constexpr int kParticles = 40;

// Turns (time, value) pairs into nodes in the order given, each ranging from value to value +
// spread: track({{0, 60}}, 40) makes one node from 60 to 100, and a spread of 0 leaves both ends
// equal.
FloatParameterTrack track(std::initializer_list<std::pair<double, double>> keys, double spread = 0) {
    FloatParameterTrack t;
    for (auto [time, value] : keys) {
        framework::FloatParameterTrackNode node;
        node.mTime = time;
        node.mLowValue = value;
        node.mHighValue = value + spread;
        node.mCurveType = &CurveType::EASE_OUT;
        node.mDistribution = &CurveType::LINEAR;
        t.mNodes.push_back(node);
    }
    return t;
}

// A looping fountain that keeps exactly forty particles alive: tinted, fading, spinning, scaled
// and pulled down by an acceleration field, drawn from a sheet of four 16 x 16 cels.
std::shared_ptr<framework::ParticleDefinition> fountain() {
    auto def = std::make_unique<ParticleEmitterDefinition>();
    auto sheet = std::make_shared<framework::ImageData>(platform::Bitmap(), 1, 4);
    sheet->cels.assign(4, platform::Bitmap(16, 16, true, 0xC0FFD040));
    def->mImage = std::make_unique<framework::ImageInst>(sheet);
    def->mImageFrames = 4;
    def->mEmitterType = &framework::ParticleEmitterType::CIRCLE;
    def->mParticleFlags.setFlags(framework::ParticleFlags::SYSTEM_LOOPS |
                                 framework::ParticleFlags::RANDOM_LAUNCH_SPIN);
    def->mSystemDuration = track({{0, 200}});
    def->mSpawnMinActive = track({{0, kParticles}});
    def->mSpawnMaxActive = track({{0, kParticles}});
    def->mParticleDuration = track({{0, 60}}, 40);
    def->mEmitterRadius = track({{0, 2}}, 4);
    def->mLaunchSpeed = track({{0, 80}}, 60);
    def->mLaunchAngle = track({{0, 2.6}}, 1.1);
    for (FloatParameterTrack* t : {&def->mSystemRed, &def->mSystemGreen, &def->mSystemBlue,
                                   &def->mSystemAlpha, &def->mSystemBrightness, &def->mParticleRed,
                                   &def->mParticleGreen, &def->mParticleBlue, &def->mParticleBrightness}) {
        // mParticleRed is in this list too, but its assignment below replaces the default set
        // here.
        t->setDefault(1);
    }
    def->mParticleRed = track({{0, 0.8}}, 0.2);
    // Alpha holds at 1 up to key 0.7, then falls to 0 at key 1, so the fade takes only the last
    // part of the track.
    def->mParticleAlpha = track({{0, 1}, {0.7, 1}, {1, 0}});
    def->mParticleScale = track({{0, 0.5}, {1, 1.2}}, 0.2);
    def->mParticleSpinSpeed = track({{0, -4}}, 8);
    framework::ParticleField gravity;
    gravity.mFieldType = &framework::ParticleFieldType::ACCELERATION;
    gravity.mY = track({{0, 6}});
    def->mParticleFields.push_back(std::move(gravity));
    auto effect = std::make_shared<framework::ParticleDefinition>();
    // Ownership of the emitter definition passes on here and def is null afterwards, so its tracks
    // and fields must all be set above.
    effect->mEmitterDefs.push_back(std::move(def));
    return effect;
}

struct Lawn {
    Lawn() {
        platform::seedRandom(11);
        auto effect = fountain();
        for (int i = 0; i < kEffects; ++i) {
            auto system = std::make_unique<framework::ParticleSystem>();
            system->initFromDef(effect);
            // Ten systems to a row, three rows: i = 23 gives x = 40 + 3 * 50 = 190 and y = 100 + 2
            // * 110 = 320.
            system->setPosition(40 + (i % 10) * 50, 100 + (i / 10) * 110);
            systems.push_back(std::move(system));
        }
        // Settle into the steady state: every particle of a full life under way.
        for (int tick = 0; tick < 200; ++tick) {
            update();
        }
    }
    void update() {
        for (auto& s : systems) {
            s->update();
        }
    }
    // The frame is not cleared between calls, so the effects blend over the picture left by the
    // previous one and the time holds no background fill.
    void draw() {
        g.reset();
        for (auto& s : systems) {
            s->draw(g);
        }
    }
    std::vector<std::unique_ptr<framework::ParticleSystem>> systems;
    platform::Bitmap frame{540, 405, false, 0xFF406020};
    // Bound to frame, which must therefore be declared before it.
    framework::Graphics2D g{frame};
};

void report(benchmark::State& state, Lawn& lawn) {
    size_t live = 0;
    for (auto& s : lawn.systems) {
        // Index 0 is enough because fountain() gives the definition a single emitter.
        live += s->mEmitterList[0]->mParticleList.size();
    }
    state.counters["particles"] = static_cast<double>(live);
}

void BM_ParticlesUpdate(benchmark::State& state) {
    Lawn lawn;
    for (auto _ : state) {
        lawn.update();
    }
    report(state, lawn);
}

// Without an update in the loop, each iteration draws the same settled particles.
void BM_ParticlesDraw(benchmark::State& state) {
    Lawn lawn;
    for (auto _ : state) {
        lawn.draw();
        benchmark::DoNotOptimize(lawn.frame.pixels());
    }
    report(state, lawn);
}

void BM_ParticlesFrame(benchmark::State& state) {
    Lawn lawn;
    for (auto _ : state) {
        lawn.update();
        lawn.draw();
        benchmark::DoNotOptimize(lawn.frame.pixels());
    }
    report(state, lawn);
}

BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
