#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hix {

class HixApp;

// The headless runner's --start MODE[:LEVEL] (test tooling): once the resource library has loaded,
// it skips the title screen and the menu and begins the game as the main menu's start would (the
// game-start call to the page, then the level intro), whatever the locks of the save record say;
// the upsell switch is read as the menu reads it.
class ScenarioStart {
public:
    // "adventure", "adventure:N" (N from 1 to 14), "survival" or "puzzle"; nothing for any other
    // text. Without a level the adventure starts at the saved level.
    static std::optional<ScenarioStart> Parse(const std::string& text);

    // Watches the application's updates and starts the game once, when the library is there.
    void Arm(HixApp& app) const;

    int32_t mGameMode = 0;
    // 0: the saved level.
    int32_t mLevel = 0;
};

} // namespace hix
