#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/images/ImageInst.h"
#include "framework/resources/particles/FloatParameterTrack.h"
#include "framework/resources/particles/ParticleEmitterType.h"
#include "framework/resources/particles/ParticleField.h"
#include "framework/resources/particles/ParticleFlags.h"

namespace framework {

// One emitter of an effect: its image cell, flags, shape, 38 parameter tracks and its fields.
class ParticleEmitterDefinition {
public:
    std::string mName;
    std::string mImageID;
    // Made from mImageID while the definition is read and shared by every system of the effect;
    // each particle's draw sets its frame and colour. Without one the emitter draws nothing.
    std::unique_ptr<ImageInst> mImage;
    int32_t mImageCol = 0;
    int32_t mImageRow = 0;
    int32_t mImageFrames = 1;
    bool mAnimated = false;
    ParticleFlags mParticleFlags;
    // Null when the file's number maps to no shape.
    const ParticleEmitterType* mEmitterType = &ParticleEmitterType::BOX;

    FloatParameterTrack mSystemDuration;
    FloatParameterTrack mCrossFadeDuration;
    FloatParameterTrack mSpawnRate;
    FloatParameterTrack mSpawnMinActive;
    FloatParameterTrack mSpawnMaxActive;
    FloatParameterTrack mSpawnMaxLaunched;
    FloatParameterTrack mEmitterRadius;
    FloatParameterTrack mEmitterOffsetX;
    FloatParameterTrack mEmitterOffsetY;
    FloatParameterTrack mEmitterBoxX;
    FloatParameterTrack mEmitterBoxY;
    FloatParameterTrack mEmitterSkewX;
    FloatParameterTrack mEmitterSkewY;
    FloatParameterTrack mEmitterPath;
    FloatParameterTrack mParticleDuration;
    FloatParameterTrack mLaunchSpeed;
    FloatParameterTrack mLaunchAngle;
    FloatParameterTrack mSystemRed;
    FloatParameterTrack mSystemGreen;
    FloatParameterTrack mSystemBlue;
    FloatParameterTrack mSystemAlpha;
    FloatParameterTrack mSystemBrightness;
    FloatParameterTrack mParticleRed;
    FloatParameterTrack mParticleGreen;
    FloatParameterTrack mParticleBlue;
    FloatParameterTrack mParticleAlpha;
    FloatParameterTrack mParticleBrightness;
    FloatParameterTrack mParticleSpinAngle;
    FloatParameterTrack mParticleSpinSpeed;
    FloatParameterTrack mParticleScale;
    FloatParameterTrack mParticleStretch;
    FloatParameterTrack mCollisionReflect;
    FloatParameterTrack mCollisionSpin;
    FloatParameterTrack mClipTop;
    FloatParameterTrack mClipBottom;
    FloatParameterTrack mClipLeft;
    FloatParameterTrack mClipRight;
    FloatParameterTrack mAnimationRate;

    std::vector<ParticleField> mParticleFields;
    std::vector<ParticleField> mSystemFields;

    struct Track {
        // The field's name without its prefix, as effect sources write it.
        std::string_view name;
        FloatParameterTrack ParticleEmitterDefinition::*track;
    };
    // The 38 tracks in the order of the effect file.
    static const std::array<Track, 38> TRACKS;
};

} // namespace framework
