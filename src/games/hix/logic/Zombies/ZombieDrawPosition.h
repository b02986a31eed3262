#pragma once

#include <cstdint>

namespace hix {

// Where a zombie's parts are drawn and dropped from, filled anew on every use by its zombie.
struct ZombieDrawPosition {
    double mImageOffsetX = 0;
    double mImageOffsetY = 0;
    int32_t mHeadX = 0;
    int32_t mHeadY = 0;
    double mBodyY = 0;
};

} // namespace hix
