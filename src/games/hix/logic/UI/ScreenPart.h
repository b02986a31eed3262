#pragma once

#include <functional>
#include <memory>
#include <string>

namespace framework {
class FontInst;
class FontManager;
} // namespace framework

namespace hix {

// A screen made part by part, so that a resource that fails (such as a damaged entry of the main
// package, which shadows the library's) costs only the part that takes it: the part is left out
// with a warning naming the screen and the part, and the screen shows the rest. A part keeps its
// widget or picture only once it is whole, so the screen never touches one it did not make.
class ScreenPart {
public:
    ScreenPart() = delete;

    // Runs build; when a resource in it fails, logs "[WARN]: The <screen> shows no <part>: <why>".
    // Whether the part was built.
    static bool Build(const std::string& screen, const std::string& part, const std::function<void()>& build);
    // The font of a part that can go without it (a caption, a text): null, with that warning
    // naming the part and the font, when it fails.
    static std::shared_ptr<framework::FontInst> Font(framework::FontManager& fonts, const std::string& screen,
                                                     const std::string& part, const char* id);
};

} // namespace hix
