#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/ResourceObject.h"

namespace framework {

class SoundData;

// The resource library's row of one embedded sound: the bytes of a WAV or Ogg Vorbis asset.
class SoundDescriptor : public ResourceObject {
public:
    explicit SoundDescriptor(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

    // Decodes the sound once for all its plays; damaged bytes throw an Error naming the id.
    std::shared_ptr<SoundData> createData(const std::string& id) const;

private:
    std::vector<uint8_t> mBytes;
};

} // namespace framework
