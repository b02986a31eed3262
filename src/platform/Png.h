#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

// Decodes a PNG (or any format the decoder knows) into a transparent bitmap; throws an Error
// with the decoder's reason, prefixed by the label, when the bytes are not a picture.
Bitmap decodePng(std::span<const uint8_t> bytes, const std::string& label = "image");

// Encodes a bitmap as a PNG with straight alpha.
std::vector<uint8_t> encodePng(const Bitmap& bitmap);

} // namespace platform
