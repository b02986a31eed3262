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
    // (or atlas picture) throws an Error naming the id; the failure is logged once and thrown
    // again, without rebuilding, on every request until ResourceManager::retry.
    std::shared_ptr<FontInst> getFontInst(const std::string& id);
    // As getFontInst, but null where that throws: for a screen that can do without the font.
    std::shared_ptr<FontInst> findFontInst(const std::string& id);
    // Registers a descriptor in the local table, where it shadows a library row of the same id.
    void addDescriptor(const std::string& id, std::shared_ptr<FontDescriptor> fontDesc);

private:
    AppBase* mApp;
};

} // namespace framework
