/*
 * Keeps a service together with its plugin, class names and properties, and hands out references
 * that point back to this record. Properties are copied on the way in and on the way out.
 */
#include "framework/BaseAppServiceRegistration.h"

#include "platform/Error.h"

#include "framework/BaseAppServiceReference.h"

namespace framework {

BaseAppServiceRegistration::BaseAppServiceRegistration(AppBase* app, BaseAppPlugin* plugin,
                                                       std::vector<std::string> classes,
                                                       std::shared_ptr<void> service,
                                                       const platform::XmlElement& properties)
    : mApp(app), mPlugin(plugin), mClasses(std::move(classes)), mService(std::move(service)),
      mProperties(platform::XmlDocument::copyOf(properties)) {}

void BaseAppServiceRegistration::unregister() {
    throw platform::Error("Unimplemented stub method.");
}

void BaseAppServiceRegistration::setProperties(const platform::XmlElement& properties) {
    // Replaces the whole element; nothing of the old properties is merged in.
    mProperties = platform::XmlDocument::copyOf(properties);
}

std::shared_ptr<IAppServiceReference> BaseAppServiceRegistration::getReference() {
    // shared_from_this needs a shared_ptr that already owns this object, so create registrations
    // with make_shared; otherwise it throws std::bad_weak_ptr.
    return std::make_shared<BaseAppServiceReference>(mPlugin, shared_from_this());
}

platform::XmlDocument BaseAppServiceRegistration::getProperties() const {
    return platform::XmlDocument::copyOf(mProperties.root());
}

} // namespace framework
