#pragma once

#include <array>
#include <vector>

#include "platform/Geometry.h"

namespace framework {

class ParticleEmitter;

// One live particle of an emitter. Durations and ages count 10 ms updates.
struct Particle {
    static constexpr int TRACK_PARTICLE_RED = 0;
    static constexpr int TRACK_PARTICLE_GREEN = 1;
    static constexpr int TRACK_PARTICLE_BLUE = 2;
    static constexpr int TRACK_PARTICLE_ALPHA = 3;
    static constexpr int TRACK_PARTICLE_BRIGHTNESS = 4;
    static constexpr int TRACK_PARTICLE_SPIN_SPEED = 5;
    static constexpr int TRACK_PARTICLE_SPIN_ANGLE = 6;
    static constexpr int TRACK_PARTICLE_SCALE = 7;
    static constexpr int TRACK_PARTICLE_STRETCH = 8;
    static constexpr int TRACK_PARTICLE_COLLISION_REFLECT = 9;
    static constexpr int TRACK_PARTICLE_COLLISION_SPIN = 10;
    static constexpr int TRACK_PARTICLE_CLIP_TOP = 11;
    static constexpr int TRACK_PARTICLE_CLIP_BOTTOM = 12;
    static constexpr int TRACK_PARTICLE_CLIP_LEFT = 13;
    static constexpr int TRACK_PARTICLE_CLIP_RIGHT = 14;
    static constexpr int TRACK_PARTICLE_ANIMATION_RATE = 15;
    static constexpr int NUM_PARTICLE_TRACKS = 16;

    ParticleEmitter* mParticleEmitter = nullptr;
    double mParticleDuration = 1;
    double mParticleAge = 0;
    double mParticleTimeValue = -1;
    double mParticleLastTimeValue = -1;
    platform::Point mPosition;
    // Pixels per update.
    platform::Point mVelocity;
    // What a shake field currently adds to the position.
    platform::Point mOffset;
    double mSpinPosition = 0;
    // Radians per update, from ground collisions.
    double mSpinVelocity = 0;
    int mImageFrame = 0;
    std::array<double, NUM_PARTICLE_TRACKS> mParticleInterp{};
    // The picks of each particle field's x and y tracks.
    std::vector<std::array<double, 2>> mParticleFieldInterp;
};

} // namespace framework
