/*
 * Starts the game straight in a chosen mode from a short text such as "adventure:5", passing over
 * the menu. Parse checks the text and gives nothing for one it does not accept. Arm then adds an
 * update hook to the application, which waits for the resources and, once only, sets the mode and
 * level and announces the game.
 */
#include "games/hix/ScenarioStart.h"

#include <charconv>
#include <memory>

#include "framework/AppUtils.h"
#include "framework/resources/ResourceManager.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HostGame.h"

namespace hix {

std::optional<ScenarioStart> ScenarioStart::Parse(const std::string& text) {
    const size_t colon = text.find(':');
    // Without a colon the length is npos, and substr takes the whole text.
    const std::string mode = text.substr(0, colon);
    ScenarioStart start;
    if (mode == "adventure") {
        start.mGameMode = HixApp::GAMEMODE_ADVENTURE;
    } else if (mode == "survival") {
        start.mGameMode = HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2;
    } else if (mode == "puzzle") {
        start.mGameMode = HixApp::GAMEMODE_SCARY_POTTER_ENDLESS;
    } else {
        return std::nullopt;
    }
    if (colon == std::string::npos) {
        return start;
    }
    // Only the adventure has levels to start at.
    if (start.mGameMode != HixApp::GAMEMODE_ADVENTURE) {
        return std::nullopt;
    }
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, start.mLevel);
    // The number must fill the rest of the text: in "adventure:5x" reading stops at the x, and
    // "adventure:" has no digits, so both are refused.
    if (error != std::errc() || end != last || first == last || start.mLevel < HixApp::FIRST_LEVEL ||
        start.mLevel > HixApp::LAST_LEVEL) {
        return std::nullopt;
    }
    return start;
}

void ScenarioStart::Arm(HixApp& app) const {
    // Shared, so that every copy of the hook sees one flag; the scenario is copied because this
    // object may be gone when the hook runs.
    auto started = std::make_shared<bool>(false);
    const ScenarioStart start = *this;
    app.addUpdateHook([&app, started, start] {
        framework::ResourceManager& resources = app.resourceManager();
        if (*started || resources.library() == nullptr || resources.isLoading()) {
            return;
        }
        *started = true;
        // The upsell switch and link, which the skipped menu would have read on entry: the end of
        // a game leads to the upsell screen by them.
        app.mUpsellOn = framework::AppUtils::asBoolean(app.getProperty("upsell/enabled"), false);
        app.mUpsellLink = app.getProperty("upsell/url").value_or("");
        app.mGameMode = start.mGameMode;
        // A level of 0 leaves the application's own level in place.
        if (start.mLevel != 0) {
            app.mLevel = start.mLevel;
        }
        // The menu announces the endless modes at level 1.
        const int32_t level = start.mGameMode == HixApp::GAMEMODE_ADVENTURE ? app.mLevel : 1;
        HostGame::Announce(app, app.mGameMode, level,
                           [&app] { app.stateManager().changeState(HixApp::STATE_LEVEL_INTRO); });
    });
}

} // namespace hix
