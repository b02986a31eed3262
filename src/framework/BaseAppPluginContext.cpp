/*
 * Carries a plugin's calls to the application object. Service calls go to its registry and event
 * calls to its one dispatcher, so plugins that listen there share the same stream of events. The
 * context itself keeps no list of services or listeners.
 */
#include "framework/BaseAppPluginContext.h"

#include "framework/AppBase.h"
#include "framework/BaseAppPlugin.h"

namespace framework {

std::shared_ptr<IAppServiceRegistration>
BaseAppPluginContext::registerService(const std::vector<std::string>& classes, std::shared_ptr<void> service,
                                      const platform::XmlElement& properties) {
    // Adds mPlugin to the call, so the registration is tied to the plugin that owns this context
    // and the caller can't name another.
    return mApp->registerService(mPlugin, classes, std::move(service), properties);
}

std::vector<std::shared_ptr<IAppServiceReference>>
BaseAppPluginContext::getServiceReferences(const std::string& clazz) {
    return mApp->getServiceReferences(clazz);
}

void BaseAppPluginContext::ungetService(const std::shared_ptr<IAppServiceReference>& reference) {
    mApp->ungetService(reference);
}

IAppPlugin* BaseAppPluginContext::getPlugin() {
    return mPlugin;
}

std::vector<IAppPlugin*> BaseAppPluginContext::getPlugins() {
    std::vector<IAppPlugin*> result;
    // A vector of BaseAppPlugin pointers doesn't convert to one of IAppPlugin pointers, so each
    // pointer is converted singly. The pointers are borrowed.
    for (BaseAppPlugin* p : mApp->getPlugins()) {
        result.push_back(p);
    }
    return result;
}

std::shared_ptr<void>
BaseAppPluginContext::getService(const std::shared_ptr<IAppServiceReference>& reference) {
    return mApp->getService(reference);
}

platform::ListenerId BaseAppPluginContext::addEventListener(const std::string& type,
                                                            platform::Listener listener, int priority) {
    // Keep the returned id: removeEventListener takes that id, not the type or the listener.
    return mApp->events().addEventListener(type, std::move(listener), priority);
}

void BaseAppPluginContext::removeEventListener(platform::ListenerId id) {
    mApp->events().removeEventListener(id);
}

void BaseAppPluginContext::dispatchEvent(const platform::Event& event) {
    mApp->events().dispatchEvent(event);
}

bool BaseAppPluginContext::hasEventListener(const std::string& type) const {
    return mApp->events().hasEventListener(type);
}

// The application object is the root of its display: nothing above it could also hear.
bool BaseAppPluginContext::willTrigger(const std::string& type) const {
    return mApp->events().hasEventListener(type);
}

} // namespace framework
