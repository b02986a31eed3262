/*
 * Declares the handle through which a service's properties and providing plugin are read, without
 * giving access to the service object itself.
 */
#pragma once

#include <memory>

#include "framework/IAppServiceReference.h"

namespace framework {

class BaseAppPlugin;
class BaseAppServiceRegistration;

class BaseAppServiceReference : public IAppServiceReference {
public:
    BaseAppServiceReference(BaseAppPlugin* plugin, std::shared_ptr<BaseAppServiceRegistration> registration)
        : mPlugin(plugin), mRegistration(std::move(registration)) {}

    platform::XmlDocument getProperties() const override;
    IAppPlugin* getPlugin() const override;
    std::vector<IAppPlugin*> getUsingPlugins() const override;

private:
    BaseAppPlugin* mPlugin;
    // Shared ownership keeps the registration alive as long as a reference to it exists.
    std::shared_ptr<BaseAppServiceRegistration> mRegistration;
};

} // namespace framework
