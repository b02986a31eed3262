#pragma once

#include "platform/Xml.h"

namespace framework {

class IAppPlugin {
public:
    virtual ~IAppPlugin() = default;
    // The plugin's configuration element.
    virtual platform::XmlElement getProperties() const = 0;
};

} // namespace framework
