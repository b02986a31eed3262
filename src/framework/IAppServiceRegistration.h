/*
 * Pure interface through which a holder withdraws a service registration, gives it new properties
 * or obtains its shared reference.
 */
#pragma once

#include <memory>

#include "platform/Xml.h"

namespace framework {

class IAppServiceReference;

class IAppServiceRegistration {
public:
    virtual ~IAppServiceRegistration() = default;
    virtual void unregister() = 0;
    virtual void setProperties(const platform::XmlElement& properties) = 0;
    virtual std::shared_ptr<IAppServiceReference> getReference() = 0;
};

} // namespace framework
