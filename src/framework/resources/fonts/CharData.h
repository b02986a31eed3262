#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/Geometry.h"

#include "framework/resources/images/ImageInst.h"

namespace framework {

// One glyph of one font layer.
class CharData {
public:
    // Set when the glyph is made on request; the byte reader leaves it at -1.
    int32_t mCharCode = -1;
    // The glyph's rectangle in the layer's atlas.
    platform::Rectangle mImageRect;
    // x shifts the glyph image right of the pen; y is kept but takes no part in placement.
    platform::Point mOffset;
    // The advance: how far the pen moves after this character.
    double mWidth = 0;
    // The pixels cut from the atlas, or null for a glyph without any.
    std::unique_ptr<ImageInst> mImage;
    // Right-hand code unit -> offset; kept from the text format, never applied.
    std::map<char16_t, double> mKerningOffsets;
    double mOrder = 0;
};

} // namespace framework
