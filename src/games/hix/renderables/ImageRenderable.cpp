#include "games/hix/renderables/ImageRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageInst.h"

namespace hix {

ImageRenderable::ImageRenderable(std::shared_ptr<framework::ImageInst> theImage, double theDepth)
    : mImage(std::move(theImage)), mDepth(theDepth) {}

void ImageRenderable::draw(framework::Graphics2D& g) {
    // An empty text renders no image; there is nothing to copy then.
    if (mImage) {
        g.blitImage(*mImage);
    }
}

std::string ImageRenderable::toString() const {
    return "Image@" + platform::formatNumber(mDepth);
}

} // namespace hix
