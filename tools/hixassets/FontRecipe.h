#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hixassets {

// One layer of a font: a hixfont layer spec ("outline:width=2,color=FF4A2A10") and the image id of
// the atlas it goes into. Layers that name one atlas share it.
struct FontRecipeLayer {
    std::string spec;
    std::string atlas;
    int line = 0;
};

// A font recipe (assets/fonts/NAME.txt): the face it is rasterised from and its layers.
//
//   face PATH          a TrueType or OpenType file that a Debian font package installs
//   size PX            the pixel size to rasterise at
//   point-size N       the size the font states (default: the pixel size)
//   baseline PX        the baseline this far below the line top (default: the face's ascender);
//                      no glyph the texts use may rise above that line top
//   line-height PX     lines this far apart, the font's ascent (default: the face's)
//   layer SPEC ATLAS   a layer, bottom first
struct FontRecipe {
    std::string face;
    int size = 0;
    int pointSize = 0;
    int baseline = 0;
    int lineHeight = 0;
    std::vector<FontRecipeLayer> layers;

    // A malformed recipe throws platform::Error "LABEL:LINE: reason".
    static FontRecipe parse(std::string_view text, const std::string& label);
    static FontRecipe read(const std::filesystem::path& file);
};

} // namespace hixassets
