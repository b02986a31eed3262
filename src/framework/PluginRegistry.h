#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/IAppPluginActivator.h"

namespace framework {

// Plugins are compiled into the program and found by the name that the configuration gives as
// a plugin's source: no code is ever loaded from a path named in a file.
class PluginRegistry {
public:
    using Factory = std::function<std::unique_ptr<IAppPluginActivator>()>;

    static void add(const std::string& source, Factory factory);
    static void remove(const std::string& source);
    // A new activator of the plugin registered under the name, or nothing.
    static std::unique_ptr<IAppPluginActivator> create(const std::string& source);
};

} // namespace framework
