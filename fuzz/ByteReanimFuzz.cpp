// The binary animation reader, its images left unresolved.
#include "framework/resources/reanimator/ByteReanimDescriptor.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        framework::ByteReanimDescriptor(hixfuzz::copyOf(data, size)).parse([](const std::string&) {
            return std::shared_ptr<framework::ImageInst>();
        });
    });
}
