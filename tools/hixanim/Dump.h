#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hixanim {

// An animation in either format as readable text: its tracks, their frame counts and shown
// range, and every frame's values and image. Text starting with '<' is read as the XML format,
// anything else as the binary one. The images it names need not exist. Bad data throws the
// reader's error.
std::string dumpAnimation(const std::vector<uint8_t>& bytes);

} // namespace hixanim
