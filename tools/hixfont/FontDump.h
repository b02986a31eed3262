#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace hixfont {

// Prints a font file, binary or text (told apart by the zero bytes every binary font opens
// with), as readable lines: its layers with their metrics and atlas, and every glyph. Only the
// file is read; the atlases it names need not exist. Throws an Error for a damaged file.
void dumpFont(std::span<const uint8_t> bytes, std::ostream& out);

} // namespace hixfont
