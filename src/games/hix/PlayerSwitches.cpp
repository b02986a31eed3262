/*
 * Reads the switches from the save record, where a missing one counts as on, and writes them to
 * both manager and record.
 */
#include "games/hix/PlayerSwitches.h"

#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/SaveRecord.h"

namespace hix {

bool PlayerSwitches::SoundOn(HixApp& app) {
    // The record is read afresh on each call, so no copy here can go stale.
    return SaveRecord::Read(app.mSaveObject).soundOn;
}

bool PlayerSwitches::MusicOn(HixApp& app) {
    return SaveRecord::Read(app.mSaveObject).musicOn;
}

void PlayerSwitches::SetSound(HixApp& app, bool on) {
    if (on) {
        app.soundManager().unmute();
    } else {
        app.soundManager().mute();
    }
    app.SaveSoundOn(on);
}

void PlayerSwitches::SetMusic(HixApp& app, bool on) {
    if (on) {
        app.musicManager().unmute();
    } else {
        app.musicManager().mute();
    }
    app.SaveMusicOn(on);
}

} // namespace hix
