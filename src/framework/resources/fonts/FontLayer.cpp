/*
 * Keeps a layer's glyph table and turns its rectangles into separate glyph images. Callers first
 * fill the table through getCharData, then cutGlyphImages walks the entries and copies each one's
 * pixels from the atlas. A rectangle changed after that takes effect only at the next cut.
 */
#include "framework/resources/fonts/FontLayer.h"

#include <string>

#include "platform/Numbers.h"

#include "framework/resources/fonts/FontFormatError.h"
#include "framework/resources/images/ImageData.h"

namespace framework {

namespace {

// Glyph images of one layer may hold this many atlases' worth of pixels, plus a small allowance
// so that tiny atlases still take a full character set.
constexpr int64_t kAtlasesOfGlyphPixels = 4;
constexpr int64_t kGlyphPixelAllowance = 1 << 16;

} // namespace

CharData& FontLayer::getCharData(char16_t charCode) {
    // Only a new entry gets its code set; a found one is returned as it stands. The reference
    // stays valid while the table grows, since map nodes do not move.
    auto [it, made] = mCharData.try_emplace(charCode);
    if (made) {
        it->second.mCharCode = charCode;
    }
    return it->second;
}

size_t FontLayer::tableLength() const {
    return mCharData.empty() ? 0 : static_cast<size_t>(mCharData.rbegin()->first) + 1;
}

double FontLayer::height() {
    if (mHeight == 0 && mImage) {
        mHeight = mImage->height();
    }
    return mHeight;
}

void FontLayer::cutGlyphImages(const platform::Bitmap& atlas, uint32_t fill) {
    // A 256 x 256 atlas allows 4 * 65536 + 65536 = 327680 pixels, counted over the whole layer.
    int64_t budget = kAtlasesOfGlyphPixels * atlas.width() * atlas.height() + kGlyphPixelAllowance;
    for (auto& [code, glyph] : mCharData) {
        platform::IntRect r{platform::toInt32(glyph.mImageRect.x), platform::toInt32(glyph.mImageRect.y),
                            platform::toInt32(glyph.mImageRect.width),
                            platform::toInt32(glyph.mImageRect.height)};
        // Dropped before the size test, so a rectangle emptied since an earlier cut does not keep
        // its old image.
        glyph.mImage.reset();
        if (r.width <= 0 || r.height <= 0) {
            continue;
        }
        // Charged before the bitmap is made, so an oversized rectangle fails without its pixels
        // being allocated.
        budget -= int64_t{r.width} * r.height;
        if (budget < 0) {
            throw FontFormatError("the glyphs of layer '" + mLayerName + "' would hold more than " +
                                  std::to_string(kAtlasesOfGlyphPixels) + " times the pixels of their atlas");
        }
        if (r.width > platform::Bitmap::kMaxSide || r.height > platform::Bitmap::kMaxSide) {
            throw FontFormatError("glyph " + std::to_string(code) + " of layer '" + mLayerName + "' is " +
                                  std::to_string(r.width) + " x " + std::to_string(r.height) +
                                  " pixels, beyond the " + std::to_string(platform::Bitmap::kMaxSide) +
                                  " pixels a bitmap may have on a side");
        }
        platform::Bitmap pixels(r.width, r.height, true, fill);
        pixels.copyPixels(atlas, r, 0, 0);
        glyph.mImage = std::make_unique<ImageInst>(std::make_shared<ImageData>(std::move(pixels)));
    }
}

} // namespace framework
