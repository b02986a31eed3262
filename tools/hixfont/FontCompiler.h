#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include "hixfont/Coverage.h"
#include "hixfont/LayerSpec.h"

namespace hixfont {

struct CompileOptions {
    std::string fontFile;
    int pixelSize = 16;
    // The size the font states; measuring and drawing do not use it.
    int pointSize = 16;
    // Drawing order: the first layer at the bottom.
    std::vector<LayerSpec> layers;
    AtlasKind atlas = AtlasKind::Color;
    // UTF-16 code units, one glyph each.
    std::vector<char16_t> characters;
    // Every atlas in a single row, as tall as the line: the text format takes a layer's height
    // from its atlas.
    bool oneRow = false;
    // Width of the atlas rows; 0 makes the atlas about square.
    int atlasWidth = 0;
    // How far the baseline lies below the line top; 0 takes the face's ascender and grows the line
    // to hold every glyph. Ink of a glyph above a set baseline's line top is cut (see clipped).
    int baseline = 0;
    // The line height (the ascent of the formats); 0 takes the face's.
    int lineHeight = 0;
};

// One glyph of one layer: its advance, the offset of its image from the pen and its rectangle in
// the layer's atlas (empty for a glyph without ink).
struct CompiledGlyph {
    char16_t code = 0;
    int advance = 0;
    int offsetX = 0;
    platform::IntRect rect;
};

struct CompiledLayer {
    LayerSpec spec;
    AtlasKind atlas = AtlasKind::Color;
    // The glyphs' coverage, laid out in the atlas.
    Coverage coverage;
    std::vector<CompiledGlyph> glyphs;

    // The packed ARGB multiplier drawing applies: the layer colour over an alpha atlas, white
    // over a colour atlas, which holds the colour itself.
    uint32_t colorMult() const;
    // The atlas as pixels: the layer colour at each point's coverage, or white over an alpha atlas.
    platform::Bitmap pixels() const;
};

// A font laid out for the game's rules: every glyph rectangle of every layer spans the same band
// from the line top down, as tall as the layer height; lines stand one ascent apart (the formats'
// line spacing is 0), so the ascent is the font's line height; every layer advances alike.
struct CompiledFont {
    int pointSize = 0;
    int ascent = 0;
    int height = 0;
    std::vector<CompiledLayer> layers;
    // Characters asked for that the face lacks.
    std::vector<char16_t> missing;
    // Characters whose ink rose above the line top of a set baseline and was cut there.
    std::vector<char16_t> clipped;
};

// Throws std::runtime_error for a face FreeType cannot read or an atlas too large to hold.
CompiledFont compileFont(const CompileOptions& options);

} // namespace hixfont
