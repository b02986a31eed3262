#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IAppServiceRegistration.h"

namespace framework {

class AppBase;
class BaseAppPlugin;

class BaseAppServiceRegistration : public IAppServiceRegistration,
                                   public std::enable_shared_from_this<BaseAppServiceRegistration> {
public:
    BaseAppServiceRegistration(AppBase* app, BaseAppPlugin* plugin, std::vector<std::string> classes,
                               std::shared_ptr<void> service, const platform::XmlElement& properties);

    void unregister() override;
    void setProperties(const platform::XmlElement& properties) override;
    // A new reference on every call.
    std::shared_ptr<IAppServiceReference> getReference() override;
    const std::shared_ptr<void>& getService() const { return mService; }
    // A copy: no holder shares the registration's element.
    platform::XmlDocument getProperties() const;
    BaseAppPlugin* getPlugin() const { return mPlugin; }

private:
    // Kept for the registration record; nothing here reads it yet.
    [[maybe_unused]] AppBase* mApp;
    BaseAppPlugin* mPlugin;
    std::vector<std::string> mClasses;
    std::shared_ptr<void> mService;
    platform::XmlDocument mProperties;
};

} // namespace framework
