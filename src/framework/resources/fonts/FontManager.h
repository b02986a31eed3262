#pragma once

#include <memory>
#include <string>

#include "framework/resources/fonts/FontDescriptor.h"
#include "framework/resources/fonts/FontInst.h"

namespace framework {

class AppBase;

// Hands out font instances by id, over data built once per id from its descriptor.
class FontManager {
public:
    explicit FontManager(AppBase* app) : mApp(app) {}

    // A new instance (scale 1, multipliers 1) over the id's shared data; throws "Font '<id>' is
    // not loaded." when the id holds neither a font descriptor nor font data. A damaged source
    // throws an Error naming the id; nothing is stored for it then.
    std::shared_ptr<FontInst> getFontInst(const std::string& id);
    // Registers a descriptor in the local table, where it shadows a library row of the same id.
    void addDescriptor(const std::string& id, std::shared_ptr<FontDescriptor> fontDesc);

private:
    AppBase* mApp;
};

} // namespace framework
