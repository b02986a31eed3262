#pragma once

#include <memory>
#include <vector>

#include "framework/resources/ResourceObject.h"
#include "framework/resources/particles/ParticleEmitterDefinition.h"

namespace framework {

// One particle effect: its emitter definitions in file order. Read once per effect id and shared
// by every system of the effect; nothing changes it but the frame and colour of its images.
class ParticleDefinition : public ResourceObject {
public:
    std::vector<std::unique_ptr<ParticleEmitterDefinition>> mEmitterDefs;
};

} // namespace framework
