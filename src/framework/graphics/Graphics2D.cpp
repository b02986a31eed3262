#include "framework/graphics/Graphics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "platform/Numbers.h"

#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageInst.h"

namespace framework {

platform::Bitmap Graphics2D::mScratchData;

namespace {

// Beyond this a position lies far outside any bitmap; clamping keeps the integer conversion
// defined for any input.
constexpr double kFarAway = 1 << 30;

// The nearest whole pixel, halves going right and down; false for NaN.
bool nearestPixel(double v, int& out) {
    double r = platform::roundHalfUp(v);
    if (std::isnan(r)) {
        return false;
    }
    out = static_cast<int>(std::clamp(r, -kFarAway, kFarAway));
    return true;
}

// The pixel edges of [from, to) rounded to the nearest whole pixel, limited to [0, size).
bool pixelSpan(double from, double to, int size, int& lo, int& hi) {
    double l = std::clamp(platform::roundHalfUp(from), 0.0, static_cast<double>(size));
    double h = std::clamp(platform::roundHalfUp(to), 0.0, static_cast<double>(size));
    if (!(h > l)) {
        return false;
    }
    lo = static_cast<int>(l);
    hi = static_cast<int>(h);
    return true;
}

} // namespace

Graphics2D::Graphics2D(platform::Bitmap& data) : mData(&data) {
    stateStack.push_back(std::make_unique<GraphicsState>());
    mState = stateStack.front().get();
    clearClipRect();
}

void Graphics2D::pushState() {
    ++stackPos;
    if (stackPos == stateStack.size()) {
        stateStack.push_back(std::make_unique<GraphicsState>());
    }
    GraphicsState* next = stateStack[stackPos].get();
    *next = *mState;
    mState = next;
}

void Graphics2D::popState() {
    if (stackPos == 0) {
        throw platform::Error("Unable to pop empty stack.");
    }
    --stackPos;
    mState = stateStack[stackPos].get();
}

void Graphics2D::reset() {
    stackPos = 0;
    mState = stateStack.front().get();
    mState->affineMatrix.setIdentity();
    clearClipRect();
    mState->font.reset();
}

void Graphics2D::translate(double tX, double tY) {
    mState->affineMatrix.translate(tX, tY);
}

void Graphics2D::scale(double sX, double sY) {
    mState->affineMatrix.scale(sX, sY);
}

void Graphics2D::transform(const platform::Matrix& matrix) {
    platform::Matrix m = matrix;
    m.concat(mState->affineMatrix);
    mState->affineMatrix = m;
}

void Graphics2D::setTransform(const platform::Matrix& matrix) {
    mState->affineMatrix = matrix;
}

void Graphics2D::identity() {
    mState->affineMatrix.setIdentity();
}

void Graphics2D::setClipRect(double x, double y, double w, double h, bool clear) {
    platform::Rectangle r{x, y, w, h};
    mState->clipRect = clear ? r : mState->clipRect.intersection(r);
}

void Graphics2D::clearClipRect() {
    mState->clipRect = {0, 0, static_cast<double>(mData->width()), static_cast<double>(mData->height())};
}

void Graphics2D::setFont(std::shared_ptr<FontInst> font) {
    mState->font = std::move(font);
}

void Graphics2D::drawString(const std::string& str, double x, double y) {
    FontInst* font = mState->font.get();
    if (font == nullptr) {
        return;
    }
    font->draw(*this, x, y, str, mState->clipRect);
}

void Graphics2D::drawImage(const ImageInst& img, double x, double y) {
    if (img.width() == 0 || img.height() == 0 || mState->clipRect.isEmpty()) {
        return;
    }
    // A copy rather than translating the state there and back, which would not always restore
    // the translation exactly.
    platform::Matrix m = mState->affineMatrix;
    m.tx += x;
    m.ty += y;
    mData->draw(img.pixels(), m, img.useColor ? &img.colorTransform() : nullptr, &mState->clipRect,
                img.doSmoothing);
}

void Graphics2D::blitImage(const ImageInst& img, double tX, double tY) {
    blitImage(img, tX, tY, img.srcRect());
}

void Graphics2D::blitImage(const ImageInst& img, double tX, double tY, const platform::IntRect& part) {
    const platform::Matrix& m = mState->affineMatrix;
    int dx = 0;
    int dy = 0;
    if (!nearestPixel(m.tx + tX + img.destPt.x, dx) || !nearestPixel(m.ty + tY + img.destPt.y, dy)) {
        return;
    }
    // The part's corner is added after rounding, so that the part lands exactly where it lies in
    // the whole image.
    dx += part.x;
    dy += part.y;
    if (img.useColor) {
        // A whole-pixel translation samples every texel exactly once, so this is the tinted copy.
        // The image's tint only multiplies, so the transparent rest would stay transparent.
        mData->draw(img.pixels(), platform::Matrix::translation(dx, dy), &img.colorTransform(), nullptr,
                    false, &part);
    } else {
        mData->copyPixels(img.pixels(), part, dx, dy, true);
    }
}

void Graphics2D::fillRect(double x, double y, double w, double h, uint32_t color) {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    if (color >> 24 == 0 || !pixelSpan(x, x + w, mData->width(), left, right) ||
        !pixelSpan(y, y + h, mData->height(), top, bottom)) {
        return;
    }
    platform::IntRect area{0, 0, right - left, bottom - top};
    if (color >> 24 == 0xFF) {
        mData->fillRect({left, top, area.width, area.height}, color);
        return;
    }
    if (mScratchData.width() < area.width || mScratchData.height() < area.height) {
        mScratchData = platform::Bitmap(std::max(mScratchData.width(), area.width),
                                        std::max(mScratchData.height(), area.height), true, 0);
    }
    mScratchData.fillRect(area, color);
    mData->copyPixels(mScratchData, area, left, top, true);
}

} // namespace framework
