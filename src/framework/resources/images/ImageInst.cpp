/*
 * Points an instance at one cel of the shared list and keeps mFrame and mPixels in step: both
 * setFrame forms change them through selectCel, and the constructor starts both at cel 0. The cels
 * stay alive because the instance holds a share of their ImageData.
 */
#include "framework/resources/images/ImageInst.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Error.h"

namespace framework {

ImageInst::ImageInst(std::shared_ptr<ImageData> data) : mData(std::move(data)) {
    if (!mData || mData->cels.empty()) {
        throw platform::Error("Image data has no cels.");
    }
    mPixels = &mData->cels.front();
}

void ImageInst::setFrame(int n) {
    int count = static_cast<int>(mData->cels.size());
    if (n < 0 || n >= count) {
        throw platform::Error("Frame '" + std::to_string(n) + "' is out of range [0, " +
                              std::to_string(count - 1) + "]");
    }
    if (n != mFrame) {
        selectCel(n);
    }
}

// With 4 columns, frame 1, column 2 and row 1 give 1 + 2 + 1 * 4 = 7. In a grid of 2 rows that is
// the last cel, and larger sums stay on it.
void ImageInst::setFrame(int frame, int col, int row) {
    // In 64 bits: particle definitions carry these numbers from their bytes.
    int64_t index = int64_t{frame} + col + int64_t{row} * mData->cols;
    int64_t last = static_cast<int64_t>(mData->cels.size()) - 1;
    selectCel(static_cast<int>(std::clamp<int64_t>(index, 0, last)));
}

void ImageInst::selectCel(int index) {
    mFrame = index;
    mPixels = &mData->cels[static_cast<size_t>(index)];
}

Graphics2D& ImageInst::graphics() {
    if (!mGraphics) {
        mGraphics = std::make_unique<Graphics2D>(*mPixels);
    }
    return *mGraphics;
}

void ImageInst::setColor(double a, double r, double g, double b) {
    mColorTransform.alphaMultiplier = a;
    mColorTransform.redMultiplier = r;
    mColorTransform.greenMultiplier = g;
    mColorTransform.blueMultiplier = b;
}

} // namespace framework
