#pragma once

#include <cstdint>

namespace framework {

// A set of bits in one unsigned 32-bit word; a test is true when any tested bit is set.
class Flags {
public:
    Flags() = default;
    virtual ~Flags() = default;

    void setFlags(uint32_t flags) { mFlags |= flags; }
    void clearFlags(uint32_t flags) { mFlags &= ~flags; }
    bool hasFlags(uint32_t testFlags) const { return (mFlags & testFlags) != 0; }

protected:
    uint32_t mFlags = 0;
};

} // namespace framework
