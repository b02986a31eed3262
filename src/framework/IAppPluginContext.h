#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Xml.h"

namespace framework {

class IAppPlugin;
class IAppServiceReference;
class IAppServiceRegistration;

// What a started plugin may do: offer and find services, and use the application's events.
class IAppPluginContext {
public:
    virtual ~IAppPluginContext() = default;
    virtual std::shared_ptr<IAppServiceRegistration>
    registerService(const std::vector<std::string>& classes, std::shared_ptr<void> service,
                    const platform::XmlElement& properties) = 0;
    virtual std::vector<std::shared_ptr<IAppServiceReference>>
    getServiceReferences(const std::string& clazz) = 0;
    virtual void ungetService(const std::shared_ptr<IAppServiceReference>& reference) = 0;
    virtual IAppPlugin* getPlugin() = 0;
    virtual std::vector<IAppPlugin*> getPlugins() = 0;
    virtual std::shared_ptr<void> getService(const std::shared_ptr<IAppServiceReference>& reference) = 0;

    // The application's events. Capture and weak subscription have no meaning in this runtime;
    // priority orders the listeners.
    virtual platform::ListenerId addEventListener(const std::string& type, platform::Listener listener,
                                                  int priority = 0) = 0;
    virtual void removeEventListener(platform::ListenerId id) = 0;
    virtual void dispatchEvent(const platform::Event& event) = 0;
    virtual bool hasEventListener(const std::string& type) const = 0;
    virtual bool willTrigger(const std::string& type) const = 0;
};

} // namespace framework
