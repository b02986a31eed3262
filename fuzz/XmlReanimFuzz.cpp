// The XML animation reader, its images left unresolved.
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        framework::XMLReanimDescriptor(hixfuzz::copyOf(data, size)).parse([](const std::string&) {
            return std::shared_ptr<framework::ImageInst>();
        });
    });
}
