/*
 * Reads one layer description into a LayerSpec. The kind before the colon selects a full set of
 * defaults, and the options after it are then applied from left to right, so a repeated key keeps
 * its last value. Numbers and colours pass through strict helpers that must consume the whole
 * value. Text that is not understood throws std::invalid_argument quoting it.
 */
#include "hixfont/LayerSpec.h"

#include <charconv>
#include <stdexcept>

namespace hixfont {

namespace {

// Both bounds are included. Comparing end with the end of the text refuses trailing characters:
// "3px" stops at the p. Empty text and numbers too large for an int are caught by ec.
int pixelsOf(const std::string& key, const std::string& value, int least, int most) {
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < least || n > most) {
        throw std::invalid_argument(key + " is a whole number from " + std::to_string(least) + " to " +
                                    std::to_string(most) + ", not '" + value + "'");
    }
    return n;
}

// Six digits get full opacity, so "FF8000" becomes 0xFFFF8000, while the eight of "80FF8000" are
// kept as they are. The length check also ensures that the digits fit 32 bits. A 0x prefix is
// refused, because parsing stops at the x.
uint32_t colorOf(const std::string& value) {
    uint32_t c = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), c, 16);
    if ((value.size() != 6 && value.size() != 8) || ec != std::errc() || end != value.data() + value.size()) {
        throw std::invalid_argument("color is RRGGBB or AARRGGBB in hex, not '" + value + "'");
    }
    return value.size() == 6 ? 0xFF000000u | c : c;
}

} // namespace

LayerSpec parseLayerSpec(const std::string& text) {
    size_t colon = text.find(':');
    // Without a colon the position is npos, and substr then takes the whole text as the kind.
    std::string kind = text.substr(0, colon);
    LayerSpec spec;
    if (kind == "fill") {
        spec = {LayerKind::Fill, "Main", 0xFFFFFFFF, 1, 1, 1, std::nullopt};
    } else if (kind == "outline") {
        spec = {LayerKind::Outline, "Outline", 0xFF000000, 1, 1, 1, std::nullopt};
    } else if (kind == "shadow") {
        spec = {LayerKind::Shadow, "Shadow", 0x80000000, 1, 1, 1, std::nullopt};
    } else if (kind == "inset") {
        spec = {LayerKind::Inset, "Inset", 0x60000000, 1, 1, 1, std::nullopt};
    } else {
        throw std::invalid_argument("a layer is fill, outline, shadow or inset, not '" + kind + "'");
    }
    std::string rest = colon == std::string::npos ? "" : text.substr(colon + 1);
    size_t start = 0;
    // An empty rest, as in "fill:", and a single trailing comma end the loop quietly. An empty
    // item between two commas has no '=' and throws.
    while (start < rest.size()) {
        size_t comma = rest.find(',', start);
        std::string item = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? rest.size() : comma + 1;
        size_t equals = item.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("layer option '" + item + "' needs key=value");
        }
        // Keys are not tied to the kind: a fill accepts dx or width as well.
        std::string key = item.substr(0, equals);
        std::string value = item.substr(equals + 1);
        if (key == "name") {
            // A name stands alone in the text format and in file names.
            if (value.empty() ||
                value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") !=
                    std::string::npos) {
                throw std::invalid_argument("a layer name is letters and digits, not '" + value + "'");
            }
            spec.name = value;
        } else if (key == "color") {
            spec.color = colorOf(value);
        } else if (key == "width") {
            spec.width = pixelsOf(key, value, 1, 16);
        } else if (key == "dx") {
            spec.dx = pixelsOf(key, value, -16, 16);
        } else if (key == "dy") {
            spec.dy = pixelsOf(key, value, -16, 16);
        } else if (key == "atlas" && (value == "color" || value == "alpha")) {
            spec.atlas = value == "color" ? AtlasKind::Color : AtlasKind::Alpha;
        } else {
            // A wrong atlas value ends here too, since the value is part of that branch's
            // condition.
            throw std::invalid_argument("unknown layer option '" + item + "'");
        }
    }
    return spec;
}

} // namespace hixfont
