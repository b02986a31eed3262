/*
 * Chooses which sound of a foley kind to play and when to stay silent. A kind has to go through
 * loadFoley first; playFoley then checks the time since its last play, picks a variation and hands
 * its id to the sound manager.
 */
#include "framework/resources/foley/FoleyManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

#include "framework/AppBase.h"
#include "framework/resources/foley/FoleyType.h"
#include "framework/resources/sound/SoundManager.h"

namespace framework {

void FoleyManager::loadFoley(const FoleyType& type) {
    // The address is the key, so the kind has to stay alive while it may be played.
    mFoleyMap[&type] = FoleyTypeData{&type};
}

void FoleyManager::playFoley(const FoleyType& type) {
    auto it = mFoleyMap.find(&type);
    if (it == mFoleyMap.end()) {
        throw platform::Error("FoleyType '" + type.toString() + "' not loaded.");
    }
    FoleyTypeData& data = it->second;
    int32_t now = platform::toInt32(platform::Runtime::current().now());
    // Tested before the pick, so an ignored call draws no random number.
    if (int64_t{now} - data.mLastPlayed < REPEAT_GUARD_TIME) {
        return;
    }

    const auto& variations = type.variations();
    auto count = static_cast<int32_t>(variations.size());
    // A kind of one variation has nothing else to pick, so it repeats that one.
    bool skipLast =
        type.flags().hasFlags(FoleyFlags::DONT_REPEAT) && data.mLastVariationPlayed >= 0 && count > 1;
    int32_t candidates = skipLast ? count - 1 : count;
    auto pick =
        static_cast<int32_t>(std::floor(platform::random(platform::RandomStream::Sound).next() * candidates));
    pick = std::clamp(pick, 0, candidates - 1);
    // Steps over the last variation: of four with 1 played last, the draw gives 0 to 2, and 0
    // stays, 1 becomes 2, 2 becomes 3.
    if (skipLast && pick >= data.mLastVariationPlayed) {
        ++pick;
    }
    data.mLastVariationPlayed = pick;

    const std::string& id = variations[static_cast<size_t>(pick)];
    SoundManager& sounds = mApp->soundManager();
    // This skip leaves mLastPlayed alone, so it starts no guard time, though the pick counts as
    // the last variation.
    if (sounds.getNumPlaying(id) >= MAX_FOLEY_INSTANCES) {
        return;
    }
    data.mLastPlayed = now;
    sounds.playSound(id, 1);
}

} // namespace framework
