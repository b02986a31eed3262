#include "framework/resources/particles/ParticleEmitterDefinition.h"

namespace framework {

using D = ParticleEmitterDefinition;

const std::array<D::Track, 38> D::TRACKS = {{
    {"SystemDuration", &D::mSystemDuration},
    {"CrossFadeDuration", &D::mCrossFadeDuration},
    {"SpawnRate", &D::mSpawnRate},
    {"SpawnMinActive", &D::mSpawnMinActive},
    {"SpawnMaxActive", &D::mSpawnMaxActive},
    {"SpawnMaxLaunched", &D::mSpawnMaxLaunched},
    {"EmitterRadius", &D::mEmitterRadius},
    {"EmitterOffsetX", &D::mEmitterOffsetX},
    {"EmitterOffsetY", &D::mEmitterOffsetY},
    {"EmitterBoxX", &D::mEmitterBoxX},
    {"EmitterBoxY", &D::mEmitterBoxY},
    {"EmitterSkewX", &D::mEmitterSkewX},
    {"EmitterSkewY", &D::mEmitterSkewY},
    {"EmitterPath", &D::mEmitterPath},
    {"ParticleDuration", &D::mParticleDuration},
    {"LaunchSpeed", &D::mLaunchSpeed},
    {"LaunchAngle", &D::mLaunchAngle},
    {"SystemRed", &D::mSystemRed},
    {"SystemGreen", &D::mSystemGreen},
    {"SystemBlue", &D::mSystemBlue},
    {"SystemAlpha", &D::mSystemAlpha},
    {"SystemBrightness", &D::mSystemBrightness},
    {"ParticleRed", &D::mParticleRed},
    {"ParticleGreen", &D::mParticleGreen},
    {"ParticleBlue", &D::mParticleBlue},
    {"ParticleAlpha", &D::mParticleAlpha},
    {"ParticleBrightness", &D::mParticleBrightness},
    {"ParticleSpinAngle", &D::mParticleSpinAngle},
    {"ParticleSpinSpeed", &D::mParticleSpinSpeed},
    {"ParticleScale", &D::mParticleScale},
    {"ParticleStretch", &D::mParticleStretch},
    {"CollisionReflect", &D::mCollisionReflect},
    {"CollisionSpin", &D::mCollisionSpin},
    {"ClipTop", &D::mClipTop},
    {"ClipBottom", &D::mClipBottom},
    {"ClipLeft", &D::mClipLeft},
    {"ClipRight", &D::mClipRight},
    {"AnimationRate", &D::mAnimationRate},
}};

} // namespace framework
