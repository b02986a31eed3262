#pragma once

#include <cstdint>
#include <vector>

#include "framework/resources/reanimator/ReanimDescriptor.h"

namespace framework {

// An animation in the XML format: a "track" element per track, a "t" element per frame whose
// children give only what changed since the frame before.
class XMLReanimDescriptor : public ReanimDescriptor {
public:
    explicit XMLReanimDescriptor(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

    // Throws the XML parser's error for text that is not well-formed.
    std::shared_ptr<ReanimDefinition> parse(const ReanimImageResolver& images) const override;

    // The stored angle of a "kx" or "ky" value in degrees: negated radians, so that a positive angle
    // turns clockwise on the y-down screen. Writers that must match the reader bit for bit use it.
    static double storedAngle(double degrees);

private:
    std::vector<uint8_t> mBytes;
};

} // namespace framework
