// The binary font reader and the layout built from what it read.
#include "framework/resources/fonts/ByteFontDescriptor.h"
#include "framework/resources/fonts/ByteFontFormat.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        framework::ByteFontFile file = framework::readByteFontFile(hixfuzz::bytesOf(data, size));
        framework::ByteFontDescriptor::layoutOf(file);
    });
}
