#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/parsers/desc/DataElement.h"
#include "framework/parsers/desc/ListDataElement.h"
#include "framework/resources/fonts/FontDescriptor.h"
#include "framework/resources/images/ImageDescriptor.h"

namespace framework {

// A font described in the text command language, with one atlas picture per layer in the order
// the layers are created.
//
// "LayerSetColorMult <layer> <n>": n is the layer's packed ARGB colour multiplier written as a
// whole decimal number, unsigned (4278190335 is opaque blue) or signed (-1 is white); it must lie
// within -2147483648 to 4294967295.
class TXTFontDescriptor : public FontDescriptor {
public:
    using BitmapAsset = ImageDescriptor::BitmapAsset;

    // fontClazz: the description as UTF-8.
    TXTFontDescriptor(std::string fontClazz, std::vector<BitmapAsset> imageClazzes);

    // Runs the description, then cuts each layer's glyph images from its picture. The parser's
    // errors, "No command mapped to '<name>'" and "Unable to lookup list using element <element>"
    // are thrown as they stand; other faults of the description throw a FontFormatError.
    std::shared_ptr<FontData> createFontData(AppBase& app) override;
    // Runs the description alone: layers, metrics and glyph table, without any image.
    std::shared_ptr<FontData> readDescription();

private:
    using Command = void (TXTFontDescriptor::*)(const ListDataElement&);
    static const std::map<std::string, Command>& handlers();

    void cmdDefine(const ListDataElement& command);
    void cmdSetDefaultPointSize(const ListDataElement& command);
    void cmdCreateLayer(const ListDataElement& command);
    void cmdLayerSetImage(const ListDataElement& command);
    void cmdLayerSetAscent(const ListDataElement& command);
    void cmdLayerSetAscentPadding(const ListDataElement& command);
    void cmdLayerSetLineSpacingOffset(const ListDataElement& command);
    void cmdLayerSetPointSize(const ListDataElement& command);
    void cmdLayerSetColorMult(const ListDataElement& command);
    void cmdLayerSetImageMap(const ListDataElement& command);
    void cmdLayerSetCharWidths(const ListDataElement& command);
    void cmdLayerSetCharOffsets(const ListDataElement& command);
    void cmdLayerSetKerningPairs(const ListDataElement& command);

    FontLayer& layerArg(const ListDataElement& command) const;
    // The list an argument gives in place or names by its definition; fewer than count elements
    // is a fault.
    const ListDataElement& listArg(const ListDataElement& command, size_t index, size_t count) const;
    // The characters list of a glyph command and the list of as many values that goes with it.
    struct GlyphLists {
        FontLayer& layer;
        const ListDataElement& characters;
        const ListDataElement& values;
    };
    GlyphLists glyphLists(const ListDataElement& command) const;
    void buildLayerImages(FontLayer& layer, size_t index) const;

    std::string mFontClazz;
    std::vector<BitmapAsset> mImageClazzes;
    std::map<std::string, std::shared_ptr<DataElement>> mDefines;
    std::shared_ptr<FontData> mData;
};

} // namespace framework
