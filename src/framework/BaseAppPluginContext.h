/*
 * Declares the object a plugin's activator receives at start and through which it reaches
 * services, other plugins and application events. It stores just two borrowed pointers: one is the
 * target of the forwarded calls, the other identifies the caller when a service is registered.
 */
#pragma once

#include "framework/IAppPluginContext.h"

namespace framework {

class AppBase;
class BaseAppPlugin;

// A plugin's view of the application: its own registrations, everything else forwarded.
class BaseAppPluginContext : public IAppPluginContext {
public:
    BaseAppPluginContext(AppBase* app, BaseAppPlugin* plugin) : mApp(app), mPlugin(plugin) {}

    std::shared_ptr<IAppServiceRegistration> registerService(const std::vector<std::string>& classes,
                                                             std::shared_ptr<void> service,
                                                             const platform::XmlElement& properties) override;
    std::vector<std::shared_ptr<IAppServiceReference>>
    getServiceReferences(const std::string& clazz) override;
    void ungetService(const std::shared_ptr<IAppServiceReference>& reference) override;
    IAppPlugin* getPlugin() override;
    std::vector<IAppPlugin*> getPlugins() override;
    std::shared_ptr<void> getService(const std::shared_ptr<IAppServiceReference>& reference) override;

    platform::ListenerId addEventListener(const std::string& type, platform::Listener listener,
                                          int priority) override;
    void removeEventListener(platform::ListenerId id) override;
    void dispatchEvent(const platform::Event& event) override;
    bool hasEventListener(const std::string& type) const override;
    bool willTrigger(const std::string& type) const override;

private:
    // Not owned: the application must outlive this context.
    AppBase* mApp;
    // Not owned: this plugin holds the context in a unique_ptr, so the context goes no later than
    // the plugin does.
    BaseAppPlugin* mPlugin;
};

} // namespace framework
