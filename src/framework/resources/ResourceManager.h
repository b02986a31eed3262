#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Error.h"
#include "platform/Loader.h"
#include "platform/Package.h"

#include "framework/resources/ResourceLibrary.h"
#include "framework/resources/ResourceNotLoadedError.h"
#include "framework/resources/ResourceObject.h"

namespace framework {

class AppBase;

// The table of resources by id: a local table, consulted first, over the rows of a loaded
// resource library. The first request for an id turns its descriptor into shared data, which the
// local table keeps under the same id. A descriptor whose data fails to build (a damaged entry) is
// logged once and its failure kept: later requests for the id fail at once with the same message,
// building and logging nothing, until retry asks for the id again.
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

    // The message of the id's failed build, or null when it has not failed.
    const std::string* failureOf(const std::string& id) const;
    // Keeps the failure and logs it (once: the managers check failureOf before building).
    void recordFailure(const std::string& id, const std::string& message);
    // Forgets the id's failure, so that the next request builds it again; so does setting the id.
    void retry(const std::string& id) { mFailures.erase(id); }
    void retryAll() { mFailures.clear(); }

private:
    void handleLoaded();

    AppBase* mApp;
    std::map<std::string, std::shared_ptr<ResourceObject>> mResources;
    std::map<std::string, std::string> mFailures;
    std::shared_ptr<ResourceLibrary> mLibrary;
    bool mIsLoading = false;
    bool mHasFailed = false;
    std::shared_ptr<platform::LoadRequest> mLoader;
    RootFactory mRootFactory;
};

// The shared data a manager hands out instances over: the local table's data for the id, or the
// data its descriptor builds (stored then under the id). Nothing when the id holds neither. A
// build that throws an Error is recorded as the id's failure, unless what it lacked is only a
// resource not loaded (yet); an id that failed throws its Error again without building.
template <typename Data, typename Descriptor, typename Build>
std::shared_ptr<Data> resolveResource(ResourceManager& manager, const std::string& id, Build build) {
    if (const std::string* failure = manager.failureOf(id)) {
        throw platform::Error(*failure);
    }
    std::shared_ptr<ResourceObject> object = manager.getResource(id);
    if (auto descriptor = std::dynamic_pointer_cast<Descriptor>(object)) {
        std::shared_ptr<Data> data;
        try {
            data = build(*descriptor);
        } catch (const ResourceNotLoadedError&) {
            throw;
        } catch (const platform::Error& e) {
            manager.recordFailure(id, e.what());
            throw;
        }
        manager.setResource(id, data);
        return data;
    }
    return std::dynamic_pointer_cast<Data>(object);
}

} // namespace framework
