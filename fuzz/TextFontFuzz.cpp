// The text font description: its command language and the layout it builds.
#include "framework/resources/fonts/TXTFontDescriptor.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError(
        [&] { framework::TXTFontDescriptor(hixfuzz::textOf(data, size), {}).readDescription(); });
}
