#pragma once

#include <cstdint>

namespace framework {

// The flags a walk hands down the tree: widgets below the modal widget see underFlags, the modal
// widget and everything after it overFlags. The walk sets isOver when it reaches the modal widget.
class CModalFlags {
public:
    uint32_t overFlags = 0;
    uint32_t underFlags = 0;
    bool isOver = false;

    uint32_t getFlags() const { return isOver ? overFlags : underFlags; }
};

} // namespace framework
