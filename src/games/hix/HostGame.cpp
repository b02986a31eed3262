/*
 * Tracks the open game in one flag of the application, which decides whether End sends anything.
 */
#include "games/hix/HostGame.h"

#include "games/hix/HixApp.h"
#include "games/hix/QelAdAPI.h"

namespace hix {

void HostGame::Announce(HixApp& app, int mode, int level, std::function<void()> callback) {
    // Set first, because the callback may run inside GameReady.
    app.mGameAnnounced = true;
    app.adAPI->GameReady(mode, level, std::move(callback));
}

bool HostGame::IsOpen(const HixApp& app) {
    return app.mGameAnnounced;
}

void HostGame::End(HixApp& app) {
    if (!app.mGameAnnounced) {
        return;
    }
    app.mGameAnnounced = false;
    app.adAPI->ScoreSubmit();
    app.adAPI->GameEnd();
}

} // namespace hix
