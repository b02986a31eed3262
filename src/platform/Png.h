#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

// Decodes a PNG into a transparent bitmap; throws an Error with the reason, prefixed by the
// label, when the bytes are not a PNG or damaged, or when the size its header declares exceeds
// what a Bitmap may hold (checked before anything is decoded).
Bitmap decodePng(std::span<const uint8_t> bytes, const std::string& label = "image");
// The decoder of builds without libspng (the web build's decodePng): the single-header decoder
// behind the same header check and a guard against an empty first image-data chunk, which it
// would copy from a null pointer. Every build has it, so its guards are tested natively.
Bitmap decodePngPortable(std::span<const uint8_t> bytes, const std::string& label = "image");

// Encodes a bitmap as a PNG with straight alpha.
std::vector<uint8_t> encodePng(const Bitmap& bitmap);

} // namespace platform
