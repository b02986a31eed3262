#pragma once

#include <cstdint>
#include <memory>

#include "platform/Audio.h"

#include "framework/resources/ResourceObject.h"

namespace framework {

// One decoded sound, shared by all its plays.
class SoundData : public ResourceObject {
public:
    explicit SoundData(std::shared_ptr<platform::SoundClip> source) : mSource(std::move(source)) {}

    std::shared_ptr<platform::SoundClip> mSource;
    // Live plays of this sound, playing or paused.
    int32_t mRefCount = 0;
};

} // namespace framework
