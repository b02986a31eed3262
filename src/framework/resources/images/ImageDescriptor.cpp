/*
 * Builds an image in two stages: createData decodes the colour and alpha pictures and merges them
 * into one transparent bitmap, then cut divides that bitmap into row-major cels. The merge has to
 * come first, since the cels are copied from a bitmap whose alpha is already in place.
 */
#include "framework/resources/images/ImageDescriptor.h"

#include <cstdint>
#include <string>

#include "platform/Error.h"

#include "framework/resources/images/ImageData.h"

namespace framework {

namespace {

// The merge writes into the alpha channel, so a picture without one is first copied into a bitmap
// that has it.
platform::Bitmap transparentCopy(platform::Bitmap part) {
    if (part.transparent()) {
        return part;
    }
    platform::Bitmap copy(part.width(), part.height(), true, 0);
    copy.copyPixels(part, part.rect(), 0, 0);
    return copy;
}

// Cel c of n along a side of size pixels spans floor(c * size / n) to floor((c + 1) * size / n),
// so cels of a fractional size tile the image without gaps or overlaps.
int celEdge(int c, int size, int n) {
    // The product is taken in 64 bits because c * size can exceed an int. A width of 10 in 3
    // columns gives edges 0, 3, 6 and 10, so cels 3, 3 and 4 wide.
    return static_cast<int>(int64_t{c} * size / n);
}

std::shared_ptr<ImageData> cut(platform::Bitmap image, int rows, int cols) {
    int width = image.width();
    int height = image.height();
    // With no more cels than pixels along a side, neighbouring edges differ by at least 1, so no
    // cel is empty.
    if (rows < 1 || cols < 1 || rows > height || cols > width) {
        throw platform::Error("Image of " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels cannot be cut into " + std::to_string(rows) + " rows and " +
                              std::to_string(cols) + " columns.");
    }
    auto data = std::make_shared<ImageData>(platform::Bitmap{}, rows, cols);
    data->celWidth = static_cast<double>(width) / cols;
    data->celHeight = static_cast<double>(height) / rows;
    // The constructor has put in one empty bitmap; left there, it would be cel 0 and shift every
    // index by one.
    data->cels.clear();
    if (rows == 1 && cols == 1) {
        data->cels.push_back(std::move(image));
        return data;
    }
    data->cels.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int row = 0; row < rows; ++row) {
        int top = celEdge(row, height, rows);
        int bottom = celEdge(row + 1, height, rows);
        for (int col = 0; col < cols; ++col) {
            int left = celEdge(col, width, cols);
            int right = celEdge(col + 1, width, cols);
            platform::Bitmap& cel = data->cels.emplace_back(right - left, bottom - top, true, 0);
            cel.copyPixels(image, {left, top, right - left, bottom - top}, 0, 0);
        }
    }
    return data;
}

} // namespace

ImageDescriptor::ImageDescriptor(BitmapAsset rgbClass, BitmapAsset alphaClass, int rows, int cols)
    : mRGBClass(std::move(rgbClass)), mAlphaClass(std::move(alphaClass)), mRows(rows), mCols(cols) {}

std::shared_ptr<ImageData> ImageDescriptor::createData() const {
    if (!mRGBClass && !mAlphaClass) {
        throw platform::Error("Image is empty.");
    }
    platform::Bitmap result;
    if (mRGBClass) {
        result = transparentCopy(mRGBClass());
    }
    if (mAlphaClass) {
        platform::Bitmap alpha = mAlphaClass();
        if (!mRGBClass) {
            // With no colour part, the alpha picture supplies the colours as well.
            result = transparentCopy(alpha);
        }
        // Outside the alpha part the colour part keeps its own alpha.
        result.copyChannel(alpha, alpha.rect(), 0, 0, platform::Channel::Red, platform::Channel::Alpha);
    }
    return cut(std::move(result), mRows, mCols);
}

} // namespace framework
