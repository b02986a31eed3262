/*
 * Connects parsing to the application: each image id met by parse is looked up in the image
 * manager, and the result is held as a shared image.
 */
#include "framework/resources/reanimator/ReanimDescriptor.h"

#include "framework/AppBase.h"
#include "framework/resources/images/ImageManager.h"

namespace framework {

std::shared_ptr<ReanimDefinition> ReanimDescriptor::createReanimData(AppBase& app) const {
    ImageManager& images = app.imageManager();
    return parse(
        [&images](const std::string& id) { return std::shared_ptr<ImageInst>(images.getImageInst(id)); });
}

} // namespace framework
