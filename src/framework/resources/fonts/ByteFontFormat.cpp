/*
 * Decodes a binary font front to back: point size, layer count, then for each layer its header and
 * glyph entries. Everything goes through FontReader, which checks the bytes left before each read,
 * so a short input ends in a FontFormatError naming the field. No image is touched here; layers
 * carry only the image id.
 */
#include "framework/resources/fonts/ByteFontFormat.h"

#include "platform/Bytes.h"

#include "framework/resources/fonts/FontFormatError.h"

namespace framework {

namespace {

class FontReader {
public:
    explicit FontReader(std::span<const uint8_t> bytes) : mIn(bytes) {}

    size_t position() const { return mIn.position(); }

    int32_t readInt(const char* what) {
        require(4, what);
        return mIn.readInt();
    }

    std::string readText(const char* what) {
        require(2, what);
        size_t start = mIn.position();
        uint16_t length = mIn.readUnsignedShort();
        // The second check, after the one for the count itself: a count of 12 with 10 bytes left
        // throws here. start points at the count, not at the text.
        if (length > mIn.bytesAvailable()) {
            throw FontFormatError("the bytes end inside the " + std::string(what) + " at byte " +
                                  std::to_string(start) + ", which needs " + std::to_string(length) +
                                  " bytes of text but " + std::to_string(mIn.bytesAvailable()) + " are left");
        }
        return mIn.readUTFBytes(length);
    }

private:
    void require(size_t count, const char* what) const {
        if (mIn.bytesAvailable() < count) {
            throw FontFormatError("the bytes end at byte " + std::to_string(mIn.size()) + " before the " +
                                  what);
        }
    }

    platform::ByteReader mIn;
};

ByteFontGlyph readGlyph(FontReader& in, size_t layerIndex) {
    // Taken before the read, so the message points at the first byte of the code.
    size_t at = in.position();
    ByteFontGlyph g;
    g.code = in.readInt("glyph code");
    if (g.code < 0 || g.code > 0xFFFF) {
        throw FontFormatError("glyph code " + std::to_string(g.code) + " of layer " +
                              std::to_string(layerIndex) + " at byte " + std::to_string(at) +
                              " is outside 0 to 65535");
    }
    g.rectX = in.readInt("glyph rectangle");
    g.rectY = in.readInt("glyph rectangle");
    g.rectWidth = in.readInt("glyph rectangle");
    g.rectHeight = in.readInt("glyph rectangle");
    g.offsetX = in.readInt("glyph offset");
    g.offsetY = in.readInt("glyph offset");
    g.width = in.readInt("glyph width");
    return g;
}

ByteFontLayer readLayer(FontReader& in, size_t layerIndex) {
    ByteFontLayer layer;
    // The order of these reads is the layout of the bytes; swapping two would give each the
    // other's value, or shift everything after them.
    layer.imageId = in.readText("layer image id");
    layer.layerName = in.readText("layer name");
    layer.ascent = in.readInt("layer ascent");
    layer.ascentPadding = in.readInt("layer ascent padding");
    layer.colorAdd = in.readInt("layer colour add");
    layer.colorMult = in.readInt("layer colour multiplier");
    layer.defaultHeight = in.readInt("layer default height");
    layer.height = in.readInt("layer height");
    layer.lineSpacingOffset = in.readInt("layer line spacing offset");
    size_t at = in.position();
    layer.tableSize = in.readInt("layer table size");
    if (layer.tableSize > kByteFontMaxTableSize) {
        throw FontFormatError("table size " + std::to_string(layer.tableSize) + " of layer " +
                              std::to_string(layerIndex) + " at byte " + std::to_string(at) +
                              " exceeds 65536");
    }
    // Such a layer has no glyph entries, so the next layer begins right here; the loop below would
    // read at least one.
    if (layer.tableSize <= 0) {
        return layer;
    }
    while (true) {
        ByteFontGlyph& g = layer.glyphs.emplace_back(readGlyph(in, layerIndex));
        // The entry's own code ends the table, not a count of entries. With a table size of 67,
        // code 65 goes on (66 < 67) and code 66 stops (67 >= 67). If no entry reaches the size,
        // reading goes on until the bytes run out and throws. The sum cannot overflow, as codes
        // end at 65535.
        if (g.code + 1 >= layer.tableSize) {
            break;
        }
    }
    return layer;
}

} // namespace

ByteFontFile readByteFontFile(std::span<const uint8_t> bytes) {
    FontReader in(bytes);
    ByteFontFile file;
    file.pointSize = in.readInt("point size");
    int32_t layerCount = in.readInt("layer count");
    // A count of zero or less gives a font without layers. Bytes after the last layer are not
    // looked at.
    for (int32_t i = 0; i < layerCount; ++i) {
        file.layers.push_back(readLayer(in, static_cast<size_t>(i)));
    }
    return file;
}

} // namespace framework
