// The configuration file (data.xml): parsed, then read the ways the application reads it.
#include "platform/Xml.h"

#include "framework/AppUtils.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The values read are dropped on purpose: what counts is that each read either returns or
    // throws a platform::Error.
    return hixfuzz::refuseOnlyWithError([&] {
        platform::XmlDocument doc = platform::XmlDocument::parse(hixfuzz::textOf(data, size));
        platform::XmlElement root = doc.root();
        // The paths are the ones AppBase reads at start. A document without Plugins or cheats
        // still goes through these loops, so lookups below a missing element are exercised too.
        for (const auto& plugin : root.path("Plugins").children("Plugin")) {
            plugin.attribute("id");
            plugin.attribute("activator");
            for (const auto& child : plugin.children()) {
                child.name();
                child.text();
            }
        }
        for (const auto& binding : root.path("cheats").children("bind")) {
            binding.attribute("keyCombo");
            binding.text();
        }
        for (const char* path : {"saveData/canLoad", "saveData/canSave", "version/major"}) {
            if (platform::XmlElement element = root.path(path)) {
                framework::AppUtils::asBoolean(element.text(), true);
            }
        }
        // The root is copied into a document of its own and written out, so copying and
        // serialising also meet whatever the parser accepted.
        platform::XmlDocument::copyOf(root).root().toXmlString();
    });
}
