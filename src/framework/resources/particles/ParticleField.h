#pragma once

#include "framework/resources/particles/FloatParameterTrack.h"
#include "framework/resources/particles/ParticleFieldType.h"

namespace framework {

// A force field: its kind and the tracks of its two coordinates, on the particle's life axis for
// a particle field and on the emitter's for a system field.
struct ParticleField {
    // Null when the file's number maps to no kind.
    const ParticleFieldType* mFieldType = nullptr;
    FloatParameterTrack mX;
    FloatParameterTrack mY;
};

} // namespace framework
