/*
 * Tells a binary font from a text font by its first bytes, reads it with the framework's
 * descriptor classes and prints the result. Both routes end in the same layer structure, so one
 * printing function serves both formats. Atlas names are gathered separately because the binary
 * route takes them from the file's layers and the text route from the finished ones; print finds
 * them by layer index, so there must be one per layer, in layer order.
 */
#include "hixfont/FontDump.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Numbers.h"

#include "framework/resources/fonts/ByteFontDescriptor.h"
#include "framework/resources/fonts/TXTFontDescriptor.h"
#include "framework/utils/Utils.h"

namespace hixfont {

namespace {

// digits is a least width, not a limit: 0x41 with 4 gives 0041. A 32-bit value needs at most eight
// digits, well within the buffer.
std::string hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string number(double value) {
    return platform::formatNumber(value);
}

// The character itself where it prints, between quotes.
std::string shown(char16_t code) {
    // A surrogate is half a character and has no UTF-8 form of its own, so just its code is
    // printed, as for 0x7F and the codes below 0x20.
    bool printable = code >= 0x20 && code != 0x7F && !(code >= 0xD800 && code <= 0xDFFF);
    return printable ? " '" + framework::Utils::toUTF8(std::u16string(1, code)) + "'" : "";
}

void print(const framework::FontData& font, const std::vector<std::string>& images, const char* format,
           std::ostream& out) {
    out << "format " << format << "\n";
    out << "point size " << number(font.mPointSize) << "\n";
    out << "layers " << font.layerList.size() << "\n";
    for (size_t l = 0; l < font.layerList.size(); ++l) {
        const framework::FontLayer& layer = *font.layerList[l];
        out << "layer " << l << " " << layer.mLayerName << "\n";
        out << "  image " << images[l] << "\n";
        out << "  ascent " << number(layer.mAscent) << ", height " << number(layer.mHeight)
            << ", ascent padding " << number(layer.mAscentPadding) << ", default height "
            << number(layer.mDefaultHeight) << ", line spacing offset " << number(layer.mLineSpacingOffset)
            << ", point size " << number(layer.mPointSize) << "\n";
        out << "  colour multiplier " << hex(static_cast<uint32_t>(layer.mColorMult), 8) << ", colour add "
            << hex(static_cast<uint32_t>(layer.mColorAdd), 8) << "\n";
        out << "  glyphs " << layer.mCharData.size() << "\n";
        for (const auto& [code, g] : layer.mCharData) {
            out << "  U+" << hex(code, 4) << shown(code) << " rect " << number(g.mImageRect.x) << " "
                << number(g.mImageRect.y) << " " << number(g.mImageRect.width) << " "
                << number(g.mImageRect.height) << " offset " << number(g.mOffset.x) << " "
                << number(g.mOffset.y) << " width " << number(g.mWidth);
            // Kerning follows on the glyph's own line, one entry per key of the map, so each glyph
            // takes a single line.
            for (const auto& [right, offset] : g.mKerningOffsets) {
                out << " kern U+" << hex(right, 4) << " " << number(offset);
            }
            out << "\n";
        }
    }
}

} // namespace

void dumpFont(std::span<const uint8_t> bytes, std::ostream& out) {
    // The min keeps first within a file shorter than 8 bytes, where asking for more is undefined.
    std::span<const uint8_t> head = bytes.first(std::min<size_t>(bytes.size(), 8));
    bool binary = bytes.empty() || std::find(head.begin(), head.end(), 0) != head.end();
    std::vector<std::string> images;
    if (binary) {
        framework::ByteFontFile file = framework::readByteFontFile(bytes);
        for (const framework::ByteFontLayer& layer : file.layers) {
            images.push_back(layer.imageId);
        }
        print(*framework::ByteFontDescriptor::layoutOf(file), images, "binary", out);
        return;
    }
    framework::TXTFontDescriptor descriptor(std::string(bytes.begin(), bytes.end()), {});
    std::shared_ptr<framework::FontData> font = descriptor.readDescription();
    for (const auto& layer : font->layerList) {
        images.push_back(layer->mImageId);
    }
    print(*font, images, "text", out);
}

} // namespace hixfont
