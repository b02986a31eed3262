/*
 * Answers questions about a service from the registration and plugin given at construction.
 */
#include "framework/BaseAppServiceReference.h"

#include "platform/Error.h"

#include "framework/BaseAppPlugin.h"
#include "framework/BaseAppServiceRegistration.h"

namespace framework {

platform::XmlDocument BaseAppServiceReference::getProperties() const {
    // Asks the registration on each call, so a later setProperties there shows up in the next
    // result.
    return mRegistration->getProperties();
}

IAppPlugin* BaseAppServiceReference::getPlugin() const {
    return mPlugin;
}

std::vector<IAppPlugin*> BaseAppServiceReference::getUsingPlugins() const {
    throw platform::Error("Unimplemented stub method.");
}

} // namespace framework
