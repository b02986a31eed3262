#pragma once

#include <functional>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/resources/ResourceObject.h"

namespace framework {

class ImageData;

// The recipe of an image: a colour part and an alpha part (whose red channel becomes the image's
// alpha), cut into rows x cols cels.
class ImageDescriptor : public ResourceObject {
public:
    // Decodes a picture into a new bitmap on every call; empty for a part the image lacks.
    using BitmapAsset = std::function<platform::Bitmap()>;

    explicit ImageDescriptor(BitmapAsset rgbClass = {}, BitmapAsset alphaClass = {}, int rows = 1,
                             int cols = 1);

    // Decodes the parts and cuts them into new image data. Throws an Error when there is no part,
    // or when the image has fewer pixels than cels along a side; decoding errors pass through.
    std::shared_ptr<ImageData> createData() const;

private:
    BitmapAsset mRGBClass;
    BitmapAsset mAlphaClass;
    int mRows;
    int mCols;
};

} // namespace framework
