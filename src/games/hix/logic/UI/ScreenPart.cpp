/*
 * Runs one building step of a screen and turns a platform::Error into a logged warning and a false
 * result.
 */
#include "games/hix/logic/UI/ScreenPart.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include "framework/resources/fonts/FontManager.h"

namespace hix {

bool ScreenPart::Build(const std::string& screen, const std::string& part,
                       const std::function<void()>& build) {
    // Other kinds of exception are not caught and reach the caller.
    try {
        build();
        return true;
    } catch (const platform::Error& e) {
        platform::log::write("WARN", "The " + screen + " shows no " + part + ": " + e.what());
        return false;
    }
}

std::shared_ptr<framework::FontInst> ScreenPart::Font(framework::FontManager& fonts,
                                                      const std::string& screen, const std::string& part,
                                                      const char* id) {
    std::shared_ptr<framework::FontInst> font;
    // The font is assigned only if getFontInst returns, so after a failure it is still null.
    Build(screen, part + " (font " + id + ")", [&] { font = fonts.getFontInst(id); });
    return font;
}

} // namespace hix
