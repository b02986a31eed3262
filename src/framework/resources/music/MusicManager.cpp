/*
 * Drives the current song through three pieces of state: mPlayingId names it, mPlayingChannel is
 * its running playback, and mPlayingPosition says where the next start begins. An id without a
 * channel is a song that is paused or whose start was refused, and resumeMusic starts it.
 * playMusic either switches at once or queues the song for update, which counts the fade down and
 * makes the switch.
 */
#include "framework/resources/music/MusicManager.h"

#include "platform/Error.h"
#include "platform/Runtime.h"

#include "framework/AppBase.h"
#include "framework/resources/music/MusicId.h"

namespace framework {

MusicManager::MusicManager(AppBase* app) : mApp(app) {}

MusicManager::~MusicManager() = default;

bool MusicManager::registerMusic(const MusicId& id, const std::string& filename) {
    // Only the id's address is stored, so the id object has to outlive its registration.
    if (mSongs.contains(&id)) {
        throw platform::Error("Music is already registered to id '" + id.toString() + "'");
    }
    auto stream = platform::Runtime::current().audio().openMusic(filename, BUFFER_TIME);
    // Thrown inside the runtime's delivery of the report, which logs it; the song stays silent.
    stream->onError([](const std::string& description) {
        throw platform::Error("Unable to load music.\n" + description);
    });
    mSongs[&id] = std::move(stream);
    return true;
}

void MusicManager::playMusic(const MusicId& id, bool loop, int32_t fadeTime) {
    if (!mSongs.contains(&id)) {
        throw platform::Error("Cannot play unregistered music with id '" + id.toString() + "'");
    }
    // A fade needs a current song to lower; without one the new song starts at once. Another faded
    // request during a fade replaces the queued song and restarts the countdown.
    if (mPlayingId && fadeTime > 0) {
        mFadeTime = fadeTime;
        mFadeTimer = fadeTime;
        mQueuedId = &id;
        mQueuedLoop = loop;
        return;
    }
    makeCurrent(id, loop);
    startCurrent();
}

void MusicManager::makeCurrent(const MusicId& id, bool loop) {
    // stopMusic clears mPlayingId and the position, so it has to run before the new song is set.
    if (mPlayingChannel) {
        stopMusic(*mPlayingId);
    }
    mPlayingId = &id;
    mPlayingPosition = 0;
    mLoop = loop;
}

void MusicManager::startCurrent() {
    // A looping song goes round in the runtime, so that its turn has no gap; it never ends.
    mPlayingChannel =
        mSongs.at(mPlayingId)
            ->play(mPlayingPosition, mSoundTransform, mLoop ? platform::MusicStream::FOREVER : 0);
    // The position is kept on a refusal, so the retry from update starts at the same place, for
    // instance where a pause left off.
    if (!mPlayingChannel) {
        mFailed = true;
        return;
    }
    mPlayingPosition = 0;
    mFailed = false;
}

void MusicManager::dropChannel() {
    mPlayingChannel->stop();
    mPlayingChannel.reset();
}

void MusicManager::stopMusic(const MusicId&) {
    if (!mPlayingChannel) {
        return;
    }
    dropChannel();
    mPlayingPosition = 0;
    mPlayingId = nullptr;
}

void MusicManager::pauseMusic() {
    mPaused = true;
    if (!mPlayingChannel) {
        return;
    }
    mPlayingPosition = mPlayingChannel->position();
    dropChannel();
}

void MusicManager::resumeMusic() {
    mPaused = false;
    if (!mPlayingId || mPlayingChannel) {
        mFailed = false;
        return;
    }
    startCurrent();
}

void MusicManager::update() {
    if (mFadeTimer > 0) {
        --mFadeTimer;
        // A fadeTime of 4 gives volumes 0.75, 0.5, 0.25 and 0 on successive ticks; the queued song
        // takes over in the tick that reaches 0.
        mFadeVolume = static_cast<double>(mFadeTimer) / mFadeTime;
        if (mPlayingChannel && !mMuted) {
            mPlayingChannel->setVolume(mFadeVolume);
        }
        if (mFadeTimer == 0) {
            if (mPaused) {
                makeCurrent(*mQueuedId, mQueuedLoop);
            } else {
                playMusic(*mQueuedId, mQueuedLoop, 0);
            }
        }
    }
    if (mFadeTimer == 0) {
        mFadeVolume = 1;
    }
    if (mFailed && !mPaused) {
        resumeMusic();
    }
}

void MusicManager::mute() {
    mMuted = true;
    setVolume(0);
}

void MusicManager::unmute() {
    // mMuted is settled first because setVolume turns any volume into 0 while it is set.
    mMuted = mApp->mMasterMute;
    setVolume(1);
    if (mFadeTimer > 0 && mPlayingChannel && !mMuted) {
        mPlayingChannel->setVolume(mFadeVolume);
    }
}

void MusicManager::setVolume(double volume) {
    mSoundTransform = mMuted ? 0 : volume;
    if (mPlayingChannel) {
        mPlayingChannel->setVolume(mSoundTransform);
    }
}

} // namespace framework
