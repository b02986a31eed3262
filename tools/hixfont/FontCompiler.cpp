/*
 * Renders each character once, derives one shape per layer from it, and packs every layer's shapes
 * into an atlas of its own. Shapes are placed from the pen on the baseline with y growing
 * downwards, so ink above the baseline has a negative top. All layers share one vertical band,
 * which is known only after every shape has been made; packing therefore waits for a second pass.
 * Glyphs, shapes and cells are matched by index throughout, so glyphs without ink keep their
 * entries.
 */
#include "hixfont/FontCompiler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "hixfont/Rasterizer.h"

namespace hixfont {

namespace {

// Pictures wider or taller than this cannot be read back.
constexpr int kMaxAtlasSide = 16384;

// A layer's shape of one glyph and where its top-left lies from the pen on the baseline.
struct Shape {
    Coverage coverage;
    int left = 0;
    int top = 0;
};

Shape shapeOf(const RasterGlyph& glyph, const LayerSpec& spec) {
    Shape s{glyph.coverage, glyph.left, -glyph.top};
    // An empty glyph, such as a space, returns before the switch: dilating it by 2 would make a
    // blank 4 x 4 map that takes up a cell.
    if (glyph.coverage.empty()) {
        return s;
    }
    switch (spec.kind) {
    case LayerKind::Fill:
        break;
    case LayerKind::Outline:
        s.coverage = glyph.coverage.dilated(spec.width);
        // dilated adds width on every side, so the corner moves out by as much to keep the outline
        // centred on the glyph.
        s.left -= spec.width;
        s.top -= spec.width;
        break;
    case LayerKind::Shadow:
        s.left += spec.dx;
        s.top += spec.dy;
        break;
    case LayerKind::Inset:
        s.coverage = glyph.coverage.minus(glyph.coverage.eroded(spec.width));
        break;
    }
    return s;
}

// Left edges of shelves of cells as tall as the band, filled left to right within the width.
std::vector<platform::IntRect> pack(const std::vector<Shape>& shapes, int band, int rowWidth) {
    std::vector<platform::IntRect> cells;
    int x = 0;
    int y = 0;
    for (const Shape& s : shapes) {
        if (s.coverage.empty()) {
            cells.push_back({});
            continue;
        }
        // With rows of 100, widths 60, 50 and 40 land at x 0, then at 0 and 50 one band lower. The
        // x > 0 test keeps a shape wider than the row from leaving an empty row before it.
        if (x > 0 && x + s.coverage.width() > rowWidth) {
            x = 0;
            y += band;
        }
        cells.push_back({x, y, s.coverage.width(), band});
        x += s.coverage.width();
    }
    return cells;
}

// The shape without its rows above the line top; true when that cut any ink.
bool cutAbove(Shape& s, int lineTop) {
    // For a line top of -10 and a shape top of -13, cut is 3: three rows go and the top becomes
    // -10. A shape wholly above the line top ends up empty.
    int cut = lineTop - s.top;
    if (s.coverage.empty() || cut <= 0) {
        return false;
    }
    Coverage kept(s.coverage.width(), std::max(0, s.coverage.height() - cut));
    bool inked = false;
    for (int y = 0; y < s.coverage.height(); ++y) {
        for (int x = 0; x < s.coverage.width(); ++x) {
            if (y < cut) {
                inked = inked || s.coverage.at(x, y) > 0;
            } else {
                kept.set(x, y - cut, s.coverage.at(x, y));
            }
        }
    }
    s.coverage = std::move(kept);
    s.top = lineTop;
    return inked;
}

} // namespace

uint32_t CompiledLayer::colorMult() const {
    return atlas == AtlasKind::Alpha ? spec.color : 0xFFFFFFFF;
}

// Together with colorMult this applies the layer colour once, either in the pixels or in drawing.
// Alpha scales with coverage: 0x80 at coverage 128 gives 128 * 128 / 255 = 64.
platform::Bitmap CompiledLayer::pixels() const {
    uint32_t color = atlas == AtlasKind::Alpha ? 0xFFFFFFFF : spec.color;
    std::vector<uint32_t> argb;
    argb.reserve(coverage.values().size());
    for (uint8_t c : coverage.values()) {
        uint32_t alpha = (color >> 24) * c / 255;
        argb.push_back(alpha << 24 | (color & 0x00FFFFFF));
    }
    return platform::Bitmap::fromStraightArgb(coverage.width(), coverage.height(), argb.data());
}

CompiledFont compileFont(const CompileOptions& options) {
    Rasterizer face(options.fontFile, options.pixelSize);
    LineMetrics metrics = face.metrics();
    CompiledFont font;
    font.pointSize = options.pointSize;
    font.ascent = options.lineHeight > 0 ? options.lineHeight : metrics.lineHeight;

    std::vector<char16_t> codes;
    std::vector<RasterGlyph> glyphs;
    for (char16_t c : options.characters) {
        std::optional<RasterGlyph> g = face.render(c);
        if (!g) {
            font.missing.push_back(c);
            continue;
        }
        codes.push_back(c);
        glyphs.push_back(std::move(*g));
    }

    std::vector<std::vector<Shape>> shapes(options.layers.size());
    int bandTop = options.baseline > 0 ? -options.baseline : -metrics.ascender;
    int bandBottom = metrics.descender;
    std::vector<bool> clipped(glyphs.size(), false);
    for (size_t l = 0; l < options.layers.size(); ++l) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            Shape& s = shapes[l].emplace_back(shapeOf(glyphs[i], options.layers[l]));
            // With a set baseline no inked shape is left above bandTop, so the min below cannot
            // move it; without one the band grows to hold the tallest shape.
            if (options.baseline > 0 && cutAbove(s, bandTop)) {
                clipped[i] = true;
            }
            if (!s.coverage.empty()) {
                bandTop = std::min(bandTop, s.top);
                bandBottom = std::max(bandBottom, s.top + s.coverage.height());
            }
        }
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (clipped[i]) {
            font.clipped.push_back(codes[i]);
        }
    }
    font.height = bandBottom - bandTop;

    for (size_t l = 0; l < options.layers.size(); ++l) {
        CompiledLayer layer;
        layer.spec = options.layers[l];
        layer.atlas = layer.spec.atlas.value_or(options.atlas);
        int64_t inked = 0;
        int widest = 1;
        for (const Shape& s : shapes[l]) {
            inked += s.coverage.empty() ? 0 : s.coverage.width();
            widest = std::max(widest, s.coverage.width());
        }
        // The side of a square with the area of all cells: 1000 inked columns at height 20 give
        // 142. No row is narrower than the widest shape.
        int rowWidth =
            options.atlasWidth > 0
                ? std::max(options.atlasWidth, widest)
                : std::max(widest,
                           static_cast<int>(std::ceil(std::sqrt(static_cast<double>(inked) * font.height))));
        // The summed widths fit exactly, so pack never starts a second row.
        if (options.oneRow) {
            rowWidth = static_cast<int>(std::max<int64_t>(inked, 1));
        }
        std::vector<platform::IntRect> cells = pack(shapes[l], font.height, rowWidth);
        int atlasWidth = 1;
        int atlasHeight = font.height;
        for (const platform::IntRect& r : cells) {
            atlasWidth = std::max(atlasWidth, r.x + r.width);
            atlasHeight = std::max(atlasHeight, r.y + r.height);
        }
        if (atlasWidth > kMaxAtlasSide || atlasHeight > kMaxAtlasSide) {
            throw std::runtime_error("layer " + layer.spec.name + " needs an atlas of " +
                                     std::to_string(atlasWidth) + " x " + std::to_string(atlasHeight) +
                                     " pixels, more than " + std::to_string(kMaxAtlasSide) + " a side" +
                                     (options.oneRow ? " in the single row of the text format" : ""));
        }
        layer.coverage = Coverage(atlasWidth, atlasHeight);
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const Shape& s = shapes[l][i];
            const platform::IntRect& cell = cells[i];
            if (!cell.isEmpty()) {
                // A shape with top -10 in a band from -14 starts 4 rows into its cell, so
                // baselines line up across all cells and layers.
                layer.coverage.paste(s.coverage, cell.x, cell.y + s.top - bandTop);
            }
            layer.glyphs.push_back({codes[i], glyphs[i].advance, cell.isEmpty() ? 0 : s.left, cell});
        }
        font.layers.push_back(std::move(layer));
    }
    return font;
}

} // namespace hixfont
