#pragma once

#include <cstdint>
#include <vector>

#include "framework/resources/particles/ParticleDefinition.h"

namespace hixfx {

// The bytes of a definition in the binary particle format, as ByteParticleDescriptor reads them.
// Every emitter needs a shape and every field a kind; a name or image id longer than 65535 bytes
// throws.
std::vector<uint8_t> writeEffect(const framework::ParticleDefinition& definition);

} // namespace hixfx
