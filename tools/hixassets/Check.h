#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

namespace hixassets {

// Everything in which the manifest, the requirements and the sources in assetsDir disagree, one
// message each: requirements of ids the manifest lacks or of another kind; animations and effects
// without requirements; pictures whose manifest size breaks a requirement; parts prefixes and
// track pictures that name no image; final rows without their source, and interim rows whose
// source exists (they should be final now).
std::vector<std::string> checkCatalogue(const Manifest& manifest, const Requirements& requirements,
                                        const std::filesystem::path& assetsDir);

} // namespace hixassets
