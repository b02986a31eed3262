#pragma once

#include <cstdint>

namespace framework {

class FoleyType;

// The play bookkeeping of one loaded foley kind.
struct FoleyTypeData {
    const FoleyType* mType = nullptr;
    // Position in the kind's variations of the last pick; -1 before the first.
    int32_t mLastVariationPlayed = -1;
    // The millisecond clock at the kind's last play.
    int32_t mLastPlayed = 0;
};

} // namespace framework
