#pragma once

#include <cstdint>
#include <memory>

#include "platform/Audio.h"

namespace framework {

class SoundData;

// One play of a sound, possibly repeated. Instances live in the sound manager's pool and are
// handed out again once dead.
class SoundInst {
public:
    SoundInst() = default;
    SoundInst(const SoundInst&) = delete;
    SoundInst& operator=(const SoundInst&) = delete;

    // Makes a dead instance live for a new play of data, with numPlays plays to start (a negative
    // count never runs out).
    void take(std::shared_ptr<SoundData> data, int32_t numPlays);

    // Starts the next play; nothing when dead or already playing.
    void play(double volume = 1, double position = 0);
    void pause();
    void resume();
    // Ends a playing instance; a paused one has no channel and is left as it is.
    void stop();
    void setVolume(double volume);
    bool isDead() const { return mDead; }

    // The channel playing it, none while paused or dead.
    const platform::AudioChannel* channel() const { return mChannel.get(); }
    double volume() const { return mTrans; }

private:
    void startChannel(double position);
    void handleComplete(const std::weak_ptr<platform::AudioChannel>& channel);
    void die();

    std::shared_ptr<SoundData> mData;
    int32_t mNumPlays = 0;
    bool mDead = true;
    std::shared_ptr<platform::AudioChannel> mChannel;
    // The volume given to its channel.
    double mTrans = 1;
    double mPosition = 0;
    // A completion queued before its channel was dropped, or before the instance went, finds
    // this expired or the channel changed, and is ignored.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace framework
