#include "platform/Png.h"

#include <climits>

#include "platform/Error.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

// Pictures larger than this are refused before decoding, so a forged header cannot ask for
// gigabytes.
constexpr int kMaxSide = 16384;

} // namespace

Bitmap decodePng(std::span<const uint8_t> bytes, const std::string& label) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        throw Error(label + ": picture data too large");
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
        throw Error(label + ": cannot decode picture (" + stbi_failure_reason() + ")");
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        throw Error(label + ": picture size " + std::to_string(w) + " x " + std::to_string(h) +
                    " is out of range");
    }
    stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!pixels) {
        throw Error(label + ": cannot decode picture (" + stbi_failure_reason() + ")");
    }
    std::vector<uint32_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < argb.size(); ++i) {
        const stbi_uc* p = pixels + i * 4;
        argb[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                  static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    stbi_image_free(pixels);
    return Bitmap::fromStraightArgb(w, h, argb.data(), true);
}

std::vector<uint8_t> encodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) {
        throw Error("Cannot encode an empty picture");
    }
    std::vector<uint32_t> argb = bitmap.toStraightArgb();
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        uint32_t c = argb[i];
        rgba[i * 4 + 0] = static_cast<uint8_t>(c >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(c >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(c);
        rgba[i * 4 + 3] = static_cast<uint8_t>(c >> 24);
    }
    std::vector<uint8_t> out;
    auto sink = [](void* context, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(context);
        auto* d = static_cast<uint8_t*>(data);
        o->insert(o->end(), d, d + size);
    };
    if (!stbi_write_png_to_func(sink, &out, bitmap.width(), bitmap.height(), 4, rgba.data(),
                                bitmap.width() * 4)) {
        throw Error("Cannot encode picture as PNG");
    }
    return out;
}

} // namespace platform
