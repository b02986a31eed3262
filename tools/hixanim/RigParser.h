#pragma once

#include <string>
#include <string_view>

#include "hixanim/Rig.h"

namespace hixanim {

// Reads a rig source (README.md describes it). Faults throw a SourceError naming the file and line.
class RigParser {
public:
    static constexpr size_t kMaxSourceBytes = 1 << 20;
    static constexpr int kMaxClipFrames = 10000;
    static constexpr size_t kMaxParts = 1000;

    static Rig parse(const std::string& file, std::string_view text);
    static Rig parseFile(const std::string& path);
};

} // namespace hixanim
