/*
 * Turns a compiled font into either of two file forms. byteFontOf builds plain records, which
 * writeByteFontFile then lays out as bytes, while textFontOf goes from the font straight to
 * command text. Both conversions pair layer l with entry l of a list from the caller through at(),
 * so a list shorter than the layers throws std::out_of_range and surplus entries are ignored.
 */
#include "hixfont/FontWriters.h"

#include <algorithm>

#include "platform/Bytes.h"

#include "framework/utils/Utils.h"

namespace hixfont {

framework::ByteFontFile byteFontOf(const CompiledFont& font, const std::vector<std::string>& imageIds) {
    framework::ByteFontFile file;
    file.pointSize = font.pointSize;
    for (size_t l = 0; l < font.layers.size(); ++l) {
        const CompiledLayer& layer = font.layers[l];
        framework::ByteFontLayer record;
        record.imageId = imageIds.at(l);
        record.layerName = layer.spec.name;
        record.ascent = font.ascent;
        // The record's field is signed: 0xFFFFFFFF goes in as -1, with the same 32 bits.
        record.colorMult = static_cast<int32_t>(layer.colorMult());
        record.defaultHeight = font.height;
        record.height = font.height;
        for (const CompiledGlyph& g : layer.glyphs) {
            // The initialiser is positional. The 0 before the advance is the vertical offset,
            // which textFontOf also writes as 0.
            record.glyphs.push_back(
                {g.code, g.rect.x, g.rect.y, g.rect.width, g.rect.height, g.offsetX, 0, g.advance});
        }
        // The table size below is taken from the last entry, so the highest code has to be there.
        std::sort(record.glyphs.begin(), record.glyphs.end(),
                  [](const auto& a, const auto& b) { return a.code < b.code; });
        // Codes running from 65 to 122 give a table size of 123. The test for an empty layer keeps
        // back() from being called on an empty vector.
        record.tableSize = record.glyphs.empty() ? 0 : record.glyphs.back().code + 1;
        file.layers.push_back(std::move(record));
    }
    return file;
}

// Fields go out in a fixed order with no glyph count per layer. A layer's end shows only by the
// entry whose code is tableSize - 1, so records from elsewhere need the same order and table size
// that byteFontOf gives them.
std::vector<uint8_t> writeByteFontFile(const framework::ByteFontFile& file) {
    platform::ByteWriter w;
    w.writeInt(file.pointSize);
    w.writeInt(static_cast<int32_t>(file.layers.size()));
    for (const framework::ByteFontLayer& l : file.layers) {
        w.writeUTF(l.imageId);
        w.writeUTF(l.layerName);
        // The order of this list is the order in the file.
        for (int32_t v : {l.ascent, l.ascentPadding, l.colorAdd, l.colorMult, l.defaultHeight, l.height,
                          l.lineSpacingOffset, l.tableSize}) {
            w.writeInt(v);
        }
        for (const framework::ByteFontGlyph& g : l.glyphs) {
            for (int32_t v :
                 {g.code, g.rectX, g.rectY, g.rectWidth, g.rectHeight, g.offsetX, g.offsetY, g.width}) {
                w.writeInt(v);
            }
        }
    }
    return w.take();
}

namespace {

// A character as a list element: quoted, so that separators and list marks stay characters; the
// quote itself in the other quotes; a backslash escaped, which keeps it as the element's first
// character.
std::string characterElement(char16_t c) {
    if (c == u'\'') {
        return "\"'\"";
    }
    if (c == u'\\') {
        return "\\\\";
    }
    return "'" + framework::Utils::toUTF8(std::u16string(1, c)) + "'";
}

template <typename Item>
std::string listOf(const std::vector<CompiledGlyph>& glyphs, Item item) {
    std::string text = "(";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The item function has to return a std::string, since the separator is a bare literal
        // that cannot be added to another one. Widths 5, 6 and 7 give "(5 6 7)", and no glyphs
        // give "()".
        text += (i > 0 ? " " : "") + item(glyphs[i]);
    }
    return text + ")";
}

} // namespace

std::string textFontOf(const CompiledFont& font, const std::vector<std::string>& fileNames) {
    std::string text = "SetDefaultPointSize " + std::to_string(font.pointSize) + ";\n";
    if (!font.layers.empty()) {
        // Chars is defined once, from the first layer. The maps, widths and offsets of each layer
        // below are lists matched to it by position, so the layers need the same characters in the
        // same order; nothing is sorted here.
        text += "Define Chars " +
                listOf(font.layers.front().glyphs,
                       [](const CompiledGlyph& g) { return characterElement(g.code); }) +
                ";\n";
    }
    for (size_t l = 0; l < font.layers.size(); ++l) {
        const CompiledLayer& layer = font.layers[l];
        const std::string& name = layer.spec.name;
        // The layer is created first because the commands after it refer to it by name.
        text += "CreateLayer " + name + ";\n";
        text += "LayerSetImage " + name + " '" + fileNames.at(l) + "';\n";
        text += "LayerSetAscent " + name + " " + std::to_string(font.ascent) + ";\n";
        text += "LayerSetPointSize " + name + " " + std::to_string(font.pointSize) + ";\n";
        text += "LayerSetColorMult " + name + " " + std::to_string(layer.colorMult()) + ";\n";
        text += "LayerSetImageMap " + name + " Chars " +
                listOf(layer.glyphs,
                       [](const CompiledGlyph& g) {
                           return "(" + std::to_string(g.rect.x) + " " + std::to_string(g.rect.y) + " " +
                                  std::to_string(g.rect.width) + " " + std::to_string(g.rect.height) + ")";
                       }) +
                ";\n";
        text += "LayerSetCharWidths " + name + " Chars " +
                listOf(layer.glyphs, [](const CompiledGlyph& g) { return std::to_string(g.advance); }) +
                ";\n";
        text += "LayerSetCharOffsets " + name + " Chars " +
                listOf(layer.glyphs,
                       [](const CompiledGlyph& g) { return "(" + std::to_string(g.offsetX) + " 0)"; }) +
                ";\n";
    }
    return text;
}

} // namespace hixfont
