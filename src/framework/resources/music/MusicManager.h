#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace framework {

class AppBase;
class MusicId;

// Background music: every registered song streams from its registration on; one current song at
// a time plays, started at once or after the current one has faded out, looped or once, paused,
// muted. update runs once per update tick: it steps fades and retries a start the runtime refused.
//
// While the music is paused (pauseMusic until resumeMusic) nothing is heard: a fade still ends on
// time, but its queued song becomes current without a channel, and a refused start waits;
// resumeMusic starts either. An explicit playMusic still starts at once.
class MusicManager {
public:
    // The stream held before a start plays.
    static constexpr double BUFFER_TIME = 1000;

    explicit MusicManager(AppBase* app);
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // Opens the file and starts streaming it; throws for an id registered before. A file that
    // cannot be read raises "Unable to load music.\n<description>" when the runtime reports it.
    bool registerMusic(const MusicId& id, const std::string& filename);
    // Makes the song current: at once, or after the current song has faded over fadeTime ticks.
    // Throws for an id never registered.
    void playMusic(const MusicId& id, bool loop = true, int32_t fadeTime = 0);
    void pauseMusic();
    void resumeMusic();
    void update();

    void mute();
    // Stays muted while the application's master mute holds. A song fading keeps its fade
    // volume; the songs after it start at full volume.
    void unmute();
    bool isMuted() const { return mMuted; }
    bool isPaused() const { return mPaused; }
    // The volume of the current channel and of every start; 0 while muted.
    void setVolume(double volume);
    // Stops a current song that has a channel and leaves no song current, whichever id is given.
    void stopMusic(const MusicId& id);

    // The current song; none before the first start.
    const MusicId* getPlayingId() const { return mPlayingId; }
    const platform::AudioChannel* getPlayingChannel() const { return mPlayingChannel.get(); }

private:
    void makeCurrent(const MusicId& id, bool loop);
    void startCurrent();
    void dropChannel();

    AppBase* mApp;
    std::map<const MusicId*, std::shared_ptr<platform::MusicStream>> mSongs;
    const MusicId* mPlayingId = nullptr;
    std::shared_ptr<platform::AudioChannel> mPlayingChannel;
    double mPlayingPosition = 0;
    bool mLoop = false;
    const MusicId* mQueuedId = nullptr;
    bool mQueuedLoop = false;
    int32_t mFadeTime = 0;
    int32_t mFadeTimer = 0;
    double mFadeVolume = 1;
    // The shared volume of every start.
    double mSoundTransform = 1;
    bool mMuted = false;
    bool mFailed = false;
    bool mPaused = false;
};

} // namespace framework
