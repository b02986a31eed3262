/*
 * Decodes the UTF-8 sequence at the start of a text, checking its length and continuation bytes.
 */
#include "platform/Utf8.h"

namespace platform {

int firstCodePoint(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || s.size() < length) {
        return 0;
    }
    // The shift leaves the lead byte's payload bits: for C3 A9 (hex), C3 & 1F is 3, and 3 << 6 |
    // 29 is E9.
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(i) & 0x3F);
    }
    return code;
}

} // namespace platform
