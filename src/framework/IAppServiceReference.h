#pragma once

#include <vector>

#include "platform/Xml.h"

namespace framework {

class IAppPlugin;

class IAppServiceReference {
public:
    virtual ~IAppServiceReference() = default;
    // A copy of the service's properties.
    virtual platform::XmlDocument getProperties() const = 0;
    virtual IAppPlugin* getPlugin() const = 0;
    virtual std::vector<IAppPlugin*> getUsingPlugins() const = 0;
};

} // namespace framework
