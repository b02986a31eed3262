// The picture decoder over any bytes, as a damaged package entry would hand them over.
#include "platform/Png.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        platform::Bitmap picture = platform::decodePng(hixfuzz::bytesOf(data, size), "fuzz.png");
        // A decoded picture must be whole: read its last pixel.
        picture.getPixel32(picture.width() - 1, picture.height() - 1);
    });
}
