/*
 * Resolves an id to font data through the resource manager, letting a descriptor build it, and
 * wraps the result in a new FontInst. Scale and colour thus belong to one caller, while glyph
 * tables are shared.
 */
#include "framework/resources/fonts/FontManager.h"

#include "platform/Error.h"

#include "framework/AppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceNotLoadedError.h"
#include "framework/resources/fonts/FontFormatError.h"

namespace framework {

std::shared_ptr<FontInst> FontManager::getFontInst(const std::string& id) {
    auto data =
        resolveResource<FontData, FontDescriptor>(mApp->resourceManager(), id, [&](FontDescriptor& d) {
            // The format error does not know the id, so it is added here; errors of other types
            // pass unchanged.
            try {
                return d.createFontData(*mApp);
            } catch (const FontFormatError& e) {
                throw platform::Error("Font '" + id + "' is damaged: " + e.what());
            }
        });
    if (!data) {
        throw ResourceNotLoadedError("Font '" + id + "' is not loaded.");
    }
    return std::make_shared<FontInst>(data);
}

std::shared_ptr<FontInst> FontManager::findFontInst(const std::string& id) {
    try {
        return getFontInst(id);
    } catch (const platform::Error&) {
        // Exceptions other than platform::Error still reach the caller.
        return nullptr;
    }
}

void FontManager::addDescriptor(const std::string& id, std::shared_ptr<FontDescriptor> fontDesc) {
    mApp->resourceManager().setResource(id, std::move(fontDesc));
}

} // namespace framework
