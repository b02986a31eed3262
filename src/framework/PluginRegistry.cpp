/*
 * Keeps one program-wide map from source name to factory, which add and remove edit and create
 * looks up and calls.
 */
#include "framework/PluginRegistry.h"

#include <map>

namespace framework {

namespace {

// Built on the first call, so add also works during static initialisation.
std::map<std::string, PluginRegistry::Factory>& table() {
    static std::map<std::string, PluginRegistry::Factory> t;
    return t;
}

} // namespace

void PluginRegistry::add(const std::string& source, Factory factory) {
    table()[source] = std::move(factory);
}

void PluginRegistry::remove(const std::string& source) {
    table().erase(source);
}

std::unique_ptr<IAppPluginActivator> PluginRegistry::create(const std::string& source) {
    auto it = table().find(source);
    return it == table().end() ? nullptr : it->second();
}

} // namespace framework
