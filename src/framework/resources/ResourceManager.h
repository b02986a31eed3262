#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Loader.h"
#include "platform/Package.h"

#include "framework/resources/ResourceLibrary.h"
#include "framework/resources/ResourceObject.h"

namespace framework {

class AppBase;

// The table of resources by id: a local table, consulted first, over the rows of a loaded
// resource library. The first request for an id turns its descriptor into shared data, which the
// local table keeps under the same id.
class ResourceManager {
public:
    // Builds the root object of a library from its loaded package; the game registers one for
    // its resource file. Nothing, or a throw, leaves the library unset.
    using RootFactory = std::function<std::shared_ptr<ResourceLibrary>(std::shared_ptr<platform::Package>)>;

    explicit ResourceManager(AppBase* app) : mApp(app) {}

    std::shared_ptr<ResourceObject> getResource(const std::string& id) const;
    void setResource(const std::string& id, std::shared_ptr<ResourceObject> resource);

    void setRootFactory(RootFactory factory) { mRootFactory = std::move(factory); }
    // Starts loading a library file of the data folder; throws while a load is under way.
    void loadResourceLibrary(const std::string& filename);
    bool isLoading() const { return mIsLoading; }
    // A load that failed stays loading, with its progress below 1; this tells the failure apart.
    bool hasFailed() const { return mHasFailed; }
    double getPercentageLoaded() const;
    ResourceLibrary* library() const { return mLibrary.get(); }

private:
    void handleLoaded();

    AppBase* mApp;
    std::map<std::string, std::shared_ptr<ResourceObject>> mResources;
    std::shared_ptr<ResourceLibrary> mLibrary;
    bool mIsLoading = false;
    bool mHasFailed = false;
    std::shared_ptr<platform::LoadRequest> mLoader;
    RootFactory mRootFactory;
};

// The shared data a manager hands out instances over: the local table's data for the id, or the
// data its descriptor builds (stored then under the id). Nothing when the id holds neither.
template <typename Data, typename Descriptor, typename Build>
std::shared_ptr<Data> resolveResource(ResourceManager& manager, const std::string& id, Build build) {
    std::shared_ptr<ResourceObject> object = manager.getResource(id);
    if (auto descriptor = std::dynamic_pointer_cast<Descriptor>(object)) {
        std::shared_ptr<Data> data = build(*descriptor);
        manager.setResource(id, data);
        return data;
    }
    return std::dynamic_pointer_cast<Data>(object);
}

} // namespace framework
