#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <numbers>
#include <vector>

#include "platform/Geometry.h"

#include "framework/graphics/Color.h"
#include "framework/resources/particles/Particle.h"
#include "framework/resources/particles/ParticleRenderParams.h"

namespace framework {

class FloatParameterTrack;
class Graphics2D;
struct ParticleField;
class ParticleEmitterDefinition;
class ParticleSystem;

// One running emitter of a system: its age over its life, its centre, and the particles it has
// spawned, moved by its fields and drawn as cels of its image. Every update is 10 ms.
class ParticleEmitter {
    // The emitter's track slots: each holds the pick with which one track is read.
    static constexpr int TRACK_SPAWN_RATE = 0;
    static constexpr int TRACK_SPAWN_MIN_ACTIVE = 1;
    static constexpr int TRACK_SPAWN_MAX_ACTIVE = 2;
    static constexpr int TRACK_SPAWN_MAX_LAUNCHED = 3;
    static constexpr int TRACK_EMITTER_PATH = 4;
    static constexpr int TRACK_SYSTEM_RED = 5;
    static constexpr int TRACK_SYSTEM_GREEN = 6;
    static constexpr int TRACK_SYSTEM_BLUE = 7;
    static constexpr int TRACK_SYSTEM_ALPHA = 8;
    static constexpr int TRACK_SYSTEM_BRIGHTNESS = 9;
    static constexpr int NUM_SYSTEM_TRACKS = 10;

public:
    // Its particles point back at it, so it stays where it was made.
    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    static constexpr double SECONDS_PER_UPDATE = 0.01;
    static constexpr double CIRCLE_FULL = 2 * std::numbers::pi;
    // A ceiling on live particles that no effect of ours comes near; it keeps an effect whose
    // numbers run wild (a spawn rate of millions, no upper bound) from exhausting memory.
    static constexpr size_t MAX_LIVE_PARTICLES = 4096;

    // Keeps the definition (which the system keeps alive) and runs the first update, the centre
    // at (0, 0).
    void initFromDef(ParticleEmitterDefinition* emitterDef, ParticleSystem* system);
    void update();
    // Moves the centre; live particles move along unless the definition has PARTICLES_DONT_FOLLOW.
    void setPosition(double x, double y);
    void deleteAll();
    // The particles newest first, so older ones lie on top.
    void draw(Graphics2D& g);

    ParticleEmitterDefinition* mEmitterDef = nullptr;
    ParticleSystem* mParticleSystem = nullptr;
    double mSystemAge = -1;
    double mSystemDuration = 1;
    double mSystemTimeValue = -1;
    double mSystemLastTimeValue = -1;
    std::array<double, NUM_SYSTEM_TRACKS> mTrackInterp{};
    std::vector<std::array<double, 2>> mSystemFieldInterp;
    platform::Point mSystemCenter;
    // Newest first.
    std::deque<Particle> mParticleList;
    double mSpawnAccum = 0;
    double mParticlesSpawned = 0;
    bool mDead = false;
    // Multiplied into the tint of every particle; opaque white changes nothing.
    Color mColorOverride = Color::ARGB(1, 1, 1, 1);

private:
    // A track at the emitter's time with the pick of one of its slots.
    double systemTrack(const FloatParameterTrack& track, int slot) const;
    // A track at the emitter's time with a pick drawn for this read alone.
    double freshTrack(const FloatParameterTrack& track) const;

    void updateSystemField(const ParticleField& field, double time, size_t index);
    void updateSpawning();
    Particle& spawnParticle(int index, int spawnCount);
    bool updateParticle(Particle& particle);
    void updateParticleField(Particle& particle, const ParticleField& field, double time, size_t index);
    void deleteParticle(size_t index);
    static double clamp(double value, double min, double max);

    void drawParticle(Graphics2D& g, const Particle& particle);
    bool getRenderParams(const Particle& particle, ParticleRenderParams& params) const;
    void renderParticle(Graphics2D& g, const Particle& particle, const ParticleRenderParams& params);
};

} // namespace framework
