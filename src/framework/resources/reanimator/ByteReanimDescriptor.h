#pragma once

#include <cstdint>
#include <vector>

#include "framework/resources/reanimator/ReanimDescriptor.h"

namespace framework {

// An animation in the big-endian binary format: fps, then each track's name and frames, a shown
// frame carrying every value and an image id (empty: the track's previous one).
class ByteReanimDescriptor : public ReanimDescriptor {
public:
    explicit ByteReanimDescriptor(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

    // Every read is bounded and no count is trusted: truncated or inconsistent bytes throw an Error
    // naming the track and frame being read.
    std::shared_ptr<ReanimDefinition> parse(const ReanimImageResolver& images) const override;

private:
    std::vector<uint8_t> mBytes;
};

} // namespace framework
