/*
 * Lists an emitter definition's parameter tracks as pairs of a name and a pointer to member, so
 * that code can walk through them in file order or find one by name instead of spelling out each
 * field. An entry holds no track data; it is applied to a definition, as in def.*entry.track.
 */
#include "framework/resources/particles/ParticleEmitterDefinition.h"

namespace framework {

using D = ParticleEmitterDefinition;

// The order is part of the file format, so moving an entry would pair a track's data with the
// wrong field. Positions here are not the pick slots of Particle or ParticleEmitter: spin angle
// comes before spin speed here but after it in Particle. The size is fixed at 38: an extra entry
// does not compile, while a missing one would leave an empty name and a null member pointer at the
// end.
const std::array<D::Track, 38> D::TRACKS = {{
    {.name = "SystemDuration", .track = &D::mSystemDuration},
    {.name = "CrossFadeDuration", .track = &D::mCrossFadeDuration},
    {.name = "SpawnRate", .track = &D::mSpawnRate},
    {.name = "SpawnMinActive", .track = &D::mSpawnMinActive},
    {.name = "SpawnMaxActive", .track = &D::mSpawnMaxActive},
    {.name = "SpawnMaxLaunched", .track = &D::mSpawnMaxLaunched},
    {.name = "EmitterRadius", .track = &D::mEmitterRadius},
    {.name = "EmitterOffsetX", .track = &D::mEmitterOffsetX},
    {.name = "EmitterOffsetY", .track = &D::mEmitterOffsetY},
    {.name = "EmitterBoxX", .track = &D::mEmitterBoxX},
    {.name = "EmitterBoxY", .track = &D::mEmitterBoxY},
    {.name = "EmitterSkewX", .track = &D::mEmitterSkewX},
    {.name = "EmitterSkewY", .track = &D::mEmitterSkewY},
    {.name = "EmitterPath", .track = &D::mEmitterPath},
    {.name = "ParticleDuration", .track = &D::mParticleDuration},
    {.name = "LaunchSpeed", .track = &D::mLaunchSpeed},
    {.name = "LaunchAngle", .track = &D::mLaunchAngle},
    {.name = "SystemRed", .track = &D::mSystemRed},
    {.name = "SystemGreen", .track = &D::mSystemGreen},
    {.name = "SystemBlue", .track = &D::mSystemBlue},
    {.name = "SystemAlpha", .track = &D::mSystemAlpha},
    {.name = "SystemBrightness", .track = &D::mSystemBrightness},
    {.name = "ParticleRed", .track = &D::mParticleRed},
    {.name = "ParticleGreen", .track = &D::mParticleGreen},
    {.name = "ParticleBlue", .track = &D::mParticleBlue},
    {.name = "ParticleAlpha", .track = &D::mParticleAlpha},
    {.name = "ParticleBrightness", .track = &D::mParticleBrightness},
    {.name = "ParticleSpinAngle", .track = &D::mParticleSpinAngle},
    {.name = "ParticleSpinSpeed", .track = &D::mParticleSpinSpeed},
    {.name = "ParticleScale", .track = &D::mParticleScale},
    {.name = "ParticleStretch", .track = &D::mParticleStretch},
    {.name = "CollisionReflect", .track = &D::mCollisionReflect},
    {.name = "CollisionSpin", .track = &D::mCollisionSpin},
    {.name = "ClipTop", .track = &D::mClipTop},
    {.name = "ClipBottom", .track = &D::mClipBottom},
    {.name = "ClipLeft", .track = &D::mClipLeft},
    {.name = "ClipRight", .track = &D::mClipRight},
    {.name = "AnimationRate", .track = &D::mAnimationRate},
}};

} // namespace framework
