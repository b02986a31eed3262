/*
 * Opens a font face with FreeType and turns single characters into coverage with whole-pixel
 * placement. The constructor sets the size that metrics and render rely on. Each render reuses the
 * face's one glyph slot, so the pixels are copied out before returning, and one object serves one
 * thread at a time.
 */
#include "hixfont/Rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

namespace hixfont {

namespace {

// 26.6 fixed point to whole pixels, rounded.
int pixels(FT_Pos value) {
    // 64 units make a pixel: 96 is 1.5 and becomes 2, and -96 becomes -2, as lround takes halves
    // away from zero.
    return static_cast<int>(std::lround(static_cast<double>(value) / 64.0));
}

} // namespace

Rasterizer::Rasterizer(const std::string& fontFile, int pixelSize) : mFile(fontFile) {
    if (FT_Init_FreeType(&mLibrary) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
    // A constructor that throws runs no destructor, so each failure path from here on releases
    // what was opened before it.
    if (FT_New_Face(mLibrary, fontFile.c_str(), 0, &mFace) != 0) {
        FT_Done_FreeType(mLibrary);
        throw std::runtime_error(fontFile + ": not a font FreeType can read");
    }
    // A width of 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(mFace, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(mFace);
        FT_Done_FreeType(mLibrary);
        throw std::runtime_error(fontFile + ": cannot be set to " + std::to_string(pixelSize) + " pixels");
    }
}

Rasterizer::~Rasterizer() {
    FT_Done_Face(mFace);
    FT_Done_FreeType(mLibrary);
}

LineMetrics Rasterizer::metrics() const {
    const FT_Size_Metrics& m = mFace->size->metrics;
    // FreeType counts the descender as negative below the baseline, hence the sign change: -320
    // becomes 5.
    return {pixels(m.ascender), pixels(-m.descender), pixels(m.height)};
}

std::optional<RasterGlyph> Rasterizer::render(char32_t character) const {
    FT_UInt index = FT_Get_Char_Index(mFace, character);
    // Index 0 is the face's missing-glyph entry, not a drawing of this character.
    if (index == 0) {
        return std::nullopt;
    }
    if (FT_Load_Glyph(mFace, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(mFace->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        throw std::runtime_error(mFile + ": glyph U+" + std::to_string(static_cast<uint32_t>(character)) +
                                 " cannot be rendered");
    }
    const FT_GlyphSlot slot = mFace->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    RasterGlyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = pixels(slot->advance.x);
    glyph.coverage = Coverage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < glyph.coverage.height(); ++y) {
        // The pitch is the distance in bytes between rows and can differ from the width.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.coverage.width(); ++x) {
            // One-bit bitmaps pack eight pixels to a byte, leftmost in the highest bit: x = 10
            // reads byte 1 shifted right by 5. The bit is scaled to 0 or 255 to match grey
            // coverage.
            uint8_t value =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
            glyph.coverage.set(x, y, value);
        }
    }
    return glyph;
}

} // namespace hixfont
