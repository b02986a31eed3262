/*
 * Encodes a coverage as a one-channel PNG in memory; an empty coverage or a failed encoding throws
 * std::runtime_error with the size.
 */
#include "hixfont/GreyPng.h"

#include <stdexcept>

// A private copy of the encoder: the platform's PNG writer makes colour pictures only.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace hixfont {

std::vector<uint8_t> encodeGreyPng(const Coverage& coverage) {
    std::vector<uint8_t> out;
    // The encoder delivers the file in pieces. The lambda captures nothing, so that it converts to
    // the plain function pointer stb expects, and reaches the vector through the context pointer.
    auto sink = [](void* context, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(context);
        auto* d = static_cast<uint8_t*>(data);
        o->insert(o->end(), d, d + size);
    };
    // With one byte per pixel the row stride equals the width.
    if (coverage.empty() || !stbi_write_png_to_func(sink, &out, coverage.width(), coverage.height(), 1,
                                                    coverage.values().data(), coverage.width())) {
        throw std::runtime_error("cannot encode a grey picture of " + std::to_string(coverage.width()) +
                                 " x " + std::to_string(coverage.height()) + " pixels");
    }
    return out;
}

} // namespace hixfont
