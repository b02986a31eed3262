#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include "framework/resources/fonts/CharData.h"
#include "framework/resources/images/ImageInst.h"

namespace framework {

// One layer of a font: its atlas, metrics, colour multiplier and glyph table.
class FontLayer {
public:
    double mPointSize = 0;
    // Packed ARGB; each byte / 255 multiplies one channel of the layer's glyphs.
    int32_t mColorMult = -1;
    // Packed ARGB; kept from the binary format, not applied.
    int32_t mColorAdd = 0;
    std::string mLayerName;
    double mBaseOrder = 0;
    double mMinPointSize = -1;
    double mMaxPointSize = -1;
    double mDefaultHeight = 0;
    // The source of the font's line spacing; no format sets it.
    double mSpacing = 0;
    platform::Point mOffset;
    double mAscent = 0;
    // The atlas file name of the text format.
    std::string mImageId;
    double mAscentPadding = 0;
    // Glyphs by UTF-16 code unit.
    std::map<char16_t, CharData> mCharData;
    // The atlas of the binary format.
    std::unique_ptr<ImageInst> mImage;
    double mLineSpacingOffset = 0;
    // 0 stands for the atlas image's height.
    double mHeight = 0;

    // The glyph of the code; a glyph the table lacks is made empty and kept, so measuring or
    // drawing a missing character grows the table.
    CharData& getCharData(char16_t charCode);
    // One more than the highest code in the table; 0 for an empty table.
    size_t tableLength() const;
    // mHeight, which takes the atlas image's height the first time it is read as 0.
    double height();

    // Cuts every glyph's rectangle out of the atlas into an image of its own, on a bitmap first
    // filled with fill; what lies outside the atlas keeps that fill, also where the rectangle is
    // larger than the atlas. A rectangle of size 0 or less gives no image. Throws a
    // FontFormatError when the glyph images together would hold more than a few atlases' worth of
    // pixels, which no font needs and only damaged data asks for, or when one is too wide or tall
    // for a bitmap.
    void cutGlyphImages(const platform::Bitmap& atlas, uint32_t fill);
};

} // namespace framework
