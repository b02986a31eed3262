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

double FontInst::advance(char16_t charCode) const {
    double width = 0;
    for (auto& layer : mData->layerList) {
        width = std::max(width, layer->getCharData(charCode).mWidth);
    }
    return width;
}

double FontInst::charWidthKern(char16_t charCode, int32_t) const {
    return advance(charCode) * mScale;
}

double FontInst::stringWidth(std::string_view str) const {
    return stringWidth(Utils::toUTF16(str));
}

double FontInst::stringWidth(std::u16string_view str) const {
    double width = 0;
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
                    const platform::Rectangle&) const {
    draw(g, x, y, Utils::toUTF16(str));
}

void FontInst::draw(Graphics2D& g, double x, double y, std::u16string_view str) const {
    platform::Matrix saved = g.getTransform();
    g.identity();
    double firstOffset = mData->layerList.empty() ? 0 : mData->layerList.front()->mOffset.x;
    for (auto& layer : mData->layerList) {
        Color mult = Color::fromInt(layer->mColorMult);
        double pen = 0;
        for (char16_t c : str) {
            CharData& glyph = layer->getCharData(c);
            if (glyph.mImage) {
                // Glyph images are shared by every instance, so their colour is set anew each time.
                glyph.mImage->setColor(
                    mColorTransform.alphaMultiplier * mult.alpha, mColorTransform.redMultiplier * mult.red,
                    mColorTransform.greenMultiplier * mult.green, mColorTransform.blueMultiplier * mult.blue);
                glyph.mImage->useColor = true;
                platform::Matrix m = platform::Matrix::translation(pen + firstOffset + glyph.mOffset.x, 0);
                m.scale(mScale, mScale);
                m.concat(saved);
                g.setTransform(m);
                g.drawImage(*glyph.mImage, x, y);
            }
            if (glyph.mWidth > 0) {
                pen += glyph.mWidth;
            }
        }
    }
    g.setTransform(saved);
}

} // namespace framework
