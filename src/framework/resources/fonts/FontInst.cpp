/*
 * Measures and draws text with a shared font, adding this instance's own scale and tint. Both draw
 * overloads lay the text out once through layOut, keep the result in mLayout and hand over to
 * drawLayout, which skips glyphs outside the clip. The layout is kept unscaled and untinted, so a
 * new scale or colour needs no new layout. Measuring does not use the kept layout; it asks the
 * layers for each character.
 */
#include "framework/resources/fonts/FontInst.h"

#include <algorithm>

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/utils/Utils.h"

namespace framework {

FontInst::FontInst(std::shared_ptr<FontData> data) : mData(std::move(data)) {}

void FontInst::setColor(double a, double r, double g, double b) {
    mColorTransform.alphaMultiplier = a;
    mColorTransform.redMultiplier = r;
    mColorTransform.greenMultiplier = g;
    mColorTransform.blueMultiplier = b;
}

// The widest advance among the layers. Starting from 0 means a font without layers, or with only
// negative widths, gives 0.
double FontInst::advance(char16_t charCode) const {
    double width = 0;
    for (auto& layer : mData->layerList) {
        width = std::max(width, layer->getCharData(charCode).mWidth);
    }
    return width;
}

// The unnamed second argument takes no part, so the width is the same whatever character follows.
double FontInst::charWidthKern(char16_t charCode, int32_t) const {
    return advance(charCode) * mScale;
}

double FontInst::stringWidth(std::string_view str) const {
    return stringWidth(Utils::toUTF16(str));
}

double FontInst::stringWidth(std::u16string_view str) const {
    double width = 0;
    // Counts UTF-16 code units, so a character beyond 65535 adds two advances.
    for (char16_t c : str) {
        width += advance(c);
    }
    return width * mScale;
}

double FontInst::stringImageWidth(std::string_view str) const {
    return stringImageWidth(Utils::toUTF16(str));
}

double FontInst::stringImageWidth(std::u16string_view str) const {
    if (mData->layerList.empty()) {
        return 0;
    }
    double firstOffset = mData->layerList.front()->mOffset.x;
    double pen = 0;
    double result = 0;
    for (char16_t c : str) {
        for (auto& layer : mData->layerList) {
            const CharData& glyph = layer->getCharData(c);
            if (glyph.mImage) {
                // Overwritten rather than compared, so the result is the right edge of the last
                // glyph that has an image: pen 10, offsets 0 and 1 and a width of 6 give 17.
                // Trailing characters without an image move the pen but add nothing.
                result = pen + firstOffset + glyph.mOffset.x + glyph.mImage->width();
            }
        }
        pen += advance(c);
    }
    return result * mScale;
}

double FontInst::getAscent() const {
    double ascent = 0;
    for (auto& layer : mData->layerList) {
        ascent = std::max(ascent, layer->mAscent);
    }
    return ascent * mScale;
}

double FontInst::getHeight() const {
    double height = 0;
    for (auto& layer : mData->layerList) {
        height = std::max(height, layer->height());
    }
    return height * mScale;
}

double FontInst::getLineSpacing() const {
    double spacing = 0;
    for (auto& layer : mData->layerList) {
        spacing = std::max(spacing, layer->mSpacing);
    }
    return spacing * mScale;
}

void FontInst::draw(Graphics2D& g, double x, double y, std::string_view str,
                    const platform::Rectangle& clipRect) const {
    // A layout made from UTF-16 leaves utf8 empty, so without the fromUtf8 test an empty text
    // would match it and draw the old glyphs.
    if (!mLayout.valid || !mLayout.fromUtf8 || mLayout.utf8 != str) {
        layOut(Utils::toUTF16(str));
        // Set after layOut, which clears both fields.
        mLayout.fromUtf8 = true;
        mLayout.utf8 = str;
    }
    drawLayout(g, x, y, clipRect);
}

void FontInst::draw(Graphics2D& g, double x, double y, std::u16string_view str) const {
    // A layout made from UTF-8 serves here too, since layOut stores the units in either case.
    if (!mLayout.valid || mLayout.units != str) {
        layOut(str);
    }
    drawLayout(g, x, y, g.state().clipRect);
}

void FontInst::layOut(std::u16string_view str) const {
    mLayout.valid = true;
    mLayout.fromUtf8 = false;
    mLayout.utf8.clear();
    mLayout.units = str;
    mLayout.layers.assign(mData->layerList.size(), {});
    double firstOffset = mData->layerList.empty() ? 0 : mData->layerList.front()->mOffset.x;
    for (size_t i = 0; i < mData->layerList.size(); ++i) {
        FontLayer& layer = *mData->layerList[i];
        double pen = 0;
        for (char16_t c : str) {
            const CharData& glyph = layer.getCharData(c);
            if (glyph.mImage) {
                // Keeps a pointer to the glyph, so glyphs of the shared font must stay in place
                // while the layout is in use.
                mLayout.layers[i].push_back({&glyph, pen + firstOffset + glyph.mOffset.x});
            }
            // A negative width does not pull the pen back, in line with advance, which never goes
            // below 0.
            if (glyph.mWidth > 0) {
                pen += glyph.mWidth;
            }
        }
    }
}

void FontInst::drawLayout(Graphics2D& g, double x, double y, const platform::Rectangle& clipRect) const {
    if (clipRect.isEmpty()) {
        return;
    }
    platform::Matrix saved = g.getTransform();
    g.identity();
    // Every glyph goes through the same matrix, moved by its pen position: a glyph at px has its
    // origin where the pen's start maps px to. The culling test needs only that origin.
    platform::Matrix base = platform::Matrix::translation(0, 0);
    base.scale(mScale, mScale);
    base.concat(saved);
    // Smoothing reaches a pixel past an image's edge: the margin keeps such pixels drawn.
    constexpr double kMargin = 1;
    // The boxes below are worked out without x and y, so the clip is moved the other way once: a
    // clip starting at 20 with x 50 gives 20 - 1 - 50 = -31.
    double clipLeft = clipRect.left() - kMargin - x;
    double clipRight = clipRect.right() + kMargin - x;
    double clipTop = clipRect.top() - kMargin - y;
    double clipBottom = clipRect.bottom() + kMargin - y;
    for (size_t i = 0; i < mLayout.layers.size(); ++i) {
        Color mult = Color::fromInt(mData->layerList[i]->mColorMult);
        for (const PlacedGlyph& placed : mLayout.layers[i]) {
            ImageInst& image = *placed.glyph->mImage;
            // The glyph image's box: its corners through the matrix.
            double w = image.width();
            double h = image.height();
            platform::Point origin = base.transformPoint({placed.x, 0});
            // A turned or mirrored matrix can put any corner outermost, so all four are compared.
            // With a = -1, c = 0 and w = 8, the box runs from origin.x - 8 to origin.x.
            double left = origin.x + std::min({0.0, base.a * w, base.c * h, base.a * w + base.c * h});
            double right = origin.x + std::max({0.0, base.a * w, base.c * h, base.a * w + base.c * h});
            double top = origin.y + std::min({0.0, base.b * w, base.d * h, base.b * w + base.d * h});
            double bottom = origin.y + std::max({0.0, base.b * w, base.d * h, base.b * w + base.d * h});
            if (right <= clipLeft || left >= clipRight || bottom <= clipTop || top >= clipBottom) {
                continue;
            }
            // The pen position goes in before the scale and so is scaled too: placed.x 10 at scale
            // 2 under a saved shift of 100 lands at 120, the point base gave for the culling test.
            platform::Matrix m = platform::Matrix::translation(placed.x, 0);
            m.scale(mScale, mScale);
            m.concat(saved);
            // Glyph images are shared by every instance, so their colour is set anew each time.
            image.setColor(
                mColorTransform.alphaMultiplier * mult.alpha, mColorTransform.redMultiplier * mult.red,
                mColorTransform.greenMultiplier * mult.green, mColorTransform.blueMultiplier * mult.blue);
            image.useColor = true;
            g.setTransform(m);
            g.drawImage(image, x, y);
        }
    }
    // The loop leaves the last glyph's matrix in the context, which the caller's next drawing
    // would otherwise use.
    g.setTransform(saved);
}

} // namespace framework
