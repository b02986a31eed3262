/*
 * Turns an id into a usable instance: the resource lookup yields the id's ImageData, with
 * createData as the step from descriptor to data, and each request wraps that data in its own
 * ImageInst, so frame and colour settings stay with one user.
 */
#include "framework/resources/images/ImageManager.h"

#include "platform/Error.h"

#include "framework/AppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceNotLoadedError.h"

namespace framework {

std::unique_ptr<ImageInst> ImageManager::getImageInst(const std::string& id) {
    auto data = resolveResource<ImageData, ImageDescriptor>(
        mApp->resourceManager(), id, [](ImageDescriptor& d) { return d.createData(); });
    if (!data) {
        throw ResourceNotLoadedError("Image '" + id + "' is not loaded.");
    }
    return std::make_unique<ImageInst>(data);
}

std::unique_ptr<ImageInst> ImageManager::findImageInst(const std::string& id) {
    // Exceptions that are not a platform::Error still reach the caller.
    try {
        return getImageInst(id);
    } catch (const platform::Error&) {
        return nullptr;
    }
}

void ImageManager::addDescriptor(const std::string& id, std::shared_ptr<ImageDescriptor> desc) {
    mApp->resourceManager().setResource(id, std::move(desc));
}

} // namespace framework
