#include <climits>

#include "platform/AudioDecode.h"
#include "platform/Error.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace platform {

Pcm decodeVorbis(std::span<const uint8_t> bytes, const std::string& label) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        throw Error("Sound " + label + ": too large");
    }
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    if (frames < 0 || !output) {
        throw Error("Sound " + label + ": damaged Ogg Vorbis data");
    }
    Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = channels;
    pcm.samples.assign(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    free(output);
    return pcm;
}

} // namespace platform
