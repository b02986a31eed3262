#pragma once

namespace hix {

class HixApp;

// The player's own sound and music switches as the save record holds them. The sound and music
// managers report muted also while the host page's master mute holds; the screens show and store
// these switches instead, so a page mute never overwrites what the player chose.
class PlayerSwitches {
public:
    PlayerSwitches() = delete;

    static bool SoundOn(HixApp& app);
    static bool MusicOn(HixApp& app);
    // Mutes or unmutes the manager (unmuting stays silent while the master mute holds) and stores
    // the switch in the save record at once.
    static void SetSound(HixApp& app, bool on);
    static void SetMusic(HixApp& app, bool on);
};

} // namespace hix
