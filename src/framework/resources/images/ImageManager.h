#pragma once

#include <memory>
#include <string>

#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/images/ImageInst.h"

namespace framework {

class AppBase;

// Hands out image instances by id, over data decoded once per id.
class ImageManager {
public:
    explicit ImageManager(AppBase* app) : mApp(app) {}

    // A new instance over the id's shared data; throws "Image '<id>' is not loaded." when the id
    // has neither an image descriptor nor image data.
    // An image whose decoding failed throws its decoding error, logged once at the failure, on
    // every request until ResourceManager::retry.
    std::unique_ptr<ImageInst> getImageInst(const std::string& id);
    // As getImageInst, but null where that throws: for a screen that can do without the image.
    std::unique_ptr<ImageInst> findImageInst(const std::string& id);
    // Registers a descriptor in the local table, where it shadows a library row of the same id.
    void addDescriptor(const std::string& id, std::shared_ptr<ImageDescriptor> desc);

private:
    AppBase* mApp;
};

} // namespace framework
