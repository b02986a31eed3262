/*
 * Holds a copy of one plugin's configuration element and, from a queued task, creates and starts
 * the activator its source attribute names.
 */
#include "framework/BaseAppPlugin.h"

#include "platform/Runtime.h"

#include "framework/AppBase.h"
#include "framework/BaseAppPluginContext.h"
#include "framework/PluginRegistry.h"

namespace framework {

BaseAppPlugin::BaseAppPlugin(AppBase* app, const platform::XmlElement& properties)
    : mApp(app), mProperties(platform::XmlDocument::copyOf(properties)) {}

// Defined here because destroying mContext needs the complete context type. The activator,
// declared last, is destroyed before the context it was started with.
BaseAppPlugin::~BaseAppPlugin() = default;

void BaseAppPlugin::load() {
    // The task captures this, so the plugin must still exist when the queue runs it.
    platform::Runtime::current().queue().post([this] {
        std::string source = getProperties().attribute("source").value_or("");
        auto activator = PluginRegistry::create(source);
        if (!activator) {
            mLoaded = true;
            AppBase::log("Plugin '" + source + "' is not built into this program; it is not started",
                         "ERROR");
            return;
        }
        mContext = std::make_unique<BaseAppPluginContext>(mApp, this);
        mActivator = std::move(activator);
        // A plugin whose start throws counts as loaded all the same, like a failed load.
        mLoaded = true;
        mActivator->start(*mContext);
    });
}

} // namespace framework
