#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/resources/ResourceObject.h"

namespace framework {

class SoundData;

// The resource library's row of one embedded sound: the bytes of a WAV or Ogg Vorbis asset.
class SoundDescriptor : public ResourceObject {
public:
    explicit SoundDescriptor(std::vector<uint8_t> bytes);
    // A view of bytes that `owner` keeps (a package holding its entries): nothing is copied.
    SoundDescriptor(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes)
        : mOwner(std::move(owner)), mBytes(bytes) {}

    // Decodes the sound once for all its plays; damaged bytes throw an Error naming the id.
    std::shared_ptr<SoundData> createData(const std::string& id) const;

    std::span<const uint8_t> bytes() const { return mBytes; }

private:
    std::shared_ptr<const void> mOwner;
    std::span<const uint8_t> mBytes;
};

} // namespace framework
