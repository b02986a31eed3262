#pragma once

namespace framework {

class AppBase;

// Background music: one current song, faded, paused, muted.
class MusicManager {
public:
    explicit MusicManager(AppBase* app) : mApp(app) {}

    void update() {}
    void pauseMusic() { mPaused = true; }
    void resumeMusic() { mPaused = false; }
    void mute() { mMuted = true; }
    void unmute() { mMuted = false; }
    bool isMuted() const { return mMuted; }
    bool isPaused() const { return mPaused; }

private:
    AppBase* mApp;
    bool mMuted = false;
    bool mPaused = false;
};

} // namespace framework
