#pragma once

namespace framework {

class AppBase;

// Sound effects on a pool of reusable instances.
class SoundManager {
public:
    explicit SoundManager(AppBase* app) : mApp(app) {}

    void pauseAll() { mPaused = true; }
    void resumeAll() { mPaused = false; }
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
