#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "hixassets/Manifest.h"

namespace hixassets {

// The C++ fragments the game's catalogue classes include, by file name: for each kind the id
// constants ("HixImages.inc" ...) and the loader's asset constants and rows ("HixImageLoader.inc"
// ...). An id and its row come from the same manifest line, so neither side can miss one.
std::map<std::string, std::string> idHeaders(const Manifest& manifest);

// Writes the fragments into dir, leaving files whose text is unchanged untouched.
void writeIdHeaders(const Manifest& manifest, const std::filesystem::path& dir);

} // namespace hixassets
