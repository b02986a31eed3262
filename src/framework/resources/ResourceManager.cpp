/*
 * Answers requests by id from a local table backed by a loaded library, and remembers which ids
 * failed to build. loadResourceLibrary starts the load and returns; the loader's completion event
 * later runs handleLoaded, which has the root factory open the package. The factory therefore has
 * to be set before the load completes.
 */
#include "framework/resources/ResourceManager.h"

#include <cmath>

#include "platform/Error.h"
#include "platform/Runtime.h"

#include "framework/AppBase.h"

namespace framework {

std::shared_ptr<ResourceObject> ResourceManager::getResource(const std::string& id) const {
    auto it = mResources.find(id);
    std::shared_ptr<ResourceObject> local = it == mResources.end() ? nullptr : it->second;
    // A null stored in the local table counts as no entry, so the library is still asked.
    if (!mLibrary || local) {
        return local;
    }
    return mLibrary->getResource(id);
}

void ResourceManager::setResource(const std::string& id, std::shared_ptr<ResourceObject> resource) {
    mResources[id] = std::move(resource);
    // Without this, resolveResource would go on throwing the old message although the table now
    // holds a new object.
    mFailures.erase(id);
}

const std::string* ResourceManager::failureOf(const std::string& id) const {
    auto it = mFailures.find(id);
    return it == mFailures.end() ? nullptr : &it->second;
}

void ResourceManager::recordFailure(const std::string& id, const std::string& message) {
    mFailures[id] = message;
    AppBase::log("Unable to load resource '" + id + "': " + message + " (not tried again until retried)",
                 "ERROR");
}

void ResourceManager::loadResourceLibrary(const std::string& filename) {
    if (mIsLoading) {
        throw platform::Error("Only one library may be loaded at a time.");
    }
    mIsLoading = true;
    mHasFailed = false;
    mLoader = platform::Runtime::current().loader().loadPackage(filename);
    // The listeners hold a bare this, so the manager has to outlive the request.
    mLoader->addEventListener(platform::Event::COMPLETE, [this](const platform::Event&) { handleLoaded(); });
    mLoader->addEventListener(platform::Event::IO_ERROR, [this, filename](const platform::Event& e) {
        mHasFailed = true;
        AppBase::log("Unable to load resource library '" + filename +
                         "': " + static_cast<const platform::ErrorEvent&>(e).text,
                     "ERROR");
    });
}

void ResourceManager::handleLoaded() {
    std::shared_ptr<ResourceLibrary> root;
    if (mRootFactory) {
        try {
            root = mRootFactory(mLoader->package());
        } catch (const std::exception& e) {
            AppBase::log(std::string("Unable to open resource library: ") + e.what(), "ERROR");
        }
    }
    // Assigned even when the factory is unset or threw, so an earlier library is dropped then;
    // objects in the local table remain.
    mLibrary = root;
    mIsLoading = false;
}

double ResourceManager::getPercentageLoaded() const {
    if (!mIsLoading) {
        return 1;
    }
    // The added 1 avoids a division by zero while the total is 0, and holds the value below 1
    // until loading ends: 99 of 99 bytes give 99 / 100 = 0.99.
    double p = mLoader->bytesLoaded() / (mLoader->bytesTotal() + 1);
    return std::isnan(p) ? 0 : p;
}

} // namespace framework
