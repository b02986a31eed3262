// The binary effect (particle) reader, its image ids kept and no image made.
#include "framework/resources/particles/ByteParticleDescriptor.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError(
        [&] { framework::ByteParticleDescriptor::read(hixfuzz::bytesOf(data, size), {}); });
}
