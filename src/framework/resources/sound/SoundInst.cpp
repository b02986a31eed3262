/*
 * Runs one pooled sound through its plays: take makes the instance live and counts it in the sound
 * data, play uses up one play and opens a channel, and each completion calls play again until no
 * plays are left. Death drops the channel and takes the instance off the count.
 */
#include "framework/resources/sound/SoundInst.h"

#include "platform/Runtime.h"

#include "framework/resources/sound/SoundData.h"

namespace framework {

void SoundInst::take(std::shared_ptr<SoundData> data, int32_t numPlays) {
    mData = std::move(data);
    mNumPlays = numPlays;
    mDead = false;
    mPosition = 0;
    ++mData->mRefCount;
}

void SoundInst::play(double volume, double position) {
    if (mDead || mChannel) {
        return;
    }
    if (mNumPlays == 0) {
        die();
        return;
    }
    // A count of 2 falls to 1 and then 0 over two starts, and the second completion ends the
    // instance.
    if (mNumPlays > 0) {
        --mNumPlays;
    }
    mTrans = volume;
    startChannel(position);
}

void SoundInst::startChannel(double position) {
    mChannel = platform::Runtime::current().audio().play(mData->mSource, position, 0, mTrans);
    if (!mChannel) {
        die();
        return;
    }
    mChannel->onComplete([this, alive = std::weak_ptr<int>(mAlive),
                          channel = std::weak_ptr<platform::AudioChannel>(mChannel)] {
        if (!alive.expired()) {
            handleComplete(channel);
        }
    });
}

void SoundInst::handleComplete(const std::weak_ptr<platform::AudioChannel>& channel) {
    if (!mChannel || channel.lock() != mChannel) {
        return;
    }
    mChannel.reset();
    play(mTrans, 0);
}

void SoundInst::pause() {
    if (!mChannel) {
        return;
    }
    mPosition = mChannel->position();
    mChannel->stop();
    mChannel.reset();
}

void SoundInst::resume() {
    if (mDead || mChannel) {
        return;
    }
    // Bypasses play, since the interrupted play was already counted when it started.
    startChannel(mPosition);
}

void SoundInst::stop() {
    if (!mChannel) {
        return;
    }
    mChannel->stop();
    die();
}

void SoundInst::setVolume(double volume) {
    mTrans = volume;
    if (mChannel) {
        mChannel->setVolume(volume);
    }
}

void SoundInst::die() {
    // Keeps one take from lowering the shared count twice.
    if (mDead) {
        return;
    }
    mDead = true;
    mChannel.reset();
    --mData->mRefCount;
}

} // namespace framework
