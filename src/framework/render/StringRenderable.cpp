/*
 * Turns a text into one ready image plus a place for it, so that drawing is a single copy. Changes
 * to text, font, justification or box all end in render, which builds a new image and places it in
 * the box. setColor works on the present image instead and keeps its values for the next one.
 */
#include "framework/render/StringRenderable.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/utils/Utils.h"

namespace framework {

StringRenderable::StringRenderable(double depth) : mDepth(depth) {}

void StringRenderable::setText(std::string text) {
    mText = std::move(text);
    render();
}

void StringRenderable::setFont(std::shared_ptr<FontInst> font) {
    mFont = std::move(font);
    render();
}

void StringRenderable::setJustification(std::string justification) {
    mJustify = std::move(justification);
    render();
}

void StringRenderable::setBounds(double x, double y, double width, double height) {
    mBounds = {x, y, width, height};
    render();
}

void StringRenderable::setColor(double a, double r, double g, double b) {
    mTinted = true;
    mImageAlpha = a;
    mImageRed = r;
    mImageGreen = g;
    mImageBlue = b;
    if (mTextImage) {
        mTextImage->setColor(a, r, g, b);
        mTextImage->useColor = true;
    }
}

void StringRenderable::draw(Graphics2D& g) {
    if (mFont && mTextImage) {
        g.blitImage(*mTextImage, mTextBounds.x, mTextBounds.y);
    }
}

std::string StringRenderable::toString() const {
    return "String@" + platform::formatNumber(mDepth);
}

void StringRenderable::render() {
    double justify = mJustify == JUSTIFY_LEFT    ? Utils::JUSTIFY_LEFT
                     : mJustify == JUSTIFY_RIGHT ? Utils::JUSTIFY_RIGHT
                                                 : Utils::JUSTIFY_CENTER;
    mTextImage = mFont ? Utils::createStringImage(mText, mFont, mBounds, justify) : nullptr;
    // Cleared before the early return, so a block left without an image does not keep the place of
    // its former one.
    mTextBounds = {};
    if (!mTextImage) {
        return;
    }
    // The new image has not received the earlier tint, so the kept multipliers go onto it here,
    // after mTextImage is set, because setColor skips a missing image.
    if (mTinted) {
        setColor(mImageAlpha, mImageRed, mImageGreen, mImageBlue);
    }
    mTextBounds.width = mTextImage->width();
    mTextBounds.height = mTextImage->height();
    // Needs the width and height set just above, since the place depends on both sizes.
    Utils::align(mTextBounds, mBounds, justify, Utils::ALIGN_CENTER);
}

} // namespace framework
