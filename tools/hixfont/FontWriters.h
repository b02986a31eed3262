#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/fonts/ByteFontFormat.h"

#include "hixfont/FontCompiler.h"

namespace hixfont {

// The binary format's records of a compiled font; the j-th layer names image id j.
framework::ByteFontFile byteFontOf(const CompiledFont& font, const std::vector<std::string>& imageIds);
// The records as bytes: glyph entries in ascending code order, the last one's code one below the
// layer's table size; a layer without glyphs has table size 0.
std::vector<uint8_t> writeByteFontFile(const framework::ByteFontFile& file);

// The font in the text command language; the j-th layer names picture file j. Each command stands
// on a line of its own, since line ends separate nothing.
std::string textFontOf(const CompiledFont& font, const std::vector<std::string>& fileNames);

} // namespace hixfont
