#include "platform/Png.h"

#include <climits>
#include <cstring>

#include "platform/Error.h"

// The encoder that writes screenshots and built pictures is the single-header one on every
// backend. Pictures are decoded with libspng where the build has it; the web build has no
// libspng, so it decodes with the single-header decoder, only after the same size check and a
// guard against the chunk layout that decoder mishandles.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#ifdef HIX_PNG_SPNG
#include <memory>
#include <spng.h>
#endif

namespace platform {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t readBigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// A picture the bitmap could not hold is refused from its header, before anything is decoded,
// so a small forged file cannot make the decoder produce gigabytes.
void checkDeclaredSize(uint32_t width, uint32_t height, const std::string& label) {
    if (width == 0 || height == 0 || width > static_cast<uint32_t>(Bitmap::kMaxSide) ||
        height > static_cast<uint32_t>(Bitmap::kMaxSide) ||
        static_cast<int64_t>(width) * height > Bitmap::kMaxPixels) {
        throw Error(label + ": picture size " + std::to_string(width) + " x " + std::to_string(height) +
                    " is out of range (at most " + std::to_string(Bitmap::kMaxSide) + " a side and " +
                    std::to_string(Bitmap::kMaxPixels) + " pixels)");
    }
}

// The declared size of a PNG, from its header chunk, which must come first.
void checkHeader(std::span<const uint8_t> bytes, const std::string& label) {
    if (bytes.size() < 8 + 8 + 13 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0 || readBigEndian(bytes.data() + 8) != 13) {
        throw Error(label + ": cannot decode picture (not a PNG file)");
    }
    checkDeclaredSize(readBigEndian(bytes.data() + 16), readBigEndian(bytes.data() + 20), label);
}

uint32_t packArgb(const uint8_t* rgba) {
    return static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[0]) << 16 |
           static_cast<uint32_t>(rgba[1]) << 8 | rgba[2];
}

#ifdef HIX_PNG_SPNG

Bitmap decodeWithSpng(std::span<const uint8_t> bytes, const std::string& label) {
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
    if (!ctx) {
        throw Error(label + ": cannot decode picture (out of memory)");
    }
    auto check = [&label](int err) {
        if (err != 0) {
            throw Error(label + ": cannot decode picture (" + spng_strerror(err) + ")");
        }
    };
    check(spng_set_image_limits(ctx.get(), Bitmap::kMaxSide, Bitmap::kMaxSide));
    // No chunk of a picture of ours comes near this; text and other side chunks are capped too.
    constexpr size_t kChunkLimit = size_t{1} << 26;
    check(spng_set_chunk_limits(ctx.get(), kChunkLimit, kChunkLimit));
    check(spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()));
    spng_ihdr ihdr{};
    check(spng_get_ihdr(ctx.get(), &ihdr));
    checkDeclaredSize(ihdr.width, ihdr.height, label);
    size_t size = 0;
    check(spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size));
    // Left uninitialised: a damaged file is refused before most of the pages are touched.
    auto rgba = std::make_unique_for_overwrite<uint8_t[]>(size);
    check(spng_decode_image(ctx.get(), rgba.get(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    int w = static_cast<int>(ihdr.width);
    int h = static_cast<int>(ihdr.height);
    std::vector<uint32_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < argb.size(); ++i) {
        argb[i] = packArgb(rgba.get() + i * 4);
    }
    return Bitmap::fromStraightArgb(w, h, argb.data(), true);
}

#endif

// The single-header decoder copies from a null buffer when the first image-data chunk is empty,
// and grows its image-data buffer to what a chunk's length declares before reading it, so a small
// file could make it ask for gigabytes. Such files are refused before they are handed over: every
// chunk up to the end chunk must lie within the file, and the first image-data chunk must hold
// something.
void checkChunks(std::span<const uint8_t> bytes, const std::string& label) {
    bool imageData = false;
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        uint32_t length = readBigEndian(bytes.data() + at);
        const uint8_t* type = bytes.data() + at + 4;
        if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4) {
            throw Error(label + ": cannot decode picture (chunk runs past the end)");
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (length == 0 && !imageData) {
                throw Error(label + ": cannot decode picture (empty first image-data chunk)");
            }
            imageData = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + static_cast<size_t>(length);
    }
    if (!imageData) {
        throw Error(label + ": cannot decode picture (no image data)");
    }
}

Bitmap decodeWithStb(std::span<const uint8_t> bytes, const std::string& label) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        throw Error(label + ": picture data too large");
    }
    checkChunks(bytes, label);
    int w = 0;
    int h = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        throw Error(label + ": cannot decode picture (" + stbi_failure_reason() + ")");
    }
    std::vector<uint32_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < argb.size(); ++i) {
        argb[i] = packArgb(pixels + i * 4);
    }
    stbi_image_free(pixels);
    return Bitmap::fromStraightArgb(w, h, argb.data(), true);
}

} // namespace

Bitmap decodePng(std::span<const uint8_t> bytes, const std::string& label) {
    checkHeader(bytes, label);
#ifdef HIX_PNG_SPNG
    return decodeWithSpng(bytes, label);
#else
    return decodeWithStb(bytes, label);
#endif
}

Bitmap decodePngPortable(std::span<const uint8_t> bytes, const std::string& label) {
    checkHeader(bytes, label);
    return decodeWithStb(bytes, label);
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
