#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hixfont {

enum class LayerKind { Fill, Outline, Shadow, Inset };
enum class AtlasKind { Color, Alpha };

// One layer of a font to make: "KIND[:key=value,...]" on the command line, where KIND is fill,
// outline, shadow or inset, and the keys are name, color (RRGGBB or AARRGGBB, hex), width
// (outline and inset, pixels), dx and dy (shadow offset, pixels) and atlas (color or alpha).
struct LayerSpec {
    LayerKind kind = LayerKind::Fill;
    std::string name;
    uint32_t color = 0xFFFFFFFF;
    int width = 1;
    int dx = 1;
    int dy = 1;
    // Unset: the font's default.
    std::optional<AtlasKind> atlas;
};

// Throws std::invalid_argument with the reason.
LayerSpec parseLayerSpec(const std::string& text);

} // namespace hixfont
