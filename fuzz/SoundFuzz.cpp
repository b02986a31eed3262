// The sound decoder (WAV and Ogg Vorbis) over any bytes, as a damaged package entry would hand
// them over.
#include "platform/AudioDecode.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        platform::Pcm pcm = platform::decodeSound(hixfuzz::bytesOf(data, size), "fuzz.ogg");
        if (pcm.channels < 1 || pcm.sampleRate < 1 ||
            pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
            __builtin_trap();
        }
        if (!pcm.samples.empty()) {
            volatile int16_t last = pcm.samples.back();
            (void)last;
        }
    });
}
