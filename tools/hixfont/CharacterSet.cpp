/*
 * Gathers the wanted characters into two sorted sets without duplicates, then copies them out as
 * the ascending vectors the caller gets.
 */
#include "hixfont/CharacterSet.h"

#include <set>

#include "framework/utils/Utils.h"

namespace hixfont {

CharacterSet characterSet(bool ascii, const std::vector<std::string>& texts) {
    std::set<char16_t> codes;
    std::set<char32_t> beyond;
    if (ascii) {
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            codes.insert(c);
        }
    }
    for (const std::string& text : texts) {
        std::u16string units = framework::Utils::toUTF16(text);
        for (size_t i = 0; i < units.size(); ++i) {
            char16_t c = units[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size()) {
                // Joins a surrogate pair into one character: 0xD83D 0xDE00 gives 0x10000 + 0xF400
                // + 0x200 = 0x1F600; the second unit is then skipped.
                beyond.insert(0x10000 + ((char32_t{c} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
                ++i;
            } else if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
                codes.insert(c);
            }
        }
    }
    return {{codes.begin(), codes.end()}, {beyond.begin(), beyond.end()}};
}

} // namespace hixfont
