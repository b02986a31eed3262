#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The binary font format as records, before any image is resolved: read by the framework, written
// and printed by the font compiler. Integers are big-endian signed 32-bit; texts an unsigned
// 16-bit byte count and that many bytes of UTF-8.
namespace framework {

struct ByteFontGlyph {
    int32_t code = 0;
    int32_t rectX = 0;
    int32_t rectY = 0;
    int32_t rectWidth = 0;
    int32_t rectHeight = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t width = 0;
};

struct ByteFontLayer {
    std::string imageId;
    std::string layerName;
    int32_t ascent = 0;
    int32_t ascentPadding = 0;
    int32_t colorAdd = 0;
    int32_t colorMult = 0;
    int32_t defaultHeight = 0;
    int32_t height = 0;
    int32_t lineSpacingOffset = 0;
    // One more than the code of the last glyph entry.
    int32_t tableSize = 0;
    std::vector<ByteFontGlyph> glyphs;
};

struct ByteFontFile {
    int32_t pointSize = 0;
    std::vector<ByteFontLayer> layers;
};

// The largest table a layer can have: one entry per UTF-16 code unit.
constexpr int32_t kByteFontMaxTableSize = 65536;

// Reads a whole font. Glyph entries follow one another while an entry's code + 1 is below the
// layer's table size. Throws a FontFormatError naming the byte offset when the bytes end early, a
// table size exceeds 65536 or a glyph code lies outside 0 to 65535. Memory grows only with what
// the bytes hold, never with a count they state.
ByteFontFile readByteFontFile(std::span<const uint8_t> bytes);

} // namespace framework
