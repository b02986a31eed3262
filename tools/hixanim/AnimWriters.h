#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hixanim/BakedAnimation.h"

namespace hixanim {

// The XML animation format: each frame lists only what changed since the frame before, as the
// reader inherits the rest; a hidden frame keeps the values it inherits.
std::string writeXml(const BakedAnimation& animation);

// The binary animation format: every shown frame carries all its values and names its image only
// when it differs from the track's previous one.
std::vector<uint8_t> writeBinary(const BakedAnimation& animation);

} // namespace hixanim
