#pragma once

#include <functional>

namespace hix {

class HixApp;

// The game the host page was told of: every game announced with a game-ready request ends with
// exactly one score submission and game end, whichever way the player leaves it.
class HostGame {
public:
    HostGame() = delete;

    // Marks a game open and sends the game-ready request; the continuation runs when the page
    // answers (at once with the interface off).
    static void Announce(HixApp& app, int mode, int level, std::function<void()> callback);
    // Whether a game announced to the page has not been ended yet.
    static bool IsOpen(const HixApp& app);
    // Submits the score and ends the open game; nothing when none is open.
    static void End(HixApp& app);
};

} // namespace hix
