#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework {

class AppBase;
class SoundData;
class SoundInst;

// Sound effects by id, played through a pool of reusable instances at one global volume that is
// either full or silent.
class SoundManager {
public:
    explicit SoundManager(AppBase* app);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Plays the sound numPlays times (cut toward zero; negative repeats until stopped) and returns
    // the instance, which is dead already when nothing could play. Throws "Sound '<id>' is not
    // loaded." for an id without a sound.
    SoundInst& playSound(const std::string& id, double numPlays = 1);
    // Live plays of the sound, paused ones included.
    int32_t getNumPlaying(const std::string& id);

    void mute();
    // Stays muted while the application's master mute holds.
    void unmute();
    bool isMuted() const { return mMuted; }
    // The volume of every instance, live or dead, and of new plays; 0 while muted.
    void setVolume(double volume);

    void pauseAll();
    void resumeAll();
    void stopAll();

private:
    std::shared_ptr<SoundData> getSoundData(const std::string& id);

    AppBase* mApp;
    std::vector<std::unique_ptr<SoundInst>> mInstPool;
    double mGlobalVolume = 1;
    bool mMuted = false;
};

} // namespace framework
