/*
 * Builds a font from its binary form in two stages. readByteFontFile first turns the bytes into
 * plain records and layoutOf copies these into layers and glyphs; createFontData then fetches an
 * atlas for each layer and cuts the glyph images out of it. The stored bytes are only read, so the
 * descriptor can build again.
 */
#include "framework/resources/fonts/ByteFontDescriptor.h"

#include "framework/AppBase.h"
#include "framework/resources/fonts/FontFormatError.h"
#include "framework/resources/images/ImageManager.h"

namespace framework {

ByteFontDescriptor::ByteFontDescriptor(std::vector<uint8_t> bytes, std::vector<std::string> imageIds)
    : mBytes(std::move(bytes)), mImageIds(std::move(imageIds)) {}

std::shared_ptr<FontData> ByteFontDescriptor::layoutOf(const ByteFontFile& file) {
    auto data = std::make_shared<FontData>();
    data->mPointSize = file.pointSize;
    for (const ByteFontLayer& record : file.layers) {
        auto layer = std::make_unique<FontLayer>();
        layer->mLayerName = record.layerName;
        layer->mAscent = record.ascent;
        layer->mAscentPadding = record.ascentPadding;
        layer->mColorAdd = record.colorAdd;
        layer->mColorMult = record.colorMult;
        layer->mDefaultHeight = record.defaultHeight;
        layer->mHeight = record.height;
        layer->mLineSpacingOffset = record.lineSpacingOffset;
        // The narrowing below loses nothing, as readGlyph has already refused codes outside 0 to
        // 65535.
        for (const ByteFontGlyph& g : record.glyphs) {
            // A later entry of the same code replaces the earlier one.
            CharData& glyph = layer->mCharData[static_cast<char16_t>(g.code)];
            glyph = CharData();
            glyph.mImageRect = {static_cast<double>(g.rectX), static_cast<double>(g.rectY),
                                static_cast<double>(g.rectWidth), static_cast<double>(g.rectHeight)};
            glyph.mOffset = {static_cast<double>(g.offsetX), static_cast<double>(g.offsetY)};
            glyph.mWidth = g.width;
        }
        data->layerList.push_back(std::move(layer));
    }
    return data;
}

std::shared_ptr<FontData> ByteFontDescriptor::createFontData(AppBase& app) {
    // Reading all of it first means a damaged font fetches no atlas at all.
    ByteFontFile file = readByteFontFile(mBytes);
    std::shared_ptr<FontData> data = layoutOf(file);
    // layoutOf adds one layer per record in the same order, so index i means the same layer in
    // both lists.
    for (size_t i = 0; i < file.layers.size(); ++i) {
        FontLayer& layer = *data->layerList[i];
        layer.mImage = app.imageManager().getImageInst(file.layers[i].imageId);
        // Comes last because it needs both the glyph rectangles from layoutOf and the atlas
        // fetched just above.
        layer.cutGlyphImages(layer.mImage->pixels(), 0x00000000);
    }
    return data;
}

} // namespace framework
