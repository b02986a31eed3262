#pragma once

#include <memory>

#include "framework/IAppPlugin.h"
#include "framework/IAppPluginActivator.h"

namespace framework {

class AppBase;
class BaseAppPluginContext;

// One plugin named in the configuration.
class BaseAppPlugin : public IAppPlugin {
public:
    BaseAppPlugin(AppBase* app, const platform::XmlElement& properties);
    ~BaseAppPlugin() override;

    platform::XmlElement getProperties() const override { return mProperties.root(); }
    // Looks the source up among the compiled-in plugins; the answer arrives between frames, as
    // a load would. An unknown source is refused with a log line and counts as loaded.
    void load();
    bool isLoaded() const { return mLoaded; }
    bool isStarted() const { return mActivator != nullptr; }

private:
    AppBase* mApp;
    platform::XmlDocument mProperties;
    bool mLoaded = false;
    std::unique_ptr<BaseAppPluginContext> mContext;
    std::unique_ptr<IAppPluginActivator> mActivator;
};

} // namespace framework
