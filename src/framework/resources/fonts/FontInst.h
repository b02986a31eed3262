#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

#include "framework/resources/fonts/FontData.h"

namespace framework {

class Graphics2D;

// One use of a shared font, with its own scale and colour. Every metric is the font's value times
// the scale. Texts are UTF-8 and are measured and drawn by UTF-16 code unit; the UTF-16 overloads
// spare the decoding where a caller already holds code units. Measuring and drawing a character
// the font lacks adds an empty glyph to the shared tables.
class FontInst {
public:
    explicit FontInst(std::shared_ptr<FontData> data);

    double scale() const { return mScale; }
    void setScale(double value) { mScale = value; }
    // The instance's multipliers, normally 0..1.
    void setColor(double a, double r, double g, double b);
    const platform::ColorTransform& colorTransform() const { return mColorTransform; }

    // The sum of the characters' advances.
    double stringWidth(std::string_view str) const;
    double stringWidth(std::u16string_view str) const;
    // The right edge of the last glyph image met in laying out the text: the width of its ink.
    double stringImageWidth(std::string_view str) const;
    double stringImageWidth(std::u16string_view str) const;
    // The advance of one character: the largest width over the layers; the previous character
    // takes no part, as no kerning is applied.
    double charWidthKern(char16_t charCode, int32_t prevCode) const;

    // The largest value over the layers, at least 0.
    double getAscent() const;
    double getHeight() const;
    double getLineSpacing() const;

    // Draws the text with its glyph tops at (x, y), device pixels the context's matrix neither
    // scales nor turns; the glyphs go through the matrix scaled by the instance scale. A glyph
    // wholly outside the clip rectangle is skipped; the others are clipped by the context as every
    // image it draws. The context's matrix is the same afterwards. The layout of the last text
    // drawn is kept, so a text drawn unchanged frame after frame is laid out once.
    void draw(Graphics2D& g, double x, double y, std::string_view str,
              const platform::Rectangle& clipRect) const;
    // As above, clipped by the context's current clip rectangle.
    void draw(Graphics2D& g, double x, double y, std::u16string_view str) const;

    const std::shared_ptr<FontData>& data() const { return mData; }

private:
    // A glyph with an image and its left edge from the pen's start, in font units. The glyph
    // lives in its layer's table, whose entries never move.
    struct PlacedGlyph {
        const CharData* glyph;
        double x;
    };
    // The placed glyphs of each layer for one text, and that text.
    struct Layout {
        bool valid = false;
        bool fromUtf8 = false;
        std::string utf8;
        std::u16string units;
        std::vector<std::vector<PlacedGlyph>> layers;
    };

    double advance(char16_t charCode) const;
    void layOut(std::u16string_view str) const;
    void drawLayout(Graphics2D& g, double x, double y, const platform::Rectangle& clipRect) const;

    std::shared_ptr<FontData> mData;
    mutable Layout mLayout;
    double mScale = 1;
    platform::ColorTransform mColorTransform;
};

} // namespace framework
