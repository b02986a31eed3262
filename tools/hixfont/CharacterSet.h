#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hixfont {

struct CharacterSet {
    // One glyph each, in ascending order.
    std::vector<char16_t> codes;
    // Characters beyond the 16-bit codes the font formats count by, which no glyph can stand for.
    std::vector<char32_t> beyond;
};

// Printable ASCII if asked, and every character the texts (UTF-8) use; control characters are
// left out.
CharacterSet characterSet(bool ascii, const std::vector<std::string>& texts);

} // namespace hixfont
