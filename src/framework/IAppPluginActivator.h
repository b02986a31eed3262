#pragma once

namespace framework {

class IAppPluginContext;

// The entry of a plugin module.
class IAppPluginActivator {
public:
    virtual ~IAppPluginActivator() = default;
    virtual void stop(IAppPluginContext& context) = 0;
    virtual void start(IAppPluginContext& context) = 0;
};

} // namespace framework
