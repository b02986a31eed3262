/*
 * Helpers for building a font by hand and for finding where it left ink. addLayer appends a layer
 * to a FontData, addGlyph fills a character entry of that layer, and both return references so
 * that a test can go on changing what they made. inkBounds then reads a painted bitmap back as a
 * rectangle.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/resources/fonts/FontData.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageData.h"

namespace framework::test {

// The default multiplier of -1 has all 32 bits set, which is opaque white and leaves glyph colours
// unchanged.
inline FontLayer& addLayer(FontData& font, double ascent = 0, double height = 0, int32_t colorMult = -1) {
    auto layer = std::make_unique<FontLayer>();
    layer->mAscent = ascent;
    layer->mHeight = height;
    layer->mColorMult = colorMult;
    font.layerList.push_back(std::move(layer));
    return *font.layerList.back();
}

// A glyph with an advance and, when imageWidth is above 0, an image of that width filled with one
// straight colour.
inline CharData& addGlyph(FontLayer& layer, char16_t code, double width, double offsetX = 0,
                          int imageWidth = 0, int imageHeight = 1, uint32_t argb = 0xFFFFFFFF) {
    CharData& glyph = layer.getCharData(code);
    glyph.mWidth = width;
    glyph.mOffset.x = offsetX;
    // Without an image width the glyph keeps a null image: it has an advance but paints nothing.
    if (imageWidth > 0) {
        glyph.mImageRect = {0, 0, static_cast<double>(imageWidth), static_cast<double>(imageHeight)};
        glyph.mImage = std::make_unique<ImageInst>(
            std::make_shared<ImageData>(platform::Bitmap(imageWidth, imageHeight, true, argb)));
    }
    return glyph;
}

// The smallest rectangle holding every pixel that is not fully transparent.
inline platform::IntRect inkBounds(const platform::Bitmap& b) {
    // The bounds start inside out, so the first painted pixel sets all four. Right and bottom are
    // exclusive: a lone pixel at x = 3 gives left 3, right 4 and width 1.
    int left = b.width();
    int top = b.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.getPixel32(x, y) >> 24 != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // With no ink, right is still 0 and the result is an empty rectangle.
    return right > left ? platform::IntRect{left, top, right - left, bottom - top} : platform::IntRect{};
}

} // namespace framework::test
