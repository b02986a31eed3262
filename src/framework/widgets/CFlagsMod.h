#pragma once

#include <cstdint>

namespace framework {

// A change to a set of widget flags: bits to add, then bits to take away.
class CFlagsMod {
public:
    uint32_t addFlags = 0;
    uint32_t removeFlags = 0;

    static uint32_t getModFlags(uint32_t flags, const CFlagsMod& mod) {
        return (flags | mod.addFlags) & ~mod.removeFlags;
    }
};

} // namespace framework
