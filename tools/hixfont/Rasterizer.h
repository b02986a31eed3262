#pragma once

#include <optional>
#include <string>

#include "hixfont/Coverage.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace hixfont {

// One glyph as the font draws it at the chosen size, in whole pixels: its coverage, the pen
// offset of the coverage's left column, the rise of its top row above the baseline and the
// advance.
struct RasterGlyph {
    Coverage coverage;
    int left = 0;
    int top = 0;
    int advance = 0;
};

// Whole-pixel line metrics at the chosen size: ascender above and descender below the baseline
// (both positive), and the distance from one baseline to the next.
struct LineMetrics {
    int ascender = 0;
    int descender = 0;
    int lineHeight = 0;
};

// A TrueType or OpenType face rasterised by FreeType with hinting and grey antialiasing.
class Rasterizer {
public:
    // Throws std::runtime_error naming the file when it is no font FreeType can read.
    Rasterizer(const std::string& fontFile, int pixelSize);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    LineMetrics metrics() const;
    // Nothing when the face has no glyph for the character.
    std::optional<RasterGlyph> render(char32_t character) const;

private:
    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    std::string mFile;
};

} // namespace hixfont
