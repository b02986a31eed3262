/*
 * Plays sounds by id through a pool that grows only when none of its instances is dead. playSound
 * finds the sound data, takes a dead instance or adds one, and starts it at the global volume. The
 * calls for all sounds walk the entire pool and rely on each instance to ignore what does not
 * apply to it.
 */
#include "framework/resources/sound/SoundManager.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/Numbers.h"

#include "framework/AppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceNotLoadedError.h"
#include "framework/resources/sound/SoundData.h"
#include "framework/resources/sound/SoundDescriptor.h"
#include "framework/resources/sound/SoundInst.h"

namespace framework {

SoundManager::SoundManager(AppBase* app) : mApp(app) {}

SoundManager::~SoundManager() = default;

std::shared_ptr<SoundData> SoundManager::getSoundData(const std::string& id) {
    auto data = resolveResource<SoundData, SoundDescriptor>(
        mApp->resourceManager(), id,
        [&](const SoundDescriptor& descriptor) { return descriptor.createData(id); });
    if (!data) {
        throw ResourceNotLoadedError("Sound '" + id + "' is not loaded.");
    }
    return data;
}

// The reference survives growth of the pool, which holds pointers, but once dead the instance may
// be playing another sound.
SoundInst& SoundManager::playSound(const std::string& id, double numPlays) {
    // Looked up first, so that an id without a sound throws before the pool is touched.
    std::shared_ptr<SoundData> data = getSoundData(id);
    auto free =
        std::find_if(mInstPool.begin(), mInstPool.end(), [](const auto& inst) { return inst->isDead(); });
    SoundInst* inst;
    if (free != mInstPool.end()) {
        inst = free->get();
    } else {
        inst = mInstPool.emplace_back(std::make_unique<SoundInst>()).get();
    }
    inst->take(std::move(data), platform::toInt32(numPlays));
    inst->play(mGlobalVolume, 0);
    return *inst;
}

int32_t SoundManager::getNumPlaying(const std::string& id) {
    return getSoundData(id)->mRefCount;
}

void SoundManager::mute() {
    mMuted = true;
    setVolume(0);
}

void SoundManager::unmute() {
    // Set before the volume, because setVolume reads it: under the master mute the 1 below becomes
    // 0.
    mMuted = mApp->mMasterMute;
    setVolume(1);
}

void SoundManager::setVolume(double volume) {
    mGlobalVolume = mMuted ? 0 : volume;
    for (auto& inst : mInstPool) {
        inst->setVolume(mGlobalVolume);
    }
}

void SoundManager::pauseAll() {
    for (auto& inst : mInstPool) {
        inst->pause();
    }
}

void SoundManager::resumeAll() {
    for (auto& inst : mInstPool) {
        inst->resume();
    }
}

void SoundManager::stopAll() {
    for (auto& inst : mInstPool) {
        inst->stop();
    }
}

} // namespace framework
